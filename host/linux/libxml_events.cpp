#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <memory>

#include "host/errors.h"
#include "host/event_driver.h"
#include "host/well_formed.h"

namespace quorvel::host {
namespace {

// The parser's own checks are those of a conforming parser. A DOCTYPE never reaches it, so it declares no entity,
// loads nothing and fetches nothing; its limits on names and text are lifted, as the other parsers have none.
constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_HUGE;

struct Parse {
    EventDriver& driver;
    xmlParserCtxtPtr parser = nullptr;
    std::exception_ptr failure = nullptr;
    std::size_t failedLine = 0;
    std::vector<std::string> names = {};  // with a prefix, of the attributes and of the element that starts
    std::vector<EventDriver::Attribute> attributes = {};

    // The first fatal error, and whether memory ran out on the way.
    std::string malformed = {};
    std::size_t line = 0;
    std::size_t column = 0;
    bool isOutOfMemory = false;
};

Parse& ParseOf(void* context) { return *static_cast<Parse*>(static_cast<xmlParserCtxtPtr>(context)->_private); }

// No exception may pass through the parser. It goes on after a failure, since a start tag comes before the parser
// has seen its end, and the document's own fault, if it has one, is the one to report.
template <class Event>
void Forward(void* context, Event event) {
    Parse& parse = ParseOf(context);
    if (parse.failure) return;
    try {
        event(parse);
    } catch (...) {
        parse.failure = std::current_exception();
        parse.failedLine = xmlSAX2GetLineNumber(parse.parser);
    }
}

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

// A prefix is part of a name, as it is to the library.
std::string_view Qualified(std::string& storage, const xmlChar* prefix, const xmlChar* localName) {
    if (!prefix) return Chars(localName);
    storage.assign(Chars(prefix)).append(1, ':').append(Chars(localName));
    return storage;
}

// Each attribute comes as five pointers: local name, prefix, namespace, value and the value's end.
void OnStart(void* context, const xmlChar* localName, const xmlChar* prefix, const xmlChar*, int, const xmlChar**,
             int count, int, const xmlChar** attributes) {
    Forward(context, [&](Parse& parse) {
        parse.names.resize(count + 1);
        parse.attributes.clear();
        for (int index = 0; index < count; ++index) {
            const xmlChar* const* attribute = attributes + 5 * index;
            parse.attributes.push_back({Qualified(parse.names[index], attribute[1], attribute[0]),
                                        {Chars(attribute[3]), Chars(attribute[4])}});
        }
        parse.driver.StartElement(Qualified(parse.names[count], prefix, localName), parse.attributes);
    });
}

void OnEnd(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    Forward(context, [](Parse& parse) { parse.driver.EndElement(); });
}

void OnText(void* context, const xmlChar* text, int length) {
    Forward(context, [&](Parse& parse) { parse.driver.Characters({Chars(text), std::size_t(length)}); });
}

// Errors of namespaces are no faults here: prefixes are parts of names, as they are to the library.
void OnError(void* context, xmlErrorPtr error) {
    // While the parser is being made, it reports to no one, and its status says what went wrong.
    if (!context || !static_cast<xmlParserCtxtPtr>(context)->_private) return;
    Parse& parse = ParseOf(context);
    if (error->code == XML_ERR_NO_MEMORY) parse.isOutOfMemory = true;
    if (error->level != XML_ERR_FATAL || !parse.malformed.empty()) return;
    parse.malformed = error->message ? error->message : "the parser refuses the document";
    parse.line = error->line;
    parse.column = error->int2;
}

// CDATA sections and blanks are text like any other.
xmlSAXHandler MakeHandler() {
    xmlSAXHandler handler{};
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = OnStart;
    handler.endElementNs = OnEnd;
    handler.characters = OnText;
    handler.ignorableWhitespace = OnText;
    handler.cdataBlock = OnText;
    handler.serror = OnError;
    return handler;
}

const xmlSAXHandler kHandler = MakeHandler();

}  // namespace

void ParseEvents(std::string_view xml, EventDriver& driver) {
    CheckProlog(xml);
    if (xml.size() > INT_MAX) Fail(E_OUTOFMEMORY);  // the parser takes a document in one piece
    static const bool initialized = (xmlInitParser(), true);
    (void)initialized;
    Parse parse{driver};
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> owner(
        xmlCreateMemoryParserCtxt(xml.data(), static_cast<int>(xml.size())), xmlFreeParserCtxt);
    if (!owner) Fail(E_OUTOFMEMORY);
    parse.parser = owner.get();
    xmlCtxtUseOptions(parse.parser, kOptions);
    *parse.parser->sax = kHandler;
    parse.parser->_private = &parse;
    xmlParseDocument(parse.parser);

    if (parse.isOutOfMemory || parse.parser->errNo == XML_ERR_NO_MEMORY) Fail(E_OUTOFMEMORY);
    if (parse.malformed.empty() && parse.parser->wellFormed) {
        if (parse.failure) driver.Report(parse.failure, parse.failedLine);
        if (driver.isDone()) return;
        FailMalformed(xmlSAX2GetLineNumber(parse.parser), xmlSAX2GetColumnNumber(parse.parser),
                      "the document is cut short");
    }
    FailMalformed(parse.line, parse.column, parse.malformed);
}

}  // namespace quorvel::host
