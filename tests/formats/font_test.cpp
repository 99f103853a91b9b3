/*
 * Checks the font and font color objects: the defaults they start with, the rules that tie
 * boldness to weight, the form in which a size is saved, and what a late-bound caller gets. Puts,
 * loads and clones are tested against each other, because a put adjusts the partner of the value
 * while a load stores both as they come. The test for Japan changes the environment and runs in a
 * process of its own, since the language is looked up only once per process.
 */
#include <cstdlib>

#include "tests/support/support.h"

namespace quorvel::test {
namespace {

using BoldAndWeight = std::pair<bool, int>;

// Any flag other than VARIANT_FALSE counts as bold, whatever its bits.
BoldAndWeight BoldAndWeightOf(const AnyObject& font) {
    return {Get(font, &IZOLFont::get_Bold) != VARIANT_FALSE, Get(font, &IZOLFont::get_Weight)};
}

// Returns the status instead of requiring success, so that refusals can be tested.
HRESULT GetLateBound(IDispatch& object, DISPID id, Variant& result) {
    DISPPARAMS none{};
    return object.Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, result.put(), nullptr, nullptr);
}

TEST(Font, HasTheDefaultGuiFaceOutsideJapan) {
    if (PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE) GTEST_SKIP() << "the user's language is Japanese";
    LOGFONTW gui{};
    ASSERT_NE(GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui), 0);
    const auto font = New<IZOLFont, Font>();
    EXPECT_EQ(Get(font, &IZOLFont::get_Name), ToUtf8(gui.lfFaceName));
    EXPECT_EQ(Get(font, &IZOLFont::get_Charset), 1);
}

#ifndef _WIN32
// The language is looked up once, so this needs a new process. Only on Linux can a process choose it.
TEST(Font, HasAJapaneseFaceInJapan) {
    // The threadsafe style runs the test program anew for the child, which then looks up its
    // language under the changed LC_ALL. A plain fork would inherit a language that an earlier
    // test had already looked up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto isJapanese = [] {
        const auto font = New<IZOLFont, Font>();
        return Get(font, &IZOLFont::get_Name) == "ＭＳ Ｐゴシック" && Get(font, &IZOLFont::get_Charset) == 128;
    };
    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string usual = getenv("LC_ALL") ? getenv("LC_ALL") : "";
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EXIT(std::_Exit(isJapanese() ? 0 : 1), testing::ExitedWithCode(0), "");
    // If LC_ALL was not set before, it is now empty, which locale lookup treats as not set.
    setenv("LC_ALL", usual.c_str(), 1);
}
#endif

TEST(Font, APutKeepsBoldAndWeightInStep) {
    // 700 is where bold begins. Making a font bold raises a lower weight to 700 and keeps a higher
    // one, so 699 becomes 700 and 800 stays. Making it plain lowers 700 and above to 400 and keeps
    // anything less, even -1.
    const struct {
        SHORT weight;
        bool isBold;
        int whenMadeBold, whenMadePlain;
    } kCases[] = {{-1, false, 700, -1}, {699, false, 700, 699}, {700, true, 700, 400}, {800, true, 800, 400}};
    const auto font = New<IZOLFont, Font>();
    for (const auto& each : kCases) {
        for (bool bold : {true, false}) {
            // Put again in each round, since the put of Bold before it may have changed the
            // weight.
            Put(font, &IZOLFont::put_Weight, each.weight);
            EXPECT_EQ(BoldAndWeightOf(font), BoldAndWeight(each.isBold, each.weight));
            Put(font, &IZOLFont::put_Bold, bold);
            EXPECT_EQ(BoldAndWeightOf(font), BoldAndWeight(bold, bold ? each.whenMadeBold : each.whenMadePlain));
        }
    }
}

