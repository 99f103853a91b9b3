/*
 * Checks the conversion between values and their XML text in both directions, mostly by reading a
 * text and requiring the written value to give the same text again. An element name picks the
 * variant type, which then decides how the text is read. Failing conversions run inside Guard,
 * whose HRESULT shows which error was raised.
 */
#include "xml/value_text.h"

#include <limits>

#include "tests/support/assertions.h"

namespace quorvel::xml {
namespace {

HRESULT TryRead(const char* text, VARTYPE type) {
    return Guard([&] { TextToVariant(FromUtf8(text), type); });
}

TEST(ValueText, DoublesKeepEveryBit) {
    // The texts are the shortest that read back to the same double: 0.1 needs one digit, while 0.1
    // + 0.2 needs seventeen to stay distinct from 0.3.
    const std::pair<double, const char*> cases[] = {{0.1, "0.1"},
                                                    {-2.5, "-2.5"},
                                                    {100000, "100000"},
                                                    {1e20, "1E+20"},
                                                    {1e-7, "1E-07"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {std::numeric_limits<double>::max(), "1.7976931348623157E+308"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DoubleToText(value), text);
        EXPECT_EQ(TextToDouble(FromUtf8(text)), value);
    }
    EXPECT_STATUS(Guard([] { DoubleToText(std::numeric_limits<double>::quiet_NaN()); }), DISP_E_OVERFLOW);
}

TEST(ValueText, NumbersThatAreNotPlainFollowThePlatform) {
    EXPECT_EQ(TextToLong({}), 0);
    EXPECT_EQ(TextToLong(OLESTR(" +1,234 ")), 1234);
    // Halves round to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(TextToLong(OLESTR("2.5")), 2);
    EXPECT_STATUS(Guard([] { TextToLong(OLESTR("2147483648")); }), DISP_E_OVERFLOW);
    EXPECT_STATUS(Guard([] { TextToShort(OLESTR("32768")); }), DISP_E_OVERFLOW);
    EXPECT_STATUS(TryRead("12x", VT_I4), DISP_E_TYPEMISMATCH);
    EXPECT_STATUS(TryRead("nan", VT_R8), DISP_E_TYPEMISMATCH);
    EXPECT_STATUS(TryRead("1E999", VT_R8), DISP_E_OVERFLOW);
}

TEST(ValueText, VariantsComeBackWithTheirTypeAndValue) {
    // Each text must be exactly what the writer produces, hence the unpadded months and hours.
    // Names differ by case: "integer" is signed, "Integer" unsigned.
    const std::tuple<Name, const char*, VARTYPE> cases[] = {
        {"integer"_name, "-2147483648", VT_I4},
        {"Integer"_name, "4294967295", VT_UI4},
        {"Boolean"_name, "-1", VT_BOOL},
        {"Currency"_name, "922337203685477.5807", VT_CY},
        {"Currency"_name, "-0.05", VT_CY},
        {"Decimal"_name, "1234567890123456789.012345678", VT_DECIMAL},
        {"DateTime"_name, "2009-3-13T2:27:50.0", VT_DATE},
        {"DateTime"_name, "1600-2-29T23:59:59.0", VT_DATE},
        {"Nothing"_name, "", VT_EMPTY},
        {Name(), "", VT_NULL}};
    for (const auto& [name, text, type] : cases) {
        const Variant value = TextToVariant(FromUtf8(text), VariantTypeOfElement(name.bstr(), nullptr));
        EXPECT_EQ(value.type(), type) << text;
        EXPECT_EQ(VariantToText(value.get()), text);
    }
    // Padded fields are read too. Day 0 is 1899-12-30, so 2000-01-01 is day 36526 and noon adds
    // .5.
    EXPECT_EQ(TextToVariant(OLESTR("2000-01-01T12:00:00"), VT_DATE).get().date, 36526.5);
    EXPECT_STATUS(Guard([] { VariantTypeOfElement("Blob"_name.bstr(), nullptr); }), E_UNEXPECTED);
    EXPECT_STATUS(Guard([] { VarTypeToTypeName(VT_I8); }), E_UNEXPECTED);
}

TEST(ValueText, BadDatesFail) {
    // 2009 has no 29 February, and month 257 would pass as 1 if it were cut to eight bits.
    for (const char* text : {"", "soon", "2009-3-13", "2009-2-29T0:0:0.0", "2009-257-1T0:0:0.0", "2009-3-13T24:0:0.0",
                             "99-1-1T0:0:0.0", "10000-1-1T0:0:0.0", "2009-3-13T2:27:50.0x"}) {
        EXPECT_STATUS(TryRead(text, VT_DATE), DISP_E_TYPEMISMATCH) << text;
    }
    VARIANT farOff{};
    farOff.vt = VT_DATE;
    farOff.date = 1e9;
    EXPECT_STATUS(Guard([&] { VariantToText(farOff); }), E_INVALIDARG);
}

}  // namespace
}  // namespace quorvel::xml
