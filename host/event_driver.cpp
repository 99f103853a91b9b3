/*
 * Builds objects straight from parser events, without a tree in between. StartElement asks the
 * innermost open object what type an element has, Characters gathers the text of a value, and
 * EndElement converts and delivers it. One stack holds the open elements and another the open
 * objects, while a finished or referenced object waits in object_ until its element ends. Heights
 * by id make sure that references cannot nest objects too deep or into themselves.
 */
#include "host/event_driver.h"

#include "framework/nesting.h"
#include "framework/utf8.h"
#include "host/errors.h"
#include "host/well_formed.h"
#include "xml/password_scrambler.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::host {
namespace {

// Null when absent.
const EventDriver::Attribute* Find(EventDriver::Attributes attributes, Name name) {
    for (const EventDriver::Attribute& attribute : attributes) {
        // Compares bytes with wide characters one by one to avoid a conversion, which works
        // because the names looked for are ASCII.
        if (std::ranges::equal(attribute.name, name.view())) return &attribute;
    }
    return nullptr;
}

// Null when absent.
Bstr AttributeOf(EventDriver::Attributes attributes, Name name) {
    const EventDriver::Attribute* attribute = Find(attributes, name);
    return attribute ? BstrFromUtf8(attribute->value) : Bstr();
}

// Empty when absent.
Text TextOf(EventDriver::Attributes attributes, Name name) {
    const EventDriver::Attribute* attribute = Find(attributes, name);
    return attribute ? FromUtf8(attribute->value) : Text();
}

// No object has the id 0.
LONG IdOf(EventDriver::Attributes attributes, Name name) {
    const EventDriver::Attribute* attribute = Find(attributes, name);
    return attribute ? xml::TextToLong(FromUtf8(attribute->value)) : 0;
}

ComPtr<IUnknown> Load(std::string_view xml, IUnknown* target) {
    EventDriver driver(target, xml.size());
    Explained("Cannot load the document", [&] { ParseEvents(xml, driver); });
    return driver.root();
}

}  // namespace

void EventDriver::StartElement(std::string_view name, Attributes attributes) {
    // Whatever limit the parser has of its own.
    if (elements_.size() + skippedDepth_ == kMaxElementDepth) Fail(E_UNEXPECTED);
    // Text after a child element is dropped too: a value written as 12, an element, then 34 is
    // read as 12.
    wantsText_ = false;
    const Content around = elements_.empty() ? Content::kGroup : elements_.back().content;
    // Nothing inside a plain value or a reference is offered to a handler. Counting the depth is
    // enough to find where the skipped part ends.
    if (skippedDepth_ > 0 || around == Content::kText || around == Content::kReference) {
        ++skippedDepth_;
        return;
    }

    // Remembered so that EndElement can restore the path. After a failure the path is left as it
    // is, and Report names the element from it.
    const std::size_t outerPathLength = path_.size();
    path_.push_back('/');
    AppendFromUtf8(path_, name);
    SAXValueType type = SAXValueNone;
    if (elements_.empty()) {
        elements_.push_back({outerPathLength, type, StartRoot(attributes)});
    } else if (Check(objects_.back().handler->OnStartElement(RelativePath(), nullptr, &type)) == S_OK) {
        elements_.push_back({outerPathLength, type, StartValue(type, attributes)});
    } else {
        path_.resize(outerPathLength);
        // The handler does not know this element, so it gets neither its content nor an end event
        // for it.
        skippedDepth_ = 1;
    }
}

void EventDriver::Characters(std::string_view chunk) {
    if (wantsText_) AppendFromUtf8(text_, chunk);
}