// The loaded pair, bold with a weight of 400, is one that no put would leave behind. In the clone
// the weight decides, and as 400 is below 700 the clone is plain and no longer equals its source.
TEST(Font, ALoadTakesBoldAndWeightAsTheyAreAndInACloneTheWeightWins) {
    const std::string xml = Xml("Font", "<Bold>true</Bold><Weight>400</Weight>");
    for (const auto& font : {LoadDom<IZOLFont>(xml), LoadEvents<IZOLFont>(xml)}) {
        EXPECT_EQ(BoldAndWeightOf(font), BoldAndWeight(true, 400));
        EXPECT_EQ(BoldAndWeightOf(Clone(font)), BoldAndWeight(false, 400));
        EXPECT_FALSE(AreEqual(font, Clone(font)));
    }
}

TEST(Font, SendsItsSizeAsTwoSignedHalves) {
    CY size;
    // The low half is 0xFFFFFFFD, which is -3 as a signed number, and the high half is 2.
    size.int64 = 0x2'FFFF'FFFD;
    const auto font = New<IZOLFont, Font>();
    Put(font, &IZOLFont::put_Size, size);
    for (const std::string& xml : {SaveDom(font), SaveWriter(font)}) {
        EXPECT_EQ(ElementText(xml, "Size.Low"), "-3");
        EXPECT_EQ(ElementText(xml, "Size.High"), "2");
    }
    // The low half must be joined without its sign. Simply adding -3 to 2 shifted up by 32 bits
    // would give 0x1FFFFFFFD, with one lost from the high half.
    const std::string xml = Xml("Font", "<Size.High>2</Size.High><Size.Low>-3</Size.Low>");
    EXPECT_EQ(Get(LoadDom<IZOLFont>(xml), &IZOLFont::get_Size).int64, size.int64);
    EXPECT_EQ(Get(LoadEvents<IZOLFont>(xml), &IZOLFont::get_Size).int64, size.int64);
}

TEST(Font, LooksLikeAPlatformFontLateBound) {
    const auto font = New<IZOLFont, Font>();
    const auto late = As<IFontDisp>(font);
    EXPECT_EQ(static_cast<IDispatch*>(late.get()), font.get());

    EXPECT_EQ(Get(late, &IDispatch::GetTypeInfoCount), 1u);
    const auto type = Get(late, &IDispatch::GetTypeInfo, 0, 0);
    Bstr typeName;
    ASSERT_OK(type->GetDocumentation(MEMBERID_NIL, typeName.put(), nullptr, nullptr, nullptr));
    EXPECT_EQ(typeName, "Font");

    DISPID id;
    const Bstr name(OLESTR("Clone"));
    LPOLESTR names[] = {name.get()};
    // The type information describes a font without the methods of the library's own objects, so
    // Clone is not found by name.
    EXPECT_STATUS(late->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME);

    Variant result;
    // These ids are turned away with E_NOTIMPL. 100, between the filtered 99 and 101, gets through
    // and fails as an unknown member instead.
    for (DISPID filtered : {-4, 1, 9, 99, 101, 1001, 1004}) {
        EXPECT_STATUS(GetLateBound(*late, filtered, result), E_NOTIMPL) << filtered;
    }
    EXPECT_STATUS(GetLateBound(*late, 100, result), DISP_E_MEMBERNOTFOUND);
}

// Creating the color also creates its font, so the missing font class makes the whole creation
// fail.
TEST(FontColor, IsNotMadeWithoutItsFont) {
    const Unregistered missing(__uuidof(Font));
    ComPtr<IZOLFontColor> color;
    EXPECT_STATUS(CreateInstance(__uuidof(FontColor), color), REGDB_E_CLASSNOTREG);
}

// The getter does not make a new font in place of the one taken away, and neither does a clone. A
// color without a font also differs from a new one, which has its font.
TEST(FontColor, StaysWithoutAFontOnceItIsTakenAway) {
    const auto color = New<IZOLFontColor, FontColor>();
    Put(color, &IZOLFontColor::put_Font, nullptr);
    EXPECT_FALSE(Get(color, &IZOLFontColor::get_Font));
    EXPECT_FALSE(Get(Clone(color), &IZOLFontColor::get_Font));
    EXPECT_FALSE(AreEqual(color, New<IZOLFontColor, FontColor>()));
}

}  // namespace
}  // namespace quorvel::test
