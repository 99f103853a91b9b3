#include "xml/value_text.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include "framework/utf8.h"
#include "xml/decimal_text.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {
namespace {

constexpr LCID kLocale = 2057;

struct TypeName {
    VARTYPE type;
    Name name;
};

// A name reads back as the first type that has it.
constexpr TypeName kTypeNames[] = {
    {VT_BSTR, "String"_name},     {VT_I4, "Integer"_name},      {VT_BOOL, "Boolean"_name},  {VT_R8, "Double"_name},
    {VT_CY, "Currency"_name},     {VT_DECIMAL, "Decimal"_name}, {VT_DATE, "DateTime"_name}, {VT_UNKNOWN, "Object"_name},
    {VT_EMPTY, "Nothing"_name},   {VT_NULL, "Null"_name},       {VT_I1, "Integer"_name},    {VT_I2, "Integer"_name},
    {VT_UI1, "Integer"_name},     {VT_UI2, "Integer"_name},     {VT_UI4, "Integer"_name},   {VT_R4, "Double"_name},
    {VT_DISPATCH, "Object"_name},
};

Variant Convert(const VARIANT& value, VARTYPE type) {
    Variant result;
    Check(VariantChangeTypeEx(result.put(), const_cast<VARIANT*>(&value), kLocale, 0, type));
    return result;
}

Variant ConvertText(TextView text, VARTYPE type) {
    return Convert(text.empty() ? VARIANT{} : BorrowedVariant(Bstr(text).get()), type);
}

// Nothing unless all of the text is a plain decimal number that the type can hold.
template <class Number>
std::optional<Number> ParsePlain(TextView text) {
    char narrow[40];
    if (text.empty() || text.size() > sizeof narrow) return std::nullopt;
    char* end = narrow;
    for (const OLECHAR character : text) {
        if (character > '9' && character != 'E' && character != 'e') return std::nullopt;
        *end++ = static_cast<char>(character);
    }
    Number number{};
    const auto parsed = std::from_chars(narrow, end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

Variant TextToInteger(TextView text) {
    const std::optional<ULONG> large = ParsePlain<ULONG>(text);
    if (!large || *large <= INT32_MAX) return Variant(TextToLong(text));
    Variant result;
    VARIANT& value = *result.put();
    value.vt = VT_UI4;
    value.ulVal = *large;
    return result;
}

// Some platforms convert through a double, which cannot hold every amount.
CY TextToCurrency(TextView text) {
    constexpr std::size_t kDecimals = 4;
    const std::size_t point = std::min(text.find('.'), text.size());
    const TextView decimals = text.substr(std::min(point + 1, text.size()));
    if (decimals.size() <= kDecimals && ParsePlain<std::int64_t>(text.substr(0, point))) {
        const Text digits = Text(text.substr(0, point)).append(decimals).append(kDecimals - decimals.size(), '0');
        if (const auto exact = ParsePlain<std::int64_t>(digits)) return CY{.int64 = *exact};
    }
    return ConvertText(text, VT_CY).get().cyVal;
}

// Plain text exactly, with its scale; other forms as the platform reads them.
DECIMAL TextToDecimal(TextView text) {
    if (const std::optional<DECIMAL> plain = PlainTextToDecimal(text)) return *plain;
    DECIMAL value = ConvertText(text, VT_DECIMAL).get().decVal;
    RoundToMostDecimals(value);
    return value;
}

bool IsValid(const SYSTEMTIME& time) {
    using namespace std::chrono;
    return time.wYear >= 100 && time.wYear <= 9999 && time.wMonth <= 12 && time.wDay <= 31 &&
           (year(time.wYear) / time.wMonth / time.wDay).ok() && time.wHour < 24 && time.wMinute < 60 &&
           time.wSecond < 60 && time.wMilliseconds < 1000;
}

Bstr DateToText(DATE date) {
    SYSTEMTIME time{};
    if (!std::isfinite(date) || !VariantTimeToSystemTime(date, &time) || !IsValid(time)) Fail(E_INVALIDARG);
    char text[48];
    std::snprintf(text, sizeof text, "%d-%d-%dT%d:%d:%d.0", time.wYear, time.wMonth, time.wDay, time.wHour,
                  time.wMinute, time.wSecond);
    return BstrFromUtf8(text);
}

DATE TextToDate(TextView text) {
    constexpr TextView kBlanks = OLESTR(" \t\r\n");
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);

    const auto takeField = [&text](OLECHAR separator) {
        const std::size_t length = std::min(text.find(separator), text.size());
        const std::optional<WORD> field = ParsePlain<WORD>(text.substr(0, length));
        if (!field) Fail(DISP_E_TYPEMISMATCH);
        text.remove_prefix(std::min(length + 1, text.size()));
        return *field;
    };
    SYSTEMTIME time{};
    time.wYear = takeField('-');
    time.wMonth = takeField('-');
    time.wDay = takeField('T');
    time.wHour = takeField(':');
    time.wMinute = takeField(':');
    time.wSecond = takeField('.');
    if (!text.empty()) time.wMilliseconds = takeField(0);

    DATE date = 0;
    if (!text.empty() || !IsValid(time) || !SystemTimeToVariantTime(&time, &date)) Fail(DISP_E_TYPEMISMATCH);
    return date;
}

}  // namespace

IntegerText::IntegerText(std::int64_t value) {
    char digits[20];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    *std::copy(digits, end, characters_.begin()) = 0;
    byteLength_ = static_cast<std::uint32_t>((end - digits) * sizeof(OLECHAR));
}

Bstr DoubleToText(double value) {
    if (!std::isfinite(value)) Fail(DISP_E_OVERFLOW);
    if (value == 0) return Bstr(OLESTR("0"));
    char text[32];
    char* end = text;
    double readBack = 0;
    for (int digits = 15; digits <= 17 && readBack != value; ++digits) {
        end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, digits).ptr;
        std::from_chars(text, end, readBack);
    }
    std::replace(text, end, 'e', 'E');
    return BstrFromUtf8({text, end});
}