void EventDriver::EndElement() {
    wantsText_ = false;
    if (skippedDepth_ > 0) {
        --skippedDepth_;
        return;
    }

    const Element element = elements_.back();
    elements_.pop_back();
    // Must come before the delivery: it takes the finished object off the stack, which leaves its
    // holder on top to receive it.
    if (element.content == Content::kMembers) CloseObject();
    if (elements_.empty()) {
        // Keeps the finished root when the target was null and the object was created here.
        target_ = Query<IUnknown>(object_);
    } else {
        Check(Deliver(element.type));
        Check(objects_.back().handler->OnEndElement(RelativePath()));
    }
    // Only after the delivery, which still needs the element's path.
    path_.resize(element.outerPathLength);
}

void EventDriver::Report(std::exception_ptr failure, std::size_t line) const {
    try {
        // Throws in place of the given failure if a reference was refused earlier. Exceptions
        // other than ComError leave this method unchanged.
        context_->CheckReferences();  // the failure followed from it
        std::rethrow_exception(failure);
    } catch (const ComError&) {
        FailWithCurrent("Cannot load " + ToUtf8(path_) + " at line " + std::to_string(line));
    }
}

EventDriver::Content EventDriver::StartRoot(Attributes attributes) {
    return OpenObject(target_ ? Query<IVQSAXEventHandler>(target_)
                              : context_->factory().Create<IVQSAXEventHandler>(TextOf(attributes, xml::kTypeAttribute)),
                      IdOf(attributes, xml::kIdAttribute));
}

EventDriver::Content EventDriver::StartValue(SAXValueType type, Attributes attributes) {
    // A group only adds to the path, and its children go to the same object.
    if (type == SAXValueNone) return Content::kGroup;
    if (type == SAXValueObject) return StartObject(attributes);
    if (type == SAXValueVariant) {
        variantType_ = xml::VariantTypeOfElement(AttributeOf(attributes, xml::kVariantTypeAttribute).get(),
                                                 AttributeOf(attributes, xml::kTypeAttribute).get());
        // A variant's type has to be known at the start, because one that holds an object opens it
        // now instead of gathering text.
        if (IsObjectVarType(variantType_)) return StartObject(attributes);
    }
    isNil_ = !attributes.empty() && xml::TextToBool(TextOf(attributes, xml::kNilAttribute));
    wantsText_ = true;
    // One buffer is enough, since no element inside a text value is read.
    text_.clear();
    return Content::kText;
}

EventDriver::Content EventDriver::StartObject(Attributes attributes) {
    const LONG id = IdOf(attributes, xml::kIdAttribute);
    // Tries the element's own id, then its content id, then its type. A known id makes it a
    // reference, whatever other attributes it has.
    if (const int height = HeightOf(id)) {
        Hold(height);
        Check(context_->FindObjectById(id, object_.put()));
        return Content::kReference;
    }

    const LONG contentId = IdOf(attributes, xml::kContentIdAttribute);
    if (const int height = HeightOf(contentId)) {
        Hold(height);
        Check(context_->FindObjectByContentId(contentId, object_.put()));
        // The context files a copy by itself only after a missed FindObjectById, which this road
        // does not call, so the id is registered here.
        Check(context_->AddObjectById(id, object_.get()));
        // The copy is as deep as its original.
        if (id != 0) heights_[id] = height;
        return Content::kReference;
    }

    if (const Attribute* progId = Find(attributes, xml::kTypeAttribute)) {
        return OpenObject(context_->factory().Create<IVQSAXEventHandler>(Widened(progId->value)), id);
    }
    // Neither a known reference nor a type to create, so the holder is given null.
    object_ = nullptr;
    return Content::kReference;
}

EventDriver::Content EventDriver::OpenObject(ComPtr<IVQSAXEventHandler> handler, LONG id) {
    if (objects_.size() >= kMaxObjectDepth) Refuse(kObjectsNestTooDeep);
    // A height of 0 marks an object that is still open. HeightOf refuses a reference to it, since
    // the object would end up inside itself.
    if (id != 0) heights_[id] = 0;
    // Comes before the members, as the object must be known by its id while they load.
    Check(context_->AddObjectById(id, handler.get()));
    SAXValueType type = SAXValueNone;
    Check(handler->OnStartElement(OLESTR(""), nullptr, &type));
    // The offset skips the next slash: with /Map as the path it is 5, where Name begins in
    // /Map/Name.
    objects_.push_back({std::move(handler), path_.size() + 1, id});
    return Content::kMembers;
}

