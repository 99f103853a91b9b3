#include "xml/host_context.h"

#include "xml/vocabulary.h"

namespace quorvel::xml {
namespace {

void Tolerate(HRESULT status) {
    if (status == E_OUTOFMEMORY) Fail(status);
}

}  // namespace

bool HostContext::HasFlag(LONG flag) {
    if (!flags_) {
        LONG flags = 0;
        if (full_) Check(full_->GetFlags(&flags));
        flags_ = flags;
    }
    return (*flags_ & flag) != 0;
}

Bstr HostContext::Version() {
    Bstr version;
    Tolerate(full_->GetXmlVersion(version.put()));
    return version;
}

bool HostContext::MustWriteVersion(Name version) {
    if (!full_) return true;
    if (HasFlag(SerializationInheritVersions)) {
        if (const Bstr inherited = Version(); !inherited.empty()) return !EqualIgnoringCase(inherited.view(), version);
    }
    Tolerate(full_->PutXmlVersion(version.bstr()));
    return true;
}

Bstr HostContext::VersionInForce(Bstr attribute) {
    if (attribute.empty()) attribute = Bstr();
    if (!full_) return attribute;
    if (Bstr inherited = Version(); !inherited.empty()) return attribute ? std::move(attribute) : std::move(inherited);
    if (!attribute) attribute = Bstr(kAssumedVersion);
    Tolerate(full_->PutXmlVersion(attribute.get()));
    return attribute;
}

LONG HostContext::IdOf(IUnknown* object) {
    LONG id = 0;
    if (full_) Tolerate(full_->GetObjectId(object, &id));
    return id;
}

LONG HostContext::ContentIdOf(IUnknown* object) {
    LONG id = 0;
    if (full_) Tolerate(full_->GetContentId(object, &id));
    return id;
}

ComPtr<IUnknown> HostContext::FindById(LONG id) {
    ComPtr<IUnknown> found;
    if (plain_) Tolerate(plain_->FindObjectById(id, found.put()));
    return found;
}

ComPtr<IUnknown> HostContext::FindByContentId(LONG id) {
    ComPtr<IUnknown> found;
    if (full_) Tolerate(full_->FindObjectByContentId(id, found.put()));
    return found;
}

void HostContext::AddById(LONG id, IUnknown* object) {
    if (plain_) Tolerate(plain_->AddObjectById(id, object));
}

void HostContext::RecordContent(LONG id, IUnknown* object) {
    if (full_) Tolerate(full_->RecordContent(id, object));
}

ComPtr<ISXmlObjectFactory> HostContext::Factory() {
    ComPtr<ISXmlObjectFactory> factory;
    if (full_) Tolerate(full_->GetObjectFactory(factory.put()));
    return factory;
}

}  // namespace quorvel::xml