LONG TextToLong(TextView text) {
    const auto plain = ParsePlain<LONG>(text);
    return plain ? *plain : ConvertText(text, VT_I4).get().lVal;
}

ULONG TextToULong(TextView text) {
    const auto plain = ParsePlain<ULONG>(text);
    return plain ? *plain : ConvertText(text, VT_UI4).get().ulVal;
}

SHORT TextToShort(TextView text) {
    const auto plain = ParsePlain<SHORT>(text);
    return plain ? *plain : ConvertText(text, VT_I2).get().iVal;
}

double TextToDouble(TextView text) {
    if (const auto plain = ParsePlain<double>(text)) return *plain;
    const double value = ConvertText(text, VT_R8).get().dblVal;
    if (!std::isfinite(value)) Fail(DISP_E_OVERFLOW);
    return value;
}

bool TextToBool(TextView text) { return EqualIgnoringCase(text, kTrue); }

Name VarTypeToTypeName(VARTYPE type) {
    for (const TypeName& entry : kTypeNames) {
        if (entry.type == type) return entry.name;
    }
    Fail(E_UNEXPECTED);
}

VARTYPE VariantTypeOfElement(BSTR variantType, BSTR type) {
    if (!variantType) return EqualIgnoringCase(ViewOf(type), kDateType) ? VT_DATE : VT_NULL;
    for (const TypeName& entry : kTypeNames) {
        if (EqualIgnoringCase(entry.name, ViewOf(variantType))) return entry.type;
    }
    Fail(E_UNEXPECTED);
}

Bstr VariantToText(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY:
        case VT_NULL:
            return Bstr(OLESTR(""));
        case VT_BSTR:
            return Bstr(ViewOf(value.bstrVal));
        case VT_DATE:
            return DateToText(value.date);
        case VT_R4:
            return DoubleToText(value.fltVal);
        case VT_R8:
            return DoubleToText(value.dblVal);
        case VT_DECIMAL:
            return DecimalToText(value.decVal);
        default:
            return Convert(value, VT_BSTR).detach_text();
    }
}

Variant TextToVariant(TextView text, VARTYPE type) {
    Variant result;
    VARIANT& value = *result.put();
    switch (type) {
        case VT_EMPTY:
        case VT_NULL:
            break;
        case VT_BSTR:
            return Variant(Bstr(text));
        case VT_I4:
            return TextToInteger(text);
        case VT_R8:
            value.dblVal = TextToDouble(text);
            break;
        case VT_CY:
            value.cyVal = TextToCurrency(text);
            break;
        case VT_DECIMAL:
            value.decVal = TextToDecimal(text);
            break;
        case VT_DATE:
            value.date = TextToDate(text);
            break;
        default:
            return ConvertText(text, type);
    }
    value.vt = type;
    return result;
}

}  // namespace quorvel::xml
