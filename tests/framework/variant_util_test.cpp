/*
 * Checks VariantToLong, VariantToDouble and VariantsEqual with tables of hand-built variants. Of,
 * OfText and Tenths make the variants, which only borrow the strings and objects they point to, so
 * those must outlive the comparison; nothing here clears a variant. The conversion tests check the
 * status and the result together, the equality tests go through ExpectEquality.
 */
#include "framework/variant_util.h"

#include <cmath>
#include <cstring>

#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// Preset in the result before a conversion, so a row that expects it proves that the result was
// not written.
constexpr LONG kUntouched = 77;

// The bytes that the value does not use are not zero, as in a variant that was used before.
template <class Value>
VARIANT Of(int type, Value value) {
    VARIANT variant;
    std::memset(&variant, 0xA5, sizeof variant);
    variant.vt = static_cast<VARTYPE>(type);
    std::memcpy(&variant.llVal, &value, sizeof value);
    return variant;
}

VARIANT OfText(Name text) { return Of(VT_BSTR, text.bstr()); }

VARIANT Tenths(int tenths) {
    VARIANT variant{};
    // A DECIMAL overlays the whole VARIANT, its first word lying where vt is, so the fields are
    // set one by one. Tenths(-129) stores 129 with scale 1 and the negative sign: -12.9.
    variant.decVal.scale = 1;
    variant.decVal.sign = tenths < 0 ? DECIMAL_NEG : 0;
    variant.decVal.Lo64 = std::abs(tenths);
    variant.vt = VT_DECIMAL;
    return variant;
}

TEST(VariantUtil, ToLong) {
    SHORT small = -3;
    VARIANT reference = Of(VT_BYREF | VT_I2, &small);
    VARIANT decimal = Tenths(-129);
    // Fractions are cut towards zero before the range is judged: 2147483647.9 still fits,
    // 2147483648.0 does not. VT_UI4 keeps its bits instead, so 0xFFFFFFFF gives -1. A type that is
    // not converted, here VT_DATE, reports S_OK and leaves the result alone.
    const std::tuple<VARIANT, HRESULT, LONG> cases[] = {
        {Of(VT_EMPTY, 1), S_OK, 0},
        {Of(VT_NULL, 1), S_OK, 0},
        {Of(VT_I1, BYTE{0xFE}), S_OK, -2},
        {Of(VT_UI1, BYTE{0xFE}), S_OK, 254},
        {Of(VT_UI2, USHORT{0xFFFE}), S_OK, 65534},
        {Of(VT_BOOL, VARIANT_TRUE), S_OK, -1},
        {Of(VT_UI4, 0xFFFFFFFFu), S_OK, -1},
        {Of(VT_R4, 2.7f), S_OK, 2},
        {Of(VT_R8, -2.7), S_OK, -2},
        {Of(VT_R8, 2147483647.9), S_OK, INT32_MAX},
        {Of(VT_R8, -2147483648.9), S_OK, INT32_MIN},
        {Of(VT_R8, 2147483648.0), DISP_E_OVERFLOW, kUntouched},
        {Of(VT_R8, -2147483649.0), DISP_E_OVERFLOW, kUntouched},
        {Of(VT_R4, INFINITY), DISP_E_OVERFLOW, kUntouched},
        {Of(VT_R8, std::nan("")), DISP_E_OVERFLOW, kUntouched},
        {Of(VT_BYREF | VT_DECIMAL, &decimal.decVal), S_OK, -12},
        {Of(VT_BYREF | VT_VARIANT, &reference), S_OK, -3},
        {Of(VT_BYREF | VT_I4, static_cast<LONG*>(nullptr)), E_POINTER, kUntouched},
        {OfText("42"_name), S_OK, 42},
        {OfText(" +42 "_name), S_OK, 42},
        {OfText("42x"_name), E_FAIL, kUntouched},
        {OfText("2147483648"_name), E_FAIL, kUntouched},
        {OfText(""_name), E_FAIL, kUntouched},
        {OfText(Name()), E_POINTER, kUntouched},
        {Of(VT_DATE, 5.0), S_OK, kUntouched},
    };
    for (int row = 0; const auto& [value, status, expected] : cases) {
        SCOPED_TRACE(row++);
        LONG result = kUntouched;
        EXPECT_STATUS(VariantToLong(value, result), status);
        EXPECT_EQ(result, expected);
    }
}

