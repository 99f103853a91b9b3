#include <gtest/gtest.h>
#include <ole2.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr LCID kBritish = 2057;

struct Outcome {
    Outcome(const char* text) : text(text) {}
    Outcome(HRESULT status) : status(status) {}

    HRESULT status = S_OK;
    std::string text;
};

// Converts the value to the type and that to text, and clears it.
void ExpectConversion(VARIANT value, VARTYPE type, const Outcome& expected) {
    const VARTYPE before = value.vt;
    const HRESULT status = VariantChangeTypeEx(&value, &value, kBritish, 0, type);
    EXPECT_EQ(status, expected.status);
    EXPECT_EQ(value.vt, SUCCEEDED(status) ? type : before);
    if (SUCCEEDED(status)) {
        ASSERT_EQ(VariantChangeTypeEx(&value, &value, kBritish, 0, VT_BSTR), S_OK);
        EXPECT_EQ(std::string(value.bstrVal, value.bstrVal + SysStringLen(value.bstrVal)), expected.text);
    }
    VariantClear(&value);
}

VARIANT TextVariant(const std::string& text) {
    VARIANT value = {};
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(std::basic_string<OLECHAR>(text.begin(), text.end()).c_str());
    return value;
}

TEST(PlatformString, KeepsItsLengthAndEmbeddedZeros) {
    BSTR text = SysAllocStringLen(OLESTR("a\0bc"), 3);
    EXPECT_EQ(SysStringLen(text), 3u);
    EXPECT_EQ(SysStringByteLen(text), 6u);
    EXPECT_EQ(text[2], 'b');
    EXPECT_EQ(text[3], 0);
    SysFreeString(text);

    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000001), nullptr) << "the byte count must not wrap";
}

TEST(PlatformString, FitsTheBlockOfAnyStringFreedBeforeIt) {
    // Freed blocks may be kept for the next strings of about their size. The sanitizer sees one that is too small.
    for (UINT freed = 0; freed < 200; ++freed) {
        SysFreeString(SysAllocStringLen(nullptr, freed));
        for (UINT length = freed > 8 ? freed - 8 : 0; length < freed + 8; ++length) {
            const BSTR text = SysAllocStringLen(nullptr, length);
            std::fill_n(text, length, OLECHAR('x'));
            EXPECT_EQ(std::basic_string_view(text, SysStringLen(text)), std::basic_string<OLECHAR>(length, 'x'));
            EXPECT_EQ(text[length], 0);
            SysFreeString(text);
        }
    }
}

TEST(PlatformVariant, ConvertsText) {
    const struct {
        const char* text;
        VARTYPE type;
        Outcome expected;
    } cases[] = {
        {" +12 ", VT_I4, "12"},
        {"1,234", VT_I4, "1234"},
        {"(5)", VT_I4, "-5"},
        {"5-", VT_I4, "-5"},
        {"1.5e3", VT_I4, "1500"},
        {"2.5", VT_I4, "2"},
        {"-3.5", VT_I4, "-4"},
        {"-2147483648", VT_I4, "-2147483648"},
        {"2147483648", VT_I4, DISP_E_OVERFLOW},
        {"32768", VT_I2, DISP_E_OVERFLOW},
        {"&HFFFF", VT_I2, "-1"},
        {"-1", VT_UI4, DISP_E_OVERFLOW},
        {"", VT_I4, DISP_E_TYPEMISMATCH},
        {"1 2", VT_I4, DISP_E_TYPEMISMATCH},
        {"12abc", VT_I4, DISP_E_TYPEMISMATCH},
        {".", VT_R8, DISP_E_TYPEMISMATCH},
        {"-.25", VT_R8, "-0.25"},
        {"1e400", VT_R8, DISP_E_OVERFLOW},
        {"1e39", VT_R4, DISP_E_OVERFLOW},
        {"TRUE", VT_BOOL, "-1"},
        {"false", VT_BOOL, "0"},
        {"0.1", VT_BOOL, "-1"},
        {"yes", VT_BOOL, DISP_E_TYPEMISMATCH},
        {"-12.3400", VT_CY, "-12.34"},
        {"0.00126", VT_CY, "0.0013"},
        {"1e15", VT_CY, DISP_E_OVERFLOW},
        {"79228162514264337593543950335", VT_DECIMAL, "79228162514264337593543950335"},
        {"79228162514264337593543950336", VT_DECIMAL, DISP_E_OVERFLOW},
        {"-0.0000000000000000000000000001", VT_DECIMAL, "-0.0000000000000000000000000001"},
        {"2009-3-13 2:27:50", VT_DATE, "13/03/2009 02:27:50"},
        {"1/2/2009", VT_DATE, "01/02/2009"},
        {"March 13, 2009 2:05 PM", VT_DATE, "13/03/2009 14:05:00"},
        {"14:00", VT_DATE, "14:00:00"},
        {"30/02/2009", VT_DATE, DISP_E_TYPEMISMATCH},
        {"anything", VT_DISPATCH, DISP_E_TYPEMISMATCH},
    };
    for (const auto& [text, type, expected] : cases) {
        SCOPED_TRACE(testing::Message() << '"' << text << "\" to type " << type);
        ExpectConversion(TextVariant(text), type, expected);
    }
}

