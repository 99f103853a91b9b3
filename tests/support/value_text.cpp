#include "tests/support/value_text.h"

#include <charconv>

#include "framework/utf8.h"

namespace quorvel::test {
namespace {

std::string Shortest(double number) {
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, number).ptr};
}

}  // namespace

std::string ValueText(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY:
            return "empty";
        case VT_NULL:
            return "null";
        case VT_I2:
            return "short " + std::to_string(value.iVal);
        case VT_I4:
            return "long " + std::to_string(value.lVal);
        case VT_UI4:
            return "unsigned " + std::to_string(value.ulVal);
        case VT_BOOL:
            return "bool " + std::to_string(value.boolVal);
        case VT_R8:
            return "double " + Shortest(value.dblVal);
        case VT_DATE:
            return "date " + Shortest(value.date);
        case VT_CY:
            return "currency " + std::to_string(value.cyVal.int64);
        case VT_BSTR:
            return "string \"" + ToUtf8(ViewOf(value.bstrVal)) + '"';
        case VT_UNKNOWN:
        case VT_DISPATCH:
            return value.punkVal ? "object" : "no object";
    }
    Variant text;
    VariantChangeType(text.put(), const_cast<VARIANT*>(&value), 0, VT_BSTR);
    return "type " + std::to_string(value.vt) + " " + ToUtf8(text.detach_text().view());
}

}  // namespace quorvel::test
