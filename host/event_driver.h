#pragma once

#include <exception>
#include <span>
#include <vector>

#include "host/context.h"

namespace quorvel::host {

// Streams a parser's events, all in UTF-8, into objects by the rules of the library's DOM reader.
class EventDriver {
public:
    struct Attribute {
        std::string_view name;
        std::string_view value;
    };
    using Attributes = std::span<const Attribute>;

    // With no target, the root element's type is created.
    EventDriver(IUnknown* target, std::size_t documentSize) : target_(target) {
        context_->LimitReferences(documentSize);
    }

    void StartElement(std::string_view name, Attributes attributes);
    void Characters(std::string_view chunk);
    void EndElement();

    // Throws what an event threw, which had to wait until the parser had stopped, with the line and the path.
    [[noreturn]] void Report(std::exception_ptr failure, std::size_t line) const;

    bool isDone() const { return object_ && elements_.empty(); }
    ComPtr<IUnknown> root() const { return target_; }

private:
    enum class Content {
        kText,       // a value; child elements are skipped
        kReference,  // an object that is known already, or none; everything inside is skipped
        kMembers,    // an object being loaded
        kGroup,      // more elements of the object around it
    };

    struct Element {
        std::size_t outerPathLength;
        SAXValueType type;
        Content content;
    };

    struct Object {
        ComPtr<IVQSAXEventHandler> handler;
        std::size_t pathStart;  // of the paths that are relative to it
        LONG id;
        int height = 1;  // the most objects on a way down from it, itself included
    };

    Content StartRoot(Attributes attributes);
    Content StartValue(SAXValueType type, Attributes attributes);
    Content StartObject(Attributes attributes);
    Content OpenObject(ComPtr<IVQSAXEventHandler> handler, LONG id);
    void CloseObject();
    int HeightOf(LONG id) const;
    void Hold(int height);
    HRESULT Deliver(SAXValueType type);
    TextView Widened(std::string_view bytes);

    const OLECHAR* RelativePath() const { return path_.c_str() + objects_.back().pathStart; }

    ComPtr<IUnknown> target_;
    ComPtr<Context> context_ = MakeObject<Context>();
    std::vector<Element> elements_;
    std::vector<Object> objects_;
    IdMap<LONG, int> heights_;  // by id; 0 while the object is being loaded
    Text path_;                 // "/Root/Child/Grandchild"
    std::size_t skippedDepth_ = 0;
    Text widened_;  // an attribute's value

    // The value of the innermost element.
    bool wantsText_ = false;
    bool isNil_ = false;
    VARTYPE variantType_ = VT_EMPTY;
    Text text_;
    ComPtr<IUnknown> object_;
};

// Each back end's parser. Refuses what Document::Parse refuses.
void ParseEvents(std::string_view xml, EventDriver& driver);

}  // namespace quorvel::host
