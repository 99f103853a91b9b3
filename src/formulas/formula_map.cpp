/*
 * Stores formulas by kind and moves them to and from XML, other collections and callers. Walks go
 * through ForEachEntry, which tolerates a map that changes under it. XML has two roads: Save and
 * Load work on a document tree, while Write and SetValue work on a stream, where the parts of an
 * entry arrive one at a time. Get, GetOrCreate and Put answer with an HRESULT; the copying,
 * comparing and XML methods throw.
 */
#include "formulas/formula_map.h"

#include "xml/object_reader.h"

namespace quorvel {
namespace {

constexpr Name kKeyElement = "ID"_name;
constexpr Name kValueElement = "Value"_name;

}  // namespace

HRESULT FormulaMap::Get(LONG kind, IZOLConditionFormula** out) const noexcept {
    if (!out) return E_POINTER;
    // The temporary ComPtr adds a reference and detach hands it to the caller, while the map keeps
    // its own.
    const auto entry = entries_.find(kind);
    *out = entry == entries_.end() ? nullptr : ComPtr(entry->second).detach();
    return entry == entries_.end() ? S_FALSE : S_OK;
}

HRESULT FormulaMap::GetOrCreate(LONG kind, IZOLConditionFormula** out) noexcept {
    const HRESULT status = Get(kind, out);
    // Null with success covers a missing entry and an entry without a formula; both go on to get a
    // new one.
    if (FAILED(status) || *out) return status;
    return Guard([&] {
        auto formula = Create<IZOLConditionFormula, ::ConditionFormula>();
        // Stored before it is handed out, so if storing fails the new formula is released and the
        // caller's pointer stays null.
        Check(Put(kind, formula.get()));
        *out = formula.detach();
    });
}

HRESULT FormulaMap::Put(LONG kind, IZOLConditionFormula* formula) noexcept {
    // Replaces the formula of a kind that is already there, whereas Load and SetValue keep the
    // first.
    return Guard([&] { entries_[kind] = formula; });
}

template <class Visit>
bool FormulaMap::ForEachEntry(Visit visit) const {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // Both are copied because the visit may erase this entry, and then neither the iterator
        // nor a reference into the map could be used.
        const LONG kind = entry->first;
        const ComPtr<IZOLConditionFormula> formula = entry->second;
        if (!visit(kind, formula.get())) return false;
        // Finds the next kind afresh. With kinds 1, 3 and 5, if the visit to 3 removes it and adds
        // 4, the walk goes on to 4; a 2 added then is passed over.
        entry = entries_.upper_bound(kind);
    }
    return true;
}

void FormulaMap::CopyFormulasTo(IZOLConditionFormulas& target, bool deep) const {
    CheckHResult(target.RemoveAll());
    ForEachEntry([&](LONG kind, IZOLConditionFormula* formula) {
        CheckHResult(target.put_InternalItem(kind, ChildForCopy(formula, deep).get()));
        return true;
    });
}

bool FormulaMap::FormulasEqual(IZOLConditionFormulas& other) const {
    // With equal counts one walk is enough: kinds 1 and 2 against 1 and 3 fail at 2, and no extra
    // kind can hide on the other side.
    if (CountOf(other) != Count()) return false;
    return ForEachEntry([&](LONG kind, IZOLConditionFormula* formula) {
        ComPtr<IZOLConditionFormula> theirs;
        // Without this test, an entry that holds null would equal a missing one, as both give a
        // null pointer.
        const bool hasEntry = Check(other.get_InternalItem(kind, theirs.put())) != S_FALSE;
        return hasEntry && ObjectsEqual(theirs.get(), formula);
    });
}

void FormulaMap::Save(xml::DomWriter& dom, const xml::CEnumXmlTag& tags) const {
    ForEachEntry([&](LONG kind, IZOLConditionFormula* formula) {
        const Name tag = LookupEnumTag(tags, kind);
        dom.AppendElement(kEntryElement, [&](xml::DomWriter& entry) {
            entry.AppendElement(kKeyElement, [&](xml::DomWriter& key) { key.WriteNodeText(tag.bstr()); });
            entry.AppendElement(kValueElement, [&](xml::DomWriter& value) { value.WriteObjectToElement(formula); });
        });
        return true;
    });
}

void FormulaMap::Load(xml::DomReader& dom, const xml::CEnumXmlTag& tags) {
    RemoveAll();
    dom.ForEachChildElement(kEntryElement, [&](IXMLDOMNode& element) {
        const xml::DomReader entry(element, dom.context());
        // One incomplete entry fails the whole load. The old entries are gone by then, and those
        // read before it are in the map.
        if (!entry.FindChildElement(kKeyElement) || !entry.FindChildElement(kValueElement)) Fail(E_UNEXPECTED);
        const LONG kind = LookupEnumValue(tags, entry.ReadTextElement(kKeyElement).view(), 0);
        // An object of another type leaves an entry without a formula, which still takes up the
        // kind. SetValue adds no entry in that case.
        entries_.try_emplace(kind, TryQuery<IZOLConditionFormula>(entry.ReadChildObjectElement(kValueElement)));
    });
}

void FormulaMap::Write(xml::MapWriter& writer, const xml::CEnumXmlTag& tags) const {
    ForEachEntry([&](LONG kind, IZOLConditionFormula* formula) {
        // A formula that cannot write itself is left out and the walk goes on, so the stream may
        // have fewer entries than Count.
        if (!TryQuery<IVQXmlSerialize>(formula)) return true;
        writer.WriteStartElement(kEntryElement);
        writer.WriteString(kKeyElement, LookupEnumTag(tags, kind).bstr());
        writer.WriteObject(kValueElement, formula);
        writer.WriteEndElement(kEntryElement);
        return true;
    });
}

void FormulaMap::SetValue(const xml::SaxValue& given, const xml::CEnumXmlTag& tags) {
    // A string is the ID and an object is the Value. The kind waits in pendingKind_, so the ID has
    // to arrive first.
    if (const BSTR* tag = std::get_if<BSTR>(&given)) {
        pendingKind_ = LookupEnumValue(tags, ViewUpToZero(*tag), 0);
    } else if (auto formula = TryQuery<IZOLConditionFormula>(xml::Expect<IUnknown*>(given))) {
        entries_.try_emplace(pendingKind_, std::move(formula));
    }
}

std::optional<SAXValueType> FormulaMap::Announce(TextView below) {
    // Empty means the entry element itself. It must be tested first, since the tests below skip
    // one leading character.
    if (below.empty()) return SAXValueNone;
    if (below.substr(1) == kKeyElement.view()) return SAXValueString;
    if (below.substr(1) == kValueElement.view()) return SAXValueObject;
    return std::nullopt;
}

}  // namespace quorvel