TEST(PlatformVariant, ConvertsDoubles) {
    const struct {
        double number;
        VARTYPE type;
        Outcome expected;
    } cases[] = {
        {1.0 / 3, VT_BSTR, "0.333333333333333"},
        {0.1 + 0.2, VT_BSTR, "0.3"},
        {1e15, VT_BSTR, "1E+15"},
        {-1.5e-20, VT_BSTR, "-1.5E-20"},
        {-0.0, VT_BSTR, "0"},
        {1.0 / 3, VT_R4, "0.3333333"},
        {0.5, VT_I4, "0"},
        {1.5, VT_I4, "2"},
        {-2.5, VT_I2, "-2"},
        {2147483647.5, VT_I4, DISP_E_OVERFLOW},
        {HUGE_VAL, VT_I4, DISP_E_OVERFLOW},
        {8.25, VT_CY, "8.25"},
        {-0.125, VT_DECIMAL, "-0.125"},
    };
    for (const auto& [number, type, expected] : cases) {
        SCOPED_TRACE(testing::Message() << number << " to type " << type);
        VARIANT value = {};
        value.vt = VT_R8;
        value.dblVal = number;
        ExpectConversion(value, type, expected);
    }
}

TEST(PlatformVariant, EmptyIsZeroAndNullIsNothing) {
    VARIANT value = {};
    ExpectConversion(value, VT_I4, "0");
    ExpectConversion(value, VT_BSTR, "");
    value.vt = VT_NULL;
    ExpectConversion(value, VT_I4, DISP_E_TYPEMISMATCH);
    ExpectConversion(value, VT_BSTR, DISP_E_TYPEMISMATCH);

    value = TextVariant("text");
    EXPECT_EQ(VariantChangeTypeEx(&value, &value, kBritish, 0, VT_NULL), S_OK);
    EXPECT_EQ(value.vt, VT_NULL);
}

TEST(PlatformVariant, FollowsReferencesWithoutOwningThem) {
    VARIANT text = TextVariant("42"), inner = {}, outer = {}, copy = {};
    inner.vt = VT_BYREF | VT_BSTR;
    inner.pbstrVal = &text.bstrVal;
    outer.vt = VT_BYREF | VT_VARIANT;
    outer.pvarVal = &inner;

    ASSERT_EQ(VariantCopyInd(&copy, &outer), S_OK);
    ASSERT_EQ(copy.vt, VT_BSTR);
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    ExpectConversion(copy, VT_I4, "42");
    ExpectConversion(inner, VT_I4, "42");
    ExpectConversion(text, VT_I4, "42");

    outer.pvarVal = &outer;
    VariantInit(&copy);
    EXPECT_EQ(VariantCopyInd(&copy, &outer), E_INVALIDARG);
}

TEST(PlatformDate, SplitsAndJoinsCalendarFields) {
    const struct {
        DATE date;
        SYSTEMTIME time;
    } cases[] = {
        {0, {1899, 12, 6, 30, 0, 0, 0, 0}},
        {-1.25, {1899, 12, 5, 29, 6, 0, 0, 0}},
        {36585.75, {2000, 2, 2, 29, 18, 0, 0, 0}},
        {39885 + 8870.0 / 86400, {2009, 3, 5, 13, 2, 27, 50, 0}},
    };
    for (auto [date, time] : cases) {
        SYSTEMTIME split = {};
        DATE joined = 1;
        EXPECT_TRUE(VariantTimeToSystemTime(date, &split));
        EXPECT_EQ(memcmp(&split, &time, sizeof time), 0) << date;
        EXPECT_TRUE(SystemTimeToVariantTime(&time, &joined));
        EXPECT_NEAR(joined, date, 1e-9);
    }

    SYSTEMTIME time = {};
    ASSERT_TRUE(VariantTimeToSystemTime(36525.9999999, &time));
    EXPECT_EQ(time.wYear, 2000) << "rounding to the second carries into the year";
    EXPECT_FALSE(VariantTimeToSystemTime(3e6, &time));
    time = {2009, 13, 0, 1, 0, 0, 0, 0};
    DATE date = 0;
    EXPECT_FALSE(SystemTimeToVariantTime(&time, &date));
}

}  // namespace
