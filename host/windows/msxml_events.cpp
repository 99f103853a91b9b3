/*
 * Turns an XML text into calls on an EventDriver, using the SAX reader of MSXML. ParseEvents
 * checks the text, swaps the carriage return references for marker elements and runs the reader
 * with a ContentHandler, which turns the markers back into characters. An exception must not pass
 * through the reader, so the handler stores it, stops the parse and leaves it to CheckOutcome
 * afterwards.
 */
#include "framework/utf8.h"
#include "host/errors.h"
#include "host/event_driver.h"
#include "host/well_formed.h"
#include "host/windows/msxml.h"

namespace quorvel::host {
namespace {

// Wine's parser reports "&#13;" as a line feed, so each one travels through the parser as this empty element.
constexpr TextView kCarriageReturn = L"quorvel.carriage-return";

// The references have to be views into `xml`, in ascending order and without overlap, because the
// text between them is copied by pointer. An `a`, a reference and a `b` become `a`, the marker and
// `b`. Without references the result is a plain copy.
std::string WithMarkers(std::string_view xml, const std::vector<std::string_view>& carriageReturns) {
    const std::string marker = '<' + ToUtf8(kCarriageReturn) + "/>";
    std::string marked;
    const char* next = xml.data();
    for (const std::string_view reference : carriageReturns) {
        marked.append(next, reference.data()).append(marker);
        next = reference.data() + reference.size();
    }
    return marked.append(next, xml.data() + xml.size());
}

std::string Narrow(const WCHAR* text, int length) { return ToUtf8({text, text + length}); }

class ContentHandler final : public ComObject<ISAXContentHandler> {
public:
    explicit ContentHandler(EventDriver& driver) : driver_(driver) {}

    // Has to be called after the parse. A stored exception comes first, because the status is then
    // only the E_ABORT that Forward returned. A parse that succeeds but leaves the driver
    // unfinished also counts as malformed.
    void CheckOutcome(HRESULT status) const {
        if (failure_) driver_.Report(failure_, line_);
        if (FAILED(status) || !driver_.isDone()) FailMalformed(line_, column_, "MSXML refuses the document");
    }

    STDMETHODIMP putDocumentLocator(ISAXLocator* locator) override {
        locator_ = locator;
        return S_OK;
    }

    STDMETHODIMP startElement(const WCHAR*, int, const WCHAR*, int, const WCHAR* name, int nameLength,
                              ISAXAttributes* attributes) override {
        // The driver sees a character and no element; endElement drops the end that belongs to
        // this start.
        if (TextView(name, nameLength) == kCarriageReturn) return characters(L"\r", 1);
        return Forward([&] {
            int count = 0;
            if (attributes) Check(attributes->getLength(&count));
            // Names and values alternate, so attribute 2 is found at 4 and 5. The list for the
            // driver is made only when this vector has stopped growing, so that whatever refers to
            // its strings stays valid.
            std::vector<std::string> texts;
            for (int index = 0; index < count; ++index) {
                const WCHAR* text = nullptr;
                int length = 0;
                Check(attributes->getQName(index, &text, &length));
                texts.push_back(Narrow(text, length));
                Check(attributes->getValue(index, &text, &length));
                texts.push_back(Narrow(text, length));
            }
            std::vector<EventDriver::Attribute> list;
            for (std::size_t index = 0; index < texts.size(); index += 2) {
                list.push_back({texts[index], texts[index + 1]});
            }
            driver_.StartElement(Narrow(name, nameLength), list);
        });
    }

    STDMETHODIMP endElement(const WCHAR*, int, const WCHAR*, int, const WCHAR* name, int nameLength) override {
        if (TextView(name, nameLength) == kCarriageReturn) return S_OK;
        return Forward([&] { driver_.EndElement(); });
    }

    // Half a surrogate pair survives the way through UTF-8, so a chunk may end anywhere.
    STDMETHODIMP characters(const WCHAR* text, int length) override {
        return Forward([&] { driver_.Characters(Narrow(text, length)); });
    }
    STDMETHODIMP ignorableWhitespace(const WCHAR* text, int length) override { return characters(text, length); }

    STDMETHODIMP startDocument() override { return S_OK; }
    STDMETHODIMP endDocument() override { return S_OK; }
    STDMETHODIMP startPrefixMapping(const WCHAR*, int, const WCHAR*, int) override { return S_OK; }
    STDMETHODIMP endPrefixMapping(const WCHAR*, int) override { return S_OK; }
    STDMETHODIMP processingInstruction(const WCHAR*, int, const WCHAR*, int) override { return S_OK; }
    STDMETHODIMP skippedEntity(const WCHAR*, int) override { return S_OK; }

private:
    // Runs one event for the driver. Once a failure is stored, later events return at once, which
    // keeps the first exception and its position from being overwritten.
    template <class Event>
    HRESULT Forward(Event event) {
        if (failure_) return E_ABORT;
        if (locator_) {
            // Read before the event runs, so that a failure carries the position of the event that
            // caused it. Without a locator both numbers stay at 1.
            locator_->getLineNumber(&line_);
            locator_->getColumnNumber(&column_);
        }
        try {
            event();
            return S_OK;
        } catch (...) {
            failure_ = std::current_exception();
            return E_ABORT;
        }
    }

    EventDriver& driver_;
    ISAXLocator* locator_ = nullptr;  // valid during the parse
    std::exception_ptr failure_;
    int line_ = 1;
    int column_ = 1;
};

}  // namespace

void ParseEvents(std::string_view xml, EventDriver& driver) {
    const Variant bytes = ByteArrayOf(WithMarkers(xml, CheckWellFormed(xml)));
    const auto handler = MakeObject<ContentHandler>(driver);
    const auto reader = CreateMsxml<ISAXXMLReader>(L"Msxml2.SAXXMLReader.3.0");
    Check(reader->putContentHandler(handler.get()));
    handler->CheckOutcome(reader->parse(bytes.get()));
}

}  // namespace quorvel::host
