/*
 * Measures what a document's references would print and stops it at a limit. Charge lets an object
 * write itself to a Meter, which prints nothing and spends bytes for each element; objects inside
 * come back through WriteObject and WriteVariant and are measured the same way. The size is kept
 * by id, so a repeated reference costs a lookup, not another walk, but spends the same amount.
 */
#include "host/reference_budget.h"

#include "host/writer_base.h"

namespace quorvel::host {
namespace {

// In bytes of XML. Content references to ordinary formats stay far below the factor.
constexpr std::uint64_t kAlwaysAllowed = 16 << 20;
constexpr std::uint64_t kMaxGrowthFactor = 100;

}  // namespace

// Spends about what a writer would print.
class ReferenceBudget::Meter final : public WriterBase {
public:
    explicit Meter(ReferenceBudget& budget) : budget_(budget) {}

    HRESULT Measure(IUnknown* object) {
        const auto serializable = TryQuery<IVQXmlSerialize>(object);
        return serializable ? serializable->WriteElementMap(this, nullptr) : S_OK;
    }

    STDMETHODIMP WriteStartElement(BSTR name, ISXmlContext*, LONG) override { return Element(name); }
    STDMETHODIMP WriteEndElement(BSTR, ISXmlContext*) override { return S_OK; }
    STDMETHODIMP WriteLong(BSTR name, LONG, ISXmlContext*, LONG) override { return Element(name); }
    STDMETHODIMP WriteULong(BSTR name, ULONG, ISXmlContext*, LONG) override { return Element(name); }
    STDMETHODIMP WriteDouble(BSTR name, double, ISXmlContext*, LONG) override { return Element(name); }
    STDMETHODIMP WriteBool(BSTR name, VARIANT_BOOL, ISXmlContext*, LONG) override { return Element(name); }
    STDMETHODIMP WriteString(BSTR name, BSTR value, ISXmlContext*, LONG) override { return Element(name, value); }
    STDMETHODIMP WriteEncryptedString(BSTR name, BSTR value, ISXmlContext*, LONG) override {
        return Element(name, value);
    }
    STDMETHODIMP WriteObject(BSTR name, IVQXmlSerialize* value, ISXmlContext*, LONG) override {
        return Element(name, nullptr, value);
    }
    STDMETHODIMP WriteVariant(BSTR name, VARIANT value, ISXmlContext*, LONG) override {
        return Element(name, value.vt == VT_BSTR ? value.bstrVal : nullptr,
                       IsObjectVarType(value.vt) ? value.punkVal : nullptr);
    }

private:
    HRESULT Element(BSTR name, BSTR text = nullptr, IUnknown* object = nullptr) {
        return Guard([&] {
            // For a name of 4 letters and a text of 2 this is 6 + 8 + 2 = 16, the 6 counting the
            // literal's closing zero. Spent before the object inside is measured, so nesting uses
            // up the budget on the way down.
            budget_.Spend(sizeof "<></>" + 2 * SysStringLen(name) + SysStringLen(text));
            return Measure(object);
        });
    }

    ReferenceBudget& budget_;
};

// A document of 10,000 bytes gets 16,777,216 + 1,000,000.
ReferenceBudget::ReferenceBudget(std::size_t documentSize) : left_(kAlwaysAllowed + kMaxGrowthFactor * documentSize) {}

// Measuring spends as it goes, so it cannot itself run away.
void ReferenceBudget::Charge(LONG id, IUnknown* object) {
    if (const std::uint64_t* known = sizes_.Find(id)) return Spend(*known);
    const std::uint64_t before = left_;
    Check(Meter(*this).Measure(object));
    sizes_[id] = before - left_;
}

void ReferenceBudget::Spend(std::uint64_t bytes) {
    // Tested before the subtraction, since left_ is unsigned and would wrap round to a huge
    // budget.
    if (bytes > left_) {
        isSpent_ = true;
        Fail(E_UNEXPECTED);
    }
    left_ -= bytes;
}

}  // namespace quorvel::host
