// The kind of an area or a section. In XML it is a pair of qualified names, in two elements.
#pragma once

#include "xml/rows.h"

namespace quorvel {

struct AreaKind {
    VqAreaSectionKindEnum value = vqAreaSectionKindInvalid;
    Bstr pendingPairName;  // on the event road, the last pair name that arrived
};

// The first element. It declares the namespace, and on its own changes no kind.
struct AreaPairTypeSerializer {
    static constexpr Name kElement = "AreaPairType"_name;
    static constexpr SAXValueType kType = SAXValueString;
    static void Save(const AreaKind& kind, xml::DomWriter& dom, Name name);
    static void Load(AreaKind&, xml::DomReader&, Name) {}
    static void Write(const AreaKind& kind, xml::MapWriter& writer, Name name);
    static void SetValue(AreaKind& kind, const xml::SaxValue& given);
};

// The second element, which sets the kind from both names.
struct AreaTypeSerializer {
    static constexpr Name kElement = "AreaType"_name;
    static constexpr SAXValueType kType = SAXValueString;
    static void Save(const AreaKind& kind, xml::DomWriter& dom, Name name);
    static void Load(AreaKind& kind, xml::DomReader& dom, Name name);
    static void Write(const AreaKind& kind, xml::MapWriter& writer, Name name);
    static void SetValue(AreaKind& kind, const xml::SaxValue& given);
};

// The two rows of a class's member `Kind`.
template <class Self>
constexpr auto AreaKindRows() {
    return ElementMap{QV_ELEMENT(Kind, AreaPairTypeSerializer).Named(AreaPairTypeSerializer::kElement),
                      QV_ROW(Kind, AreaTypeSerializer).Named(AreaTypeSerializer::kElement)};
}

// The AddAttributes of every class that has a kind.
HRESULT DeclareReportNamespace(ISXmlAttributeList* attributes) noexcept;

}  // namespace quorvel
