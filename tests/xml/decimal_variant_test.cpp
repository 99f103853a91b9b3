// A decimal variant keeps its scale on every road, and both targets write it alike. A report's timestamp carries it.
#include <ostream>

#include "tests/support/support.h"

namespace quorvel::test {
namespace {

struct Decimal {
    BYTE sign = 0;
    BYTE scale = 0;
    ULONG high = 0;
    ULONGLONG low = 0;

    bool operator==(const Decimal&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Decimal& value) {
    return out << (value.sign ? "-" : "+") << value.high << ":" << value.low << " scale " << int{value.scale};
}

constexpr BYTE kMinus = DECIMAL_NEG;
constexpr ULONG kAllHigh = 0xFFFFFFFF;
constexpr ULONGLONG kAllLow = ~ULONGLONG{0};

Variant VariantOf(const Decimal& value) {
    Variant variant;
    VARIANT& raw = *variant.put();
    raw.decVal.sign = value.sign;
    raw.decVal.scale = value.scale;
    raw.decVal.Hi32 = value.high;
    raw.decVal.Lo64 = value.low;
    raw.vt = VT_DECIMAL;
    return variant;
}

// Each field, so that a message shows what differs. Another type is no decimal at all.
Decimal DecimalOf(const VARIANT& variant) {
    if (variant.vt != VT_DECIMAL) return {.sign = 0xFF};
    return {variant.decVal.sign, variant.decVal.scale, variant.decVal.Hi32, variant.decVal.Lo64};
}

ComPtr<IZOLReportDocument> DocumentWith(const Decimal& timestamp) {
    const auto document = New<IZOLReportDocument, ReportDocument>();
    Put(document, &IZOLDocument::put_Timestamp, VariantOf(timestamp));
    return document;
}

std::string DocumentWithText(const std::string& timestamp) {
    return Xml("ReportDocument", "<Timestamp VariantType=\"Decimal\">" + timestamp + "</Timestamp>");
}

TEST(DecimalVariant, IsWrittenWithEveryDigitOfItsScaleAndComesBackWhole) {
    const std::pair<Decimal, const char*> cases[] = {
        {{0, 2, 0, 150}, "1.50"},
        {{kMinus, 2, 0, 150}, "-1.50"},
        {{0, 2, 0, 0}, "0.00"},
        {{kMinus, 2, 0, 0}, "-0.00"},
        {{0, 0, 0, 0}, "0"},
        {{kMinus, 0, 0, 42}, "-42"},
        {{0, 28, 0, 1}, "0.0000000000000000000000000001"},
        {{0, 0, kAllHigh, kAllLow}, "79228162514264337593543950335"},
        {{kMinus, 28, kAllHigh, kAllLow}, "-7.9228162514264337593543950335"},
    };
    for (const auto& [value, text] : cases) {
        const auto document = DocumentWith(value);
        EXPECT_EQ(ElementText(SaveDom(document), "Timestamp"), text);
        EXPECT_EQ(ElementText(SaveWriter(document), "Timestamp"), text);
        for (const auto& [route, loaded] : RoundTrips(document)) {
            EXPECT_EQ(DecimalOf(Get(loaded, &IZOLDocument::get_Timestamp).get()), value) << route;
        }
    }
}

TEST(DecimalVariant, ReadsTextWithOrWithoutTrailingZerosAndRoundsPast28Decimals) {
    const std::pair<const char*, Decimal> cases[] = {
        {"1.5", {0, 1, 0, 15}},
        {"1.50", {0, 2, 0, 150}},
        {"-0.00", {kMinus, 2, 0, 0}},
        {"-12", {kMinus, 0, 0, 12}},
        {"0.0000000000000000000000000001", {0, 28, 0, 1}},
        {"79228162514264337593543950335", {0, 0, kAllHigh, kAllLow}},
        {"1.5E1", {0, 0, 0, 15}},
        {"0.00000000000000000000000000015", {0, 28, 0, 2}},
        {"1E-40", {0, 28, 0, 0}},
    };
    for (const auto& [text, value] : cases) {
        const std::string xml = DocumentWithText(text);
        for (const auto& loaded : {LoadDom<IZOLDocument>(xml), LoadEvents<IZOLDocument>(xml)}) {
            EXPECT_EQ(DecimalOf(Get(loaded, &IZOLDocument::get_Timestamp).get()), value) << text;
        }
    }
}

TEST(DecimalVariant, TextThatIsNoDecimalFailsTheLoad) {
    const std::pair<const char*, HRESULT> cases[] = {
        {"79228162514264337593543950336", DISP_E_OVERFLOW},
        {"1E29", DISP_E_OVERFLOW},
        {"1.5x", DISP_E_TYPEMISMATCH},
        {"1.5.0", DISP_E_TYPEMISMATCH},
    };
    for (const auto& [text, status] : cases) {
        EXPECT_STATUS(TryLoadDom(DocumentWithText(text)), status) << text;
        EXPECT_STATUS(TryLoadEvents(DocumentWithText(text)), status) << text;
    }
}

TEST(DecimalVariant, ThatNoConversionAcceptsFailsTheSave) {
    for (const Decimal& value : {Decimal{0, 29, 0, 1}, Decimal{1, 0, 0, 1}}) {
        const auto document = DocumentWith(value);
        for (const auto save : {host::SaveWithDom, host::SaveWithWriter}) {
            try {
                ADD_FAILURE() << value << " was saved as " << save(document.get(), {});
            } catch (const host::XmlError& error) {
                EXPECT_STATUS(error.status, E_INVALIDARG) << value;
            }
        }
    }
}

}  // namespace
}  // namespace quorvel::test
