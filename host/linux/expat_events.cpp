/*
 * Feeds a document to Expat and passes its start, end and text events on to an EventDriver. The
 * callbacks run inside XML_Parse, so Forward stores an exception in Parse, and ParseEvents reports
 * it once Expat has returned. That failure is looked at before Expat's own status, because a
 * stopped parser also returns an error.
 */
#include <expat.h>

#include <memory>

#include "host/errors.h"
#include "host/event_driver.h"
#include "host/well_formed.h"

namespace quorvel::host {
namespace {

// Expat copies what it is given, so it gets the document in pieces.
constexpr std::size_t kMaxChunk = 1 << 20;

struct Parse {
    XML_Parser parser;
    EventDriver& driver;
    std::exception_ptr failure = nullptr;
    std::size_t failedLine = 0;
};

// No exception may pass through Expat, which may also send another event after it is told to stop.
template <class Event>
void Forward(void* userData, Event event) {
    Parse& parse = *static_cast<Parse*>(userData);
    // Drops later events, so the first failure and its line are the ones kept.
    if (parse.failure) return;
    try {
        event(parse.driver);
    } catch (...) {
        parse.failure = std::current_exception();
        parse.failedLine = XML_GetCurrentLineNumber(parse.parser);
        // XML_FALSE makes the stop final. XML_Parse then returns an error, which ends the loop in
        // ParseEvents.
        XML_StopParser(parse.parser, XML_FALSE);
    }
}

void OnStart(void* userData, const char* name, const char** attributes) {
    Forward(userData, [&](EventDriver& driver) { driver.StartElement(name, attributes); });
}

void OnEnd(void* userData, const char*) {
    Forward(userData, [](EventDriver& driver) { driver.EndElement(); });
}

void OnText(void* userData, const char* text, int length) {
    // The text does not end in a zero, so its length sets the end of the view.
    Forward(userData, [&](EventDriver& driver) { driver.Characters({text, text + length}); });
}

}  // namespace

void ParseEvents(std::string_view xml, EventDriver& driver) {
    CheckProlog(xml);
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> owner(XML_ParserCreate("UTF-8"), XML_ParserFree);
    const XML_Parser parser = owner.get();
    if (!parser) Fail(E_OUTOFMEMORY);
    Parse parse{parser, driver};
    XML_SetUserData(parser, &parse);
    XML_SetElementHandler(parser, OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser, OnText);

    XML_Status status = XML_STATUS_OK;
    while (status == XML_STATUS_OK && !xml.empty()) {
        const std::string_view chunk = xml.substr(0, kMaxChunk);
        xml.remove_prefix(chunk.size());
        // The prefix is already removed, so xml is empty exactly at the last piece. A document of
        // 2.5 MiB goes in as 1, 1 and 0.5 MiB, and only the third call is marked final.
        status = XML_Parse(parser, chunk.data(), static_cast<int>(chunk.size()), xml.empty());
    }
    if (parse.failure) driver.Report(parse.failure, parse.failedLine);
    if (status == XML_STATUS_OK) return;

    const XML_Error error = XML_GetErrorCode(parser);
    if (error == XML_ERROR_NO_MEMORY) Fail(E_OUTOFMEMORY);
    // Expat counts columns from 0, and the message counts from 1.
    FailMalformed(XML_GetCurrentLineNumber(parser), XML_GetCurrentColumnNumber(parser) + 1, XML_ErrorString(error));
}

}  // namespace quorvel::host
