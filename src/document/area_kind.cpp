#include "document/area_kind.h"

#include "xml/vocabulary.h"

namespace quorvel {
namespace {

struct KindNames {
    VqAreaSectionKindEnum kind;
    Name pair;
    Name type;
};

// The prefix is part of each name: it is compared as written, and never resolved.
constexpr KindNames kKindNames[] = {
    {vqAreaSectionKindReportHeader, "vqx:Report"_name, "vqx:Header"_name},
    {vqAreaSectionKindPageHeader, "vqx:Page"_name, "vqx:Header"_name},
    {vqAreaSectionKindGroupHeader, "vqx:Group"_name, "vqx:Header"_name},
    {vqAreaSectionKindDetail, "vqx:Details"_name, "vqx:Details"_name},
    {vqAreaSectionKindGroupFooter, "vqx:Group"_name, "vqx:Footer"_name},
    {vqAreaSectionKindPageFooter, "vqx:Page"_name, "vqx:Footer"_name},
    {vqAreaSectionKindReportFooter, "vqx:Report"_name, "vqx:Footer"_name},
};

// Null for any other kind, which leaves no trace in the XML.
const KindNames* NamesOf(const AreaKind& kind) {
    const KindNames* found = std::ranges::find(kKindNames, kind.value, &KindNames::kind);
    return found == std::end(kKindNames) ? nullptr : found;
}

VqAreaSectionKindEnum GetAreaKindFromTypeNames(TextView pair, TextView type) {
    for (const KindNames& names : kKindNames) {
        if (EqualIgnoringCase(names.pair, pair) && EqualIgnoringCase(names.type, type)) return names.kind;
    }
    return vqAreaSectionKindInvalid;
}

}  // namespace

void AreaPairTypeSerializer::Save(const AreaKind& kind, xml::DomWriter& dom, Name name) {
    if (const KindNames* names = NamesOf(kind)) {
        dom.SetAttribute(xml::kReportNamespaceAttribute, xml::kReportNamespace.bstr());
        dom.WriteStringElement(name, names->pair.bstr());
    }
}

void AreaPairTypeSerializer::Write(const AreaKind& kind, xml::MapWriter& writer, Name name) {
    if (const KindNames* names = NamesOf(kind)) writer.WriteString(name, names->pair.bstr());
}

void AreaPairTypeSerializer::SetValue(AreaKind& kind, const xml::SaxValue& given) {
    kind.pendingPairName = Bstr::CopyOf(xml::Expect<BSTR>(given));
}

void AreaTypeSerializer::Save(const AreaKind& kind, xml::DomWriter& dom, Name name) {
    if (const KindNames* names = NamesOf(kind)) dom.WriteStringElement(name, names->type.bstr());
}

void AreaTypeSerializer::Load(AreaKind& kind, xml::DomReader& dom, Name name) {
    const Bstr pair = dom.ReadStringElement(AreaPairTypeSerializer::kElement);
    kind.value = GetAreaKindFromTypeNames(pair.view(), dom.ReadStringElement(name).view());
}

void AreaTypeSerializer::Write(const AreaKind& kind, xml::MapWriter& writer, Name name) {
    if (const KindNames* names = NamesOf(kind)) writer.WriteString(name, names->type.bstr());
}

void AreaTypeSerializer::SetValue(AreaKind& kind, const xml::SaxValue& given) {
    kind.value = GetAreaKindFromTypeNames(kind.pendingPairName.view(), ViewUpToZero(xml::Expect<BSTR>(given)));
}

HRESULT DeclareReportNamespace(ISXmlAttributeList* attributes) noexcept {
    if (!attributes) return E_FAIL;
    attributes->AddAttribute(xml::kReportNamespaceAttribute.bstr(), xml::kReportNamespace.bstr(), 0);
    return S_OK;
}

}  // namespace quorvel
