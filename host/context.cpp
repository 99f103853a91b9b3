/*
 * Tracks identity and equal content during one save or one load. While saving, GetObjectId numbers
 * the objects as they are first asked about, RecordContent notes which id first had a given
 * content, and GetContentId offers that id to later equal objects. While loading, AddObjectById
 * files objects by id, and both Find methods go through Follow, which charges each reference to
 * the budget if there is one. PrepareToSave or PrepareToLoad has to come before the objects
 * themselves.
 */
#include "host/context.h"

#include "host/content_copier.h"
#include "host/errors.h"

namespace quorvel::host {
namespace {

template <class Out, class Compute>
HRESULT Answer(Out* out, Compute compute) {
    // The result is cleared before anything can fail, so a caller never sees a leftover value next
    // to a failing status.
    if (!out) return E_POINTER;
    *out = Out{};
    return Guard([&] { *out = compute(); });
}

bool SharesContent(IUnknown* object) { return static_cast<bool>(TryQuery<ISPersistXmlContentReference>(object)); }

}  // namespace

void Context::PrepareToSave(IUnknown* root) {
    if (options_.contentReferences) contents_.ContentOf(root);
}

void Context::PrepareToLoad(IUnknown* root, LONG id) {
    rootId_ = id;
    Check(AddObjectById(id, root));
}

STDMETHODIMP Context::GetObjectId(IUnknown* written, LONG* objectId) {
    return Answer(objectId, [&]() -> LONG {
        ComPtr<IUnknown> identity = Query<IUnknown>(written);
        if (!identity) return 0;
        Written& known = written_[identity.get()];
        // The lookup above has already added the entry, so the size counts it: the first object
        // gets 1, and 0 is left to mean no object.
        if (!known.object) known = {std::move(identity), static_cast<LONG>(written_.size())};
        return known.id;
    });
}

STDMETHODIMP Context::GetContentId(IUnknown* written, LONG* contentId) {
    return Answer(contentId, [&]() -> LONG {
        if (!options_.contentReferences || !SharesContent(written)) return 0;
        const ContentIndex::Content content = contents_.ContentOf(written);
        const LONG* const first = contentIds_.Find(content.number);
        // If the object with id 2 was recorded first, an equal one written later gets 2 here,
        // unless something inside it is shared.
        return content.replaceable && first ? *first : 0;
    });
}

// A load calls this too, before the object has any content. There its id is all that is needed to find it.
STDMETHODIMP Context::RecordContent(LONG objectId, IUnknown* recorded) {
    if (!options_.contentReferences || written_.size() == 0 || !SharesContent(recorded)) return S_OK;
    return Guard([&] {
        const LONG number = contents_.ContentOf(recorded).number;
        // The first id stays, so that all later equal objects refer to the same one.
        if (!contentIds_.Find(number)) contentIds_[number] = objectId;
    });
}

ComPtr<IUnknown> Context::Follow(LONG id) {
    const ComPtr<IUnknown>* const found = loaded_.Find(id);
    if (!found) return nullptr;
    // The root is still loading, and the reader refuses it.
    if (budget_ && id != rootId_ && SUCCEEDED(referenceStatus_)) {
        // The status is kept as well as thrown, because a reader may swallow the failure. Once it
        // has failed, nothing more is charged and the first failure stands.
        referenceStatus_ = Guard([&] { budget_->Charge(id, found->get()); });
    }
    CheckReferences();
    return *found;
}

void Context::CheckReferences() const {
    // Comes before the status, which could not carry the reason's text.
    if (budget_ && budget_->isSpent()) Refuse(ReferenceBudget::kRefusal);
    Check(referenceStatus_);
}

STDMETHODIMP Context::FindObjectById(LONG objectId, IUnknown** found) {
    return Answer(found, [&] {
        ComPtr<IUnknown> object = Follow(objectId);
        // Remembered for FindObjectByContentId. With id 7 and content id 3, the miss on 7 is noted
        // here, and the copy of 3 is then filed under 7.
        missedId_ = object ? 0 : objectId;
        return object.detach();
    });
}

STDMETHODIMP Context::FindObjectByContentId(LONG contentId, IUnknown** found) {
    return Answer(found, [&] {
        ComPtr<IUnknown> object = Follow(contentId);
        if (contentId != rootId_ && SharesContent(object.get())) object = CopyContent(object.get(), *factory_);
        // The reader asked for this element's own id just before, and does not register what it finds here.
        if (object) Check(AddObjectById(missedId_, object.get()));
        return object.detach();
    });
}

STDMETHODIMP Context::AddObjectById(LONG objectId, IUnknown* added) {
    missedId_ = 0;
    // An id that turns up again replaces the earlier object.
    return objectId == 0 ? S_OK : Guard([&] { loaded_[objectId] = added; });
}

STDMETHODIMP Context::GetFlags(LONG* flags) {
    return Answer(flags, [&] {
        return (options_.omitNullValues ? SerializationOmitNullValues : 0) |
               (options_.contentReferences ? SerializationContentReferences : 0) |
               (options_.inheritVersions ? SerializationInheritVersions : 0);
    });
}

STDMETHODIMP Context::GetObjectFactory(ISXmlObjectFactory** factory) {
    // Detaching a copy gives the caller a reference of its own and leaves the context's in place.
    return Answer(factory, [&] { return ComPtr(factory_).detach(); });
}

STDMETHODIMP Context::GetXmlVersion(BSTR* xmlVersion) {
    return Answer(xmlVersion, [&] { return Bstr(version_).detach(); });
}

STDMETHODIMP Context::PutXmlVersion(BSTR xmlVersion) {
    return Guard([&] {
        if (version_.view() != ViewOf(xmlVersion)) version_ = Bstr::CopyOf(xmlVersion);
    });
}

}  // namespace quorvel::host
