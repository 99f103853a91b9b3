// A value is read as a Number if it is exact and as a double if not, and then stored as the type asked for.

#include <windows.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "automation/date.h"
#include "automation/number.h"
#include "automation/variant.h"
#include "system/text.h"

using namespace quorvel::platform;

namespace {

constexpr int kCurrencyDecimals = 4;
constexpr int kMostDecimals = 28;
// A float widened to a double shows digits that it never held: 0.1f is 0.100000001490116 to
// fifteen digits, but 0.1 to seven.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

// An object's default member may give another object, and that one the first again.
constexpr int kLongestObjectChain = 16;

// The value is the magnitude times ten to the exponent, so -12345 with exponent -4 is -1.2345. The
// parameter has 128 bits, which leaves room to negate the smallest 64-bit integer.
Number Exact(__int128_t value, int exponent = 0) {
    return {value < 0, static_cast<Magnitude>(value < 0 ? -value : value), exponent};
}

// Each char becomes one OLECHAR, so the text has to be ASCII. The new string belongs to `out`.
HRESULT StoreText(std::string_view text, VARIANT& out) {
    out.bstrVal = SysAllocStringLen(nullptr, static_cast<UINT>(text.size()));
    if (!out.bstrVal) return E_OUTOFMEMORY;
    std::ranges::copy(text, out.bstrVal);
    return S_OK;
}

template <class Integer>
HRESULT StoreInteger(const Number& number, Integer& out, int decimals = 0) {
    using Limits = std::numeric_limits<Integer>;
    // The limit is for the magnitude, without the sign. A signed byte allows 127 upwards and 128
    // downwards. An unsigned type allows 0 downwards, so a negative number fits only if it rounds
    // to zero.
    Magnitude limit = Limits::max();
    if (number.negative) {
        limit = Limits::is_signed ? limit + 1 : 0;
    } else if (number.bitPattern && decimals == 0) {
        // A number marked as a bit pattern may fill all the bits of a signed type. For 16 bits the
        // limit rises from 32767 to 65535, and 65535 is stored as -1. This does not hold for
        // currency, which asks for decimals.
        limit = std::numeric_limits<std::make_unsigned_t<Integer>>::max();
    }
    const std::optional<Magnitude> magnitude = Round(number, decimals);
    if (!magnitude || *magnitude > limit) return DISP_E_OVERFLOW;
    out = static_cast<Integer>(number.negative ? -*magnitude : *magnitude);
    return S_OK;
}

// Keeps as many decimals as fit beside the whole part.
HRESULT StoreDecimal(const Number& number, DECIMAL& out) {
    // Starts with the decimals that the number has, 28 at most, and gives up one at a time until
    // the magnitude fits into 96 bits. An exponent of -2 starts at scale 2 and tries 1 and 0 if
    // needed; a whole number is tried at scale 0 only.
    for (int scale = std::clamp(-number.exponent, 0, kMostDecimals); scale >= 0; --scale) {
        const std::optional<Magnitude> magnitude = Round(number, scale);
        if (!magnitude || *magnitude >> 96) continue;
        out.scale = static_cast<BYTE>(scale);
        // A negative number that was rounded to zero loses its sign, so no negative zero is
        // stored.
        out.sign = number.negative && *magnitude ? DECIMAL_NEG : 0;
        out.Hi32 = static_cast<ULONG>(*magnitude >> 64);
        out.Lo64 = static_cast<ULONGLONG>(*magnitude);
        return S_OK;
    }
    return DISP_E_OVERFLOW;
}

// Declared early because FromNumber and FromDouble use each other. This cannot go round in
// circles: FromNumber hands over only floating types, dates and Booleans, which FromDouble settles
// itself, and what FromDouble hands back through FromRounded is stored as an integer or currency.
HRESULT FromDouble(double value, int digits, VARTYPE type, VARIANT& out);

HRESULT FromNumber(const Number& number, VARTYPE type, VARIANT& out) {
    TextBuffer buffer;
    switch (type) {
        case VT_I1:
            // Whether plain char has a sign depends on the platform, while this type must range
            // from -128 to 127.
            return StoreInteger(number, reinterpret_cast<signed char&>(out.cVal));
        case VT_UI1:
            return StoreInteger(number, out.bVal);
        case VT_I2:
            return StoreInteger(number, out.iVal);
        case VT_UI2:
            return StoreInteger(number, out.uiVal);
        case VT_I4:
        case VT_INT:
            return StoreInteger(number, out.lVal);
        case VT_UI4:
        case VT_UINT:
            return StoreInteger(number, out.ulVal);
        case VT_I8:
            return StoreInteger(number, out.llVal);
        case VT_UI8:
            return StoreInteger(number, out.ullVal);
        case VT_CY:
            // Currency counts ten-thousandths, so 1.5 is stored as 15000.
            return StoreInteger(number, out.cyVal.int64, kCurrencyDecimals);
        case VT_DECIMAL:
            return StoreDecimal(number, out.decVal);
        case VT_BSTR:
            return StoreText(FormatNumber(number, buffer), out);
        case VT_R4:
        case VT_R8:
        case VT_DATE:
        case VT_BOOL: {
            const double value = ToDouble(number);
            return std::isinf(value) ? DISP_E_OVERFLOW : FromDouble(value, kDoubleDigits, type, out);
        }
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

// `value` counts units of ten to the exponent.
HRESULT FromRounded(long double value, int exponent, VARTYPE type, VARIANT& out) {
    // Written as a negated comparison so that NaN is refused too. The bound keeps the cast to an
    // integer defined; the narrower range of the target type is checked later by StoreInteger.
    // With the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4.
    if (!(std::abs(value) < 0x1p64L)) return DISP_E_OVERFLOW;
    return FromNumber(Exact(static_cast<__int128_t>(std::nearbyint(value)), exponent), type, out);
}

HRESULT FromDouble(double value, int digits, VARTYPE type, VARIANT& out) {
    TextBuffer buffer;
    switch (type) {
        case VT_R4:
            if (std::abs(value) > FLT_MAX) return DISP_E_OVERFLOW;
            out.fltVal = static_cast<float>(value);
            return S_OK;
        case VT_DATE:
            if (!IsValidDate(value)) return DISP_E_OVERFLOW;
            [[fallthrough]];
        case VT_R8:
            out.dblVal = value;
            return S_OK;
        case VT_BOOL:
            out.boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        case VT_BSTR:
            return StoreText(FormatDouble(value, digits, buffer), out);
        case VT_DECIMAL:
            return std::isfinite(value) ? StoreDecimal(ToNumber(value, digits), out.decVal) : DISP_E_OVERFLOW;
        case VT_CY:
            // Scaled before rounding, so that four decimals survive: 1.23456 becomes 12345.6, is
            // rounded to 12346 and, with the exponent of -4, means 1.2346.
            return FromRounded(value * 10000.0L, -kCurrencyDecimals, type, out);
        default:
            return FromRounded(value, 0, type, out);
    }
}

HRESULT FromDate(DATE date, VARTYPE type, VARIANT& out) {
    // Only text needs to know that the value is a date; for other types it is a plain count of
    // days.
    if (type != VT_BSTR) return FromDouble(date, kDoubleDigits, type, out);
    TextBuffer buffer;
    const std::optional<std::string_view> text = FormatDate(date, buffer);
    return text ? StoreText(*text, out) : E_INVALIDARG;
}

HRESULT FromDecimal(const DECIMAL& value, VARTYPE type, VARIANT& out) {
    // Checked before the scale becomes an exponent and the sign a flag. A magnitude of 12345 with
    // scale 2 is passed on as 123.45.
    if (value.scale > kMostDecimals || (value.sign & ~DECIMAL_NEG)) return E_INVALIDARG;
    return FromNumber({value.sign != 0, Magnitude{value.Hi32} << 64 | value.Lo64, -value.scale}, type, out);
}

HRESULT FromBoolean(VARIANT_BOOL value, USHORT flags, VARTYPE type, VARIANT& out) {
    if (type == VT_BSTR && (flags & VARIANT_ALPHABOOL)) return StoreText(value ? "True" : "False", out);
    // True is -1, which StoreInteger would refuse for an unsigned type, so these are filled
    // directly. The narrower members share the storage of `llVal`: True reads as 255 in one byte
    // and as 65535 in two.
    if (type == VT_UI1 || type == VT_UI2 || type == VT_UI4 || type == VT_UINT || type == VT_UI8) {
        out.llVal = value;  // True sets every bit.
        return S_OK;
    }
    return FromNumber(Exact(value), type, out);
}

HRESULT FromText(std::u16string_view text, VARTYPE type, VARIANT& out) {
    if (type == VT_DATE) {
        const std::optional<DATE> date = ParseDate(text);
        return date ? FromDouble(*date, kDoubleDigits, type, out) : DISP_E_TYPEMISMATCH;
    }
    // The words are tried first, and those with number signs have to match in case. Any other text
    // has to be a number, and FromDouble then makes it true unless it is zero.
    if (type == VT_BOOL) {
        if (EqualIgnoringCase(text, u"True") || text == u"#TRUE#") return FromNumber(Exact(1), type, out);
        if (EqualIgnoringCase(text, u"False") || text == u"#FALSE#") return FromNumber(Exact(0), type, out);
    }
    const std::optional<Number> number = ParseNumber(text);
    return number ? FromNumber(*number, type, out) : DISP_E_TYPEMISMATCH;
}

// Between two different types, neither of them an object.
HRESULT FromScalar(const VARIANT& value, USHORT flags, VARTYPE type, VARIANT& out) {
    // These two keep their bits, which is how a script's -1 reaches a colour.
    if ((value.vt == VT_I4 && type == VT_UI4) || (value.vt == VT_UI4 && type == VT_I4)) {
        // This holds for just these two types. A -1 of type VT_INT still goes through the range
        // check and overflows as VT_UI4.
        out.lVal = value.lVal;
        return S_OK;
    }
    switch (value.vt) {
        case VT_EMPTY:
            // An empty value counts as zero, or as empty text.
            return type == VT_BSTR ? StoreText("", out) : FromNumber({}, type, out);
        case VT_I1:
            return FromNumber(Exact(static_cast<signed char>(value.cVal)), type, out);
        case VT_UI1:
            return FromNumber(Exact(value.bVal), type, out);
        case VT_I2:
            return FromNumber(Exact(value.iVal), type, out);
        case VT_UI2:
            return FromNumber(Exact(value.uiVal), type, out);
        case VT_I4:
        case VT_INT:
            return FromNumber(Exact(value.lVal), type, out);
        case VT_UI4:
        case VT_UINT:
            return FromNumber(Exact(value.ulVal), type, out);
        case VT_I8:
            return FromNumber(Exact(value.llVal), type, out);
        case VT_UI8:
            return FromNumber(Exact(value.ullVal), type, out);
        case VT_CY:
            return FromNumber(Exact(value.cyVal.int64, -kCurrencyDecimals), type, out);
        case VT_DECIMAL:
            return FromDecimal(value.decVal, type, out);
        case VT_R4:
            return FromDouble(value.fltVal, kSingleDigits, type, out);
        case VT_R8:
            return FromDouble(value.dblVal, kDoubleDigits, type, out);
        case VT_DATE:
            return FromDate(value.date, type, out);
        case VT_BOOL:
            return FromBoolean(value.boolVal, flags, type, out);
        case VT_BSTR:
            return FromText(ViewOf(value.bstrVal), type, out);
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

bool IsObject(VARTYPE type) { return type == VT_UNKNOWN || type == VT_DISPATCH; }

// Fills in the value of `out`, which starts zeroed; the caller sets its type.
HRESULT Convert(const VARIANT& source, LCID locale, USHORT flags, VARTYPE type, VARIANT& out, int objectsPassed) {
    VARIANT value = {};
    if (const HRESULT status = ViewValue(source, value); FAILED(status)) return status;
    // Comes before the refusals below, so an array, a null or an error value can still be copied
    // to its own type.
    if (value.vt == type) return VariantCopy(&out, &value);
    if (type > VT_TYPEMASK || type == VT_VARIANT || type == VT_ERROR) return DISP_E_TYPEMISMATCH;
    if (value.vt > VT_TYPEMASK || value.vt == VT_NULL || value.vt == VT_ERROR) return DISP_E_TYPEMISMATCH;
    // Neither type has a value, so the zeroed `out` is already right.
    if (type == VT_EMPTY || type == VT_NULL) return S_OK;
    if (IsObject(type)) {
        if (!IsObject(value.vt)) return DISP_E_TYPEMISMATCH;
        if (!value.punkVal) return S_OK;
        // `byref` shares its storage with both interface pointers. The reference that
        // QueryInterface adds then belongs to `out`.
        return value.punkVal->QueryInterface(type == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &out.byref);
    }
    // An object known only as VT_UNKNOWN goes this way too, and FromScalar refuses it as a type
    // mismatch.
    if (value.vt != VT_DISPATCH) return FromScalar(value, flags, type, out);

    // Up to sixteen objects in a row are asked for their default member. If the last one gives yet
    // another object, the conversion fails here instead of recursing for ever.
    if ((flags & VARIANT_NOVALUEPROP) || objectsPassed == kLongestObjectChain) return DISP_E_TYPEMISMATCH;
    if (!value.pdispVal) return DISP_E_BADVARTYPE;
    DISPPARAMS none = {};
    VARIANT member = {};
    if (FAILED(value.pdispVal->Invoke(DISPID_VALUE, IID_NULL, locale, DISPATCH_PROPERTYGET, &none, &member, nullptr,
                                      nullptr))) {
        return DISP_E_TYPEMISMATCH;
    }
    const HRESULT status = Convert(member, locale, flags, type, out, objectsPassed + 1);
    // By now `out` has its own copy, string or reference, so the member can be released whether or
    // not the conversion succeeded.
    VariantClear(&member);
    return status;
}

}  // namespace

HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID locale, USHORT flags, VARTYPE type) {
    if (!target || !source) return E_INVALIDARG;
    if (!IsValidVariantType(type)) return DISP_E_BADVARTYPE;
    // Built apart from the target, so a failed conversion leaves the target as it was, and target
    // and source may be the same variant.
    VARIANT result = {};
    if (const HRESULT status = Convert(*source, locale, flags, type, result, 0); FAILED(status)) return status;
    // Set after the value, for all types at once. In a DECIMAL the type shares its place with a
    // reserved field, so scale, sign and digits stay as they were stored.
    result.vt = type;
    return MoveInto(*target, result);
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type) {
    return VariantChangeTypeEx(target, source, LOCALE_USER_DEFAULT, flags, type);
}
