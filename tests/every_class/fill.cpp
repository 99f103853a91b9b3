#include "tests/every_class/fill.h"

#include <algorithm>

#include "tests/every_class/any_list.h"
#include "tests/support/objects.h"
#include "tests/support/value_text.h"

namespace quorvel::test {
namespace {

Variant Number(VARTYPE type, LONG number) {
    Variant value;
    VARIANT& raw = *value.put();
    raw.vt = type;
    if (type == VT_I2 || type == VT_BOOL) {
        raw.iVal = static_cast<SHORT>(number);
    } else if (type == VT_R8 || type == VT_DATE) {
        raw.dblVal = number;
    } else {
        raw.llVal = number;
    }
    return value;
}

// The n-th value of a type, using as much of the type's range as every property takes.
Variant Sample(VARTYPE type, LONG n, const std::string& name) {
    Variant value;
    VARIANT& raw = *value.put();
    raw.vt = type;
    switch (type) {
        case VT_I2:
            raw.iVal = static_cast<SHORT>(1000 + n % 30000);
            break;
        case VT_I4:
            raw.lVal = 70000 + n;
            break;
        case VT_UI4:
            raw.ulVal = 0x80000000 + n;
            break;
        case VT_R8:
            raw.dblVal = n + 0.125;
            break;
        case VT_DATE:
            raw.date = 40000.75 + n % 10000;
            break;
        case VT_CY:
            raw.cyVal.int64 = (LONGLONG{n} << 32) + 0x80000000 + n;
            break;
        case VT_BSTR:
            return Variant(BstrFromUtf8(" " + name + " " + std::to_string(n) + " <é&\U0001D11E>"));
        default:
            raw.vt = VT_EMPTY;
            Abandon(name + " is of the unexpected type " + std::to_string(type));
    }
    return value;
}

class Filler {
public:
    explicit Filler(const FillOptions& options) : options_(options) {}

    void Fill(const AnyObject& object) {
        const Class& info = ClassOfObject(object);
        ancestors_.push_back(&info);
        for (const Property& property : info.properties) {
            if (property.IsStored() && !property.Is(options_.leaveOut)) FillProperty(object, property);
        }
        if (MayNest() && info.ItemType()) AddItems(AnyList(object), *info.ItemType());
        if (MayNest() && info.FormulaKindType()) AddFormulas(object, info);
        ancestors_.pop_back();
    }

    std::vector<Variant> OtherScalars(const AnyObject& object, const Property& property) {
        const VARTYPE type = property.type().type;
        const std::vector<LONG>& only = property.exception.only;
        std::vector<Variant> values;
        if (!only.empty() || !property.type().members.empty()) {
            for (LONG number : Allowed(property.type(), property.exception)) values.push_back(Number(type, number));
        } else if (type == VT_BOOL) {
            values = {Number(type, VARIANT_TRUE), Number(type, VARIANT_FALSE)};
        } else if (type == VT_VARIANT) {
            for (VARTYPE each : {VT_I4, VT_BSTR, VT_R8, VT_DATE}) values.push_back(Sample(each, ++count_, "Variant"));
        } else {
            values = {Sample(type, ++count_, property.name())};
        }
        const std::string current = ValueText(property.Get(object).get());
        std::erase_if(values, [&](const Variant& value) { return ValueText(value.get()) == current; });
        return values;
    }

    std::vector<const Class*> ChildClasses(const Parameter& type, const Exception& exception = {}) const {
        std::vector<const Class*> classes = ClassesThatFit(type);
        std::erase_if(classes, [&](const Class* info) {
            return std::ranges::count(ancestors_, info) ||
                   (!exception.holds.empty() && !std::ranges::count(exception.holds, info->name));
        });
        return classes;
    }

    ComPtr<IUnknown> Make(const Class& info, bool empty = false) {
        ComPtr<IUnknown> object = info.New();
        if (!empty) Fill(object);
        return object;
    }

private:
    static std::vector<LONG> Allowed(const Parameter& type, const Exception& exception) {
        std::vector<LONG> numbers = exception.only.empty() ? type.members : exception.only;
        std::erase_if(numbers, [&](LONG number) { return std::ranges::count(exception.never, number); });
        return numbers;
    }

    bool MayNest() const { return std::ssize(ancestors_) <= options_.depth; }

    // Takes turns, so that neighbouring properties of one type differ.
    template <class T>
    const T& Pick(const std::vector<T>& choices) {
        return choices[++count_ % choices.size()];
    }

    void FillProperty(const AnyObject& object, const Property& property) {
        if (!property.HoldsObject()) {
            const std::vector<Variant> values = OtherScalars(object, property);
            if (!values.empty()) property.Put(object, Pick(values));
        } else if (MayNest()) {
            const std::vector<const Class*> classes = ChildClasses(property.type(), property.exception);
            if (!classes.empty()) property.Put(object, Variant(Make(*Pick(classes), property.Is(kLeftEmpty))));
        }
    }

    void AddItems(const AnyList& list, const Parameter& type) {
        std::vector<const Class*> classes = ChildClasses(type);
        if (classes.size() == 1) classes.push_back(classes.front());
        for (const Class* info : classes) Require(list.Add(Make(*info)), "adding a " + info->name);
    }

    // Every kind where the collection is what is being filled, and two of them in a child.
    void AddFormulas(const AnyObject& collection, const Class& info) {
        std::vector<LONG> kinds = Allowed(*info.FormulaKindType(), info.ExceptionFor("Formula"));
        if (ancestors_.size() > 1) kinds = {Pick(kinds), Pick(kinds)};
        for (LONG kind : kinds) {
            const auto formula = New<IZOLConditionFormula, ConditionFormula>();
            Fill(formula);
            Put(collection, &IZOLConditionFormulas::put_InternalItem, kind, formula);
        }
    }

    FillOptions options_;
    std::vector<const Class*> ancestors_;
    LONG count_ = 0;
};

}  // namespace

void Fill(const AnyObject& object, const FillOptions& options) { Filler(options).Fill(object); }

std::vector<Variant> OtherValues(const AnyObject& object, const Property& property, const FillOptions& options) {
    Filler filler(options);
    if (!property.HoldsObject()) return filler.OtherScalars(object, property);
    std::vector<Variant> values;
    for (const Class* info : filler.ChildClasses(property.type(), property.exception)) {
        values.emplace_back(filler.Make(*info, property.Is(kLeftEmpty)));
    }
    return values;
}

std::vector<const Class*> ClassesThatFit(const Parameter& type) {
    std::vector<const Class*> classes;
    for (const Class& info : Classes()) {
        if (type.iid == __uuidof(IUnknown) || info.Lists(type.iid)) classes.push_back(&info);
    }
    return classes;
}

}  // namespace quorvel::test
