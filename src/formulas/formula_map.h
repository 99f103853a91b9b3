// At most one formula for each kind. An entry may be there without a formula.
#pragma once

#include <map>

#include "xml/serializers.h"

namespace quorvel {

class FormulaMap {
public:
    static constexpr Name kEntryElement = "Formula"_name;

    LONG Count() const { return static_cast<LONG>(entries_.size()); }

    // S_FALSE when the kind has no entry.
    HRESULT Get(LONG kind, IZOLConditionFormula** out) const noexcept;
    HRESULT GetOrCreate(LONG kind, IZOLConditionFormula** out) noexcept;
    HRESULT Put(LONG kind, IZOLConditionFormula* formula) noexcept;
    void Remove(LONG kind) noexcept { entries_.extract(kind); }
    void RemoveAll() noexcept { Entries().swap(entries_); }

    // These throw.
    void CopyFormulasTo(IZOLConditionFormulas& target, bool deep) const;
    bool FormulasEqual(IZOLConditionFormulas& other) const;

    // An entry is a "Formula" element with the kind's tag in "ID" and the formula in "Value". A tag that the map lacks
    // reads as kind 0, and of several entries for one kind the first stays.
    void Save(xml::DomWriter& dom, const xml::CEnumXmlTag& tags) const;
    void Load(xml::DomReader& dom, const xml::CEnumXmlTag& tags);
    void Write(xml::MapWriter& writer, const xml::CEnumXmlTag& tags) const;
    void SetValue(const xml::SaxValue& given, const xml::CEnumXmlTag& tags);
    static std::optional<SAXValueType> Announce(TextView below);

private:
    using Entries = std::map<LONG, ComPtr<IZOLConditionFormula>>;

    // Visits the entries in ascending order of kind, each as the map holds it when its turn comes, with the formula
    // held for the visit: a host's formula that is called may change the map meanwhile. Stops at the first visit that
    // answers false, and says whether none did. Visit is called as bool(LONG kind, IZOLConditionFormula*).
    template <class Visit>
    bool ForEachEntry(Visit visit) const;

    Entries entries_;
    LONG pendingKind_ = 0;  // on the event road, from an "ID" to its "Value"
};

template <class Kind>
struct FormulaMapSerializer {
    static void Save(const FormulaMap& map, xml::DomWriter& dom, Name) { map.Save(dom, xml::TagMapOf<Kind>()); }
    static void Load(FormulaMap& map, xml::DomReader& dom, Name) { map.Load(dom, xml::TagMapOf<Kind>()); }
    static void Write(const FormulaMap& map, xml::MapWriter& writer, Name) { map.Write(writer, xml::TagMapOf<Kind>()); }
    static void SetValue(FormulaMap& map, const xml::SaxValue& given) { map.SetValue(given, xml::TagMapOf<Kind>()); }
    static void Reset(FormulaMap& map) { map.RemoveAll(); }
    static std::optional<SAXValueType> Announce(TextView below) { return FormulaMap::Announce(below); }
};

}  // namespace quorvel