void EventDriver::CloseObject() {
    Object closed = std::move(objects_.back());
    objects_.pop_back();
    Check(closed.handler->OnEndElement(OLESTR("")));
    // The height is final only now that all members are read, and from here on the id may be
    // referred to.
    if (closed.id != 0) heights_[closed.id] = closed.height;
    if (!objects_.empty()) Hold(closed.height);
    object_ = std::move(closed.handler);
    // A variant among the members may have overwritten the type. The holder's variant, if that is
    // what this object fills, must be delivered as an object.
    variantType_ = VT_UNKNOWN;
}

// In a buffer that stays, since a type's name is too long to go without an allocation for each object.
TextView EventDriver::Widened(std::string_view bytes) {
    // The view returned is good only until the next call.
    widened_.clear();
    AppendFromUtf8(widened_, bytes);
    return widened_;
}

// 0 for an id that no object has.
int EventDriver::HeightOf(LONG id) const {
    const int* const height = id == 0 ? nullptr : heights_.Find(id);
    if (!height) return 0;
    if (*height == 0) Refuse(kObjectWouldHoldItself);
    return *height;
}

// References count too: a chain of them could make a flat document into objects too deep to save or to release.
void EventDriver::Hold(int height) {
    // With three objects open, a reference to one of height 4 reaches a depth of 7, and the
    // innermost open object gets a height of at least 5.
    if (objects_.size() + height > kMaxObjectDepth) Refuse(kObjectsNestTooDeep);
    objects_.back().height = std::max(objects_.back().height, height + 1);
}

HRESULT EventDriver::Deliver(SAXValueType type) {
    IVQSAXEventHandler& handler = *objects_.back().handler;
    const OLECHAR* const path = RelativePath();
    switch (type) {
        case SAXValueNone:
            return S_OK;
        case SAXValueObject:
            return handler.OnObjectValue(path, object_.get());
        case SAXValueString:
            // Null needs both the nil mark and no text. An empty element without the mark gives
            // empty text, and text wins over the mark.
            return handler.OnStringValue(path, isNil_ && text_.empty() ? nullptr : Bstr(text_).get());
        case SAXValueEncryptedString:
            // There is no nil mark to consult here: an empty encrypted string is delivered as
            // null.
            return handler.OnStringValue(path, text_.empty() ? nullptr : xml::DecryptPasswordString(text_).get());
        case SAXValueLong:
            return handler.OnLongValue(path, xml::TextToLong(text_));
        case SAXValueULong:
            return handler.OnULongValue(path, xml::TextToULong(text_));
        case SAXValueDouble:
            return handler.OnDoubleValue(path, xml::TextToDouble(text_));
        case SAXValueBool:
            return handler.OnBoolValue(path, xml::TextToBool(text_) ? VARIANT_TRUE : VARIANT_FALSE);
        case SAXValueVariant:
            if (IsObjectVarType(variantType_))
                return handler.OnVariantValue(path, Variant(Query<IUnknown>(object_)).get());
            return handler.OnVariantValue(path, xml::TextToVariant(text_, variantType_).get());
    }
    // Reached only by a type that the switch does not name. EndElement checks the status, so the
    // load fails.
    return E_UNEXPECTED;
}

ComPtr<IUnknown> LoadWithEvents(std::string_view xml) { return Load(xml, nullptr); }

void LoadWithEvents(std::string_view xml, IUnknown* target) {
    // Load takes null as a request to create the root, and this overload would have no way to
    // return it.
    if (!target) FailWith(E_POINTER, "Cannot load the document");
    Load(xml, target);
}

}  // namespace quorvel::host