TEST(VariantUtil, ToDouble) {
    const Bstr notADigit(OLESTR("\u0131"));  // its low byte is that of "1"
    // Unlike in ToLong, 0xFFFFFFFF keeps its unsigned value. The last row would pass for the
    // number 1 if characters were cut to bytes.
    const std::tuple<VARIANT, HRESULT, double> cases[] = {
        {Of(VT_UI4, 0xFFFFFFFFu), S_OK, 4294967295.0},
        {Tenths(25), S_OK, 2.5},
        {OfText("-1.5e2"_name), S_OK, -150},
        {OfText("1,5"_name), E_FAIL, kUntouched},
        {OfText("nan"_name), E_FAIL, kUntouched},
        {OfText("1e999"_name), E_FAIL, kUntouched},
        {Of(VT_BSTR, notADigit.get()), E_FAIL, kUntouched},
    };
    for (int row = 0; const auto& [value, status, expected] : cases) {
        SCOPED_TRACE(row++);
        double result = kUntouched;
        EXPECT_STATUS(VariantToDouble(value, result), status);
        EXPECT_EQ(result, expected);
    }
}

void ExpectEquality(std::initializer_list<std::tuple<VARIANT, VARIANT, bool>> cases) {
    for (int row = 0; const auto& [a, b, equal] : cases) {
        SCOPED_TRACE(row++);
        // Both orders are tried, as the answer must not depend on which side a type stands.
        EXPECT_EQ(VariantsEqual(a, b), equal);
        EXPECT_EQ(VariantsEqual(b, a), equal);
    }
}

TEST(VariantUtil, ValuesAreEqualWithinATypeOrAsNumbers) {
    SHORT five = 5;
    const Bstr text("5"_name);
    // Some pairs differ only in their high bits, as 5 and 0x10005 do, and catch a comparison of
    // too few bytes. The VT_NULL rows carry different payloads, which must not count. A date does
    // not equal the same number, nor does the text "5" equal 5.
    ExpectEquality({
        {Of(VT_NULL, 1), Of(VT_NULL, 2), true},
        {Of(VT_NULL, 0), Of(VT_EMPTY, 0), false},
        {Of(VT_I2, five), Of(VT_BYREF | VT_I2, &five), true},
        {Of(VT_I2, five), Of(VT_R8, 5.0), true},
        {Of(VT_I4, -1), Of(VT_UI4, 0xFFFFFFFFu), false},
        {Of(VT_I4, 5), Of(VT_I4, 0x10005), false},
        {Of(VT_I4, 5), Of(VT_INT, 5), false},
        {Of(VT_R8, 0.0), Of(VT_R8, -0.0), true},
        {Of(VT_DATE, 5.0), Of(VT_R8, 5.0), false},
        {Of(VT_CY, 1LL), Of(VT_CY, 0x100000001LL), false},
        {Tenths(25), Of(VT_R4, 2.5f), true},
        {Tenths(25), Tenths(-25), false},
        {OfText("5"_name), Of(VT_BSTR, text.get()), true},
        {OfText("5"_name), Of(VT_I4, 5), false},
        {OfText(""_name), OfText(Name()), false},
    });
}

TEST(VariantUtil, ObjectsAreEqualByContentWhereTheyHaveItAndElseByIdentity) {
    const auto formula = New<IZOLConditionFormula, ConditionFormula>();
    const auto twin = New<IUnknown, ConditionFormula>();
    const auto different = New<IZOLConditionFormula, ConditionFormula>();
    ASSERT_OK(different->put_Text("x"_name.bstr()));
    const auto plain = New<IDispatch, ExtendedErrorInfo>();
    const auto otherPlain = New<IDispatch, ExtendedErrorInfo>();
    const VARIANT nothing = Of(VT_UNKNOWN, static_cast<IUnknown*>(nullptr));
    // The formula and its twin are separate objects with equal content, seen through different
    // interfaces. The plain objects compare by identity, so a second interface of the same object
    // is still equal. The pointer from Query stays valid because its temporary lives until the
    // whole call ends.
    ExpectEquality({
        {Of(VT_DISPATCH, formula.get()), Of(VT_UNKNOWN, twin.get()), true},
        {Of(VT_DISPATCH, formula.get()), Of(VT_DISPATCH, different.get()), false},
        {Of(VT_DISPATCH, formula.get()), Of(VT_DISPATCH, plain.get()), false},
        {Of(VT_DISPATCH, plain.get()), Of(VT_UNKNOWN, Query<IErrorInfo>(plain).get()), true},
        {Of(VT_DISPATCH, plain.get()), Of(VT_DISPATCH, otherPlain.get()), false},
        {Of(VT_DISPATCH, plain.get()), nothing, false},
        {nothing, nothing, true},
    });
}

}  // namespace
}  // namespace quorvel::test
