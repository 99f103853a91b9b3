/*
 * Gives objects with equal content the same number, by turning each object's class and element map
 * calls into a string of bytes and looking that string up. Visit files an object under its COM
 * identity and has it write itself to a Recorder, which visits each child in turn and records only
 * the child's number. Child records lie on top of the unfinished record of their holder and are
 * cut off again before it goes on. An object met a second time keeps its number, but its holders
 * lose the right to be replaced by a reference.
 */
#include "host/content_index.h"

#include "framework/nesting.h"
#include "host/writer_base.h"
#include "quorvel.h"
#include "xml/value_text.h"

namespace quorvel::host {

// Appends one object's calls to the record, each child as the number of its content.
class ContentIndex::Recorder final : public WriterBase {
public:
    Recorder(ContentIndex& index, Entry& entry, int depth) : index_(index), entry_(entry), depth_(depth) {}

    LONG children() const { return children_; }

    // The leading letter keeps calls apart whose bytes would agree, such as a LONG 1 and a ULONG
    // 1.
    STDMETHODIMP WriteStartElement(BSTR name, ISXmlContext*, LONG) override { return Record('<', name, 0); }
    STDMETHODIMP WriteEndElement(BSTR name, ISXmlContext*) override { return Record('>', name, 0); }
    STDMETHODIMP WriteString(BSTR name, BSTR value, ISXmlContext*, LONG) override { return Record('s', name, value); }
    STDMETHODIMP WriteLong(BSTR name, LONG value, ISXmlContext*, LONG) override { return Record('l', name, value); }
    STDMETHODIMP WriteULong(BSTR name, ULONG value, ISXmlContext*, LONG) override { return Record('u', name, value); }
    STDMETHODIMP WriteDouble(BSTR name, double value, ISXmlContext*, LONG) override { return Record('d', name, value); }
    STDMETHODIMP WriteBool(BSTR name, VARIANT_BOOL value, ISXmlContext*, LONG) override {
        return Record('b', name, value);
    }
    STDMETHODIMP WriteEncryptedString(BSTR name, BSTR value, ISXmlContext*, LONG) override {
        return Record('p', name, value);
    }
    STDMETHODIMP WriteObject(BSTR name, IVQXmlSerialize* value, ISXmlContext*, LONG) override {
        return Guard([&] { return Record('o', name, NumberOf(value)); });
    }
    STDMETHODIMP WriteVariant(BSTR name, VARIANT value, ISXmlContext*, LONG) override {
        return Guard([&] {
            if (IsObjectVarType(value.vt)) return Record('O', name, NumberOf(value.punkVal));
            // The type's name goes in as well, so that a number 1 and a text "1" in a variant do
            // not count as equal.
            Append(xml::VarTypeToTypeName(value.vt).bstr());
            return Record('v', name, xml::VariantToText(value).get());
        });
    }

    void Append(BSTR text) {
        // The length in front keeps neighbouring texts apart: "ab", "c" and "a", "bc" give
        // different records. Null gets the largest UINT for its length, and so differs from empty
        // text with its 0.
        Append(text ? SysStringByteLen(text) : ~UINT{0});
        if (text) index_.record_.append(reinterpret_cast<const char*>(text), SysStringByteLen(text));
    }

private:
    template <class Number>
    void Append(Number number) {
        // Takes the raw bytes, so doubles are equal only bit for bit: 0.0 and -0.0 differ.
        index_.record_.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    template <class Value>
    HRESULT Record(char kind, BSTR name, Value value) {
        return Guard([&] {
            Append(kind);
            Append(name);
            Append(value);
        });
    }

    LONG NumberOf(IUnknown* child) {
        // No object gets the number 0, so a null child equals only another null child. It is not
        // counted in children_ either.
        if (!child) return 0;
        ++children_;
        return index_.Visit(child, &entry_, depth_ + 1).content.number;
    }

    ContentIndex& index_;
    Entry& entry_;
    int depth_;
    LONG children_ = 0;
};

ContentIndex::Content ContentIndex::ContentOf(IUnknown* object) { return Visit(object, nullptr, 1).content; }

ContentIndex::Entry& ContentIndex::Visit(IUnknown* object, Entry* holder, int depth) {
    const auto keepInFull = [](Entry* entry) {
        // Stops at the first holder that is already marked, because everything above that one was
        // marked along with it.
        for (; entry && entry->content.replaceable; entry = entry->holder) entry->content.replaceable = false;
    };

    ComPtr<IUnknown> identity = Query<IUnknown>(object);
    // This reference and the holder pointers are used after children have added entries of their
    // own, so the map must not move its entries.
    Entry& entry = entries_[identity.get()];
    if (entry.object) {
        if (entry.content.number == 0) Fail(E_UNEXPECTED);  // it holds itself
        if (holder) {
            // Only its id says that this object is shared, so whatever holds it must write it.
            keepInFull(holder);
            keepInFull(entry.holder);
        }
        return entry;
    }
    // Filed before its children are visited, with the number still 0, which is how a way back to
    // this object is noticed.
    entry = {std::move(identity), {}, holder};
    if (depth > kMaxNestingDepth) Fail(E_UNEXPECTED);

    const std::size_t start = record_.size();
    const bool isComplete = AppendRecord(object, entry, depth);
    // What the record does not tell in full is equal to nothing else.
    const LONG unused = ++lastNumber_;
    // A number is used up even when an equal record is found: two equal objects both get 1, and
    // the next different one gets 3.
    entry.content.number = isComplete ? numbers_.NumberOf(std::string_view(record_).substr(start), unused) : unused;
    // Only now, because the lookup reads the record in place.
    record_.resize(start);
    return entry;
}

bool ContentIndex::AppendRecord(IUnknown* object, Entry& entry, int depth) {
    const auto serializable = TryQuery<IVQXmlSerialize>(object);
    if (!serializable) return false;
    Recorder recorder(*this, entry, depth);
    Bstr progId;
    Check(serializable->GetProgID(progId.put()));
    recorder.Append(progId.get());
    Check(serializable->WriteElementMap(&recorder, nullptr));

    // The map passes over an entry that has no formula, but the DOM road writes it.
    LONG count = recorder.children();
    // Stays equal to the children for an object without formulas. A collection of three whose map
    // wrote two children is reported as incomplete.
    if (const auto formulas = TryQuery<IZOLConditionFormulas>(object)) Check(formulas->get_Count(&count));
    return count == recorder.children();
}

std::string ContentIndex::RecordOf(IUnknown* object) {
    ContentIndex index;
    ComPtr<IUnknown> identity = Query<IUnknown>(object);
    Entry& entry = index.entries_[identity.get()];
    // Files the object by hand, since Visit would cut off the record that is wanted here. An
    // object that holds itself is still caught, as its number stays 0.
    entry.object = std::move(identity);
    index.AppendRecord(object, entry, 1);
    return std::move(index.record_);
}

}  // namespace quorvel::host
