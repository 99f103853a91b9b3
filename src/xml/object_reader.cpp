#include "xml/object_reader.h"

#include <algorithm>

#include "build_settings.h"
#include "framework/module.h"
#include "xml/load_scope.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {
namespace {

// A document must not get to create whatever is registered on the machine.
bool IsAllowedType(TextView type) {
    return module::HasClass(type) || std::ranges::any_of(settings::kSiblingTypes, [&](std::string_view allowed) {
               return std::ranges::equal(allowed, type);
           });
}

ComPtr<ISPersistXml> CreateObjectWithFactory(ISXmlObjectFactory* factory, const Bstr& type, const Bstr& version) {
    if (!factory) return nullptr;
    void* created = nullptr;
    const HRESULT status = factory->CreateObject(type.get(), version.get(), __uuidof(ISPersistXml), &created);
    if (status == CLASS_E_CLASSNOTAVAILABLE) return nullptr;
    Check(status);
    return ComPtr<ISPersistXml>::attach(static_cast<ISPersistXml*>(created));
}

ComPtr<ISPersistXml> CreateObjectFromProgID(const Bstr& type, const Bstr& version) {
    Text progId(type.view());
    if (!version.empty()) progId.append(1, '.').append(version.view());
    CLSID clsid{};
    Check(CLSIDFromProgID(progId.c_str(), &clsid));
    ComPtr<ISPersistXml> created;
    Check(CreateInstance(clsid, created));
    return created;
}

std::optional<LONG> ReadId(IXMLDOMElement& element, Name attribute) {
    const Bstr text = ReadAttribute(element, attribute);
    if (!text) return std::nullopt;
    const LONG id = TextToLong(text.view());
    LoadScope::RefuseIdBeingLoaded(id);
    return id;
}

ComPtr<IUnknown> FindEarlierObject(IXMLDOMElement& element, std::optional<LONG> id, HostContext& context) {
    ComPtr<IUnknown> found = id ? context.FindById(*id) : nullptr;
    if (!found) {
        if (const auto contentId = ReadId(element, kContentIdAttribute)) found = context.FindByContentId(*contentId);
    }
    found = Query<IUnknown>(found);
    if (found) LoadScope::AdmitEarlierObject(found.get());
    return found;
}

}  // namespace

ComPtr<IUnknown> ReadObjectFromElement(IXMLDOMNode& node, HostContext& context) {
    const auto element = Query<IXMLDOMElement>(&node);
    std::optional<LONG> id;
    if (context.get()) {
        id = ReadId(*element, kIdAttribute);
        if (ComPtr<IUnknown> earlier = FindEarlierObject(*element, id, context)) return earlier;
    }

    const Bstr type = ReadAttribute(*element, kTypeAttribute);
    if (!type) return nullptr;
    const Bstr version = context.VersionInForce(ReadAttribute(*element, kVersionAttribute));
    if (!IsAllowedType(type.view())) Fail(CO_E_CLASSSTRING);
    auto object = CreateObjectWithFactory(context.Factory().get(), type, version);
    if (!object) object = CreateObjectFromProgID(type, version);

    ComPtr<IUnknown> identity = Query<IUnknown>(object);
    LoadScope scope(identity.get(), id.value_or(0));
    context.AddById(id.value_or(0), identity.get());
    context.RecordContent(id.value_or(0), identity.get());
    Check(object->Load(element.get(), context.get()));
    scope.Finish();
    return identity;
}

}  // namespace quorvel::xml
