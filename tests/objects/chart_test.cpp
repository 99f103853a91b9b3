/*
 * Checks chart objects, their definitions, styles and text options: their interfaces and defaults,
 * the arithmetic behind the section code, the tie between a style's type and subtype, and the way
 * a style passes its texts on. Most tests start from a new chart or style, change it through its
 * interfaces and read back the effect or the saved form. Where the calls themselves matter, a Spy
 * takes the place of a child or a target and records them in order.
 */
#include "tests/every_class/classes.h"
#include "tests/objects/report_object_facts.h"
#include "tests/support/creation_error.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

using Chart = IZOLChartObject;
using Style = IZOLChartStyleInternal;

// Puts the code in whole, so a test can start from any combination of area, group and remaining
// digits.
ComPtr<Chart> NewChart(LONG sectionCode = 0) {
    auto chart = New<Chart, ChartObject>();
    Put(chart, &Chart::put_SectionCode, sectionCode);
    return chart;
}

ComPtr<Style> NewStyle() { return New<Style, ChartStyle>(); }

TEST(Charts, HaveTheirInterfacesElementsAndDefaults) {
    // A Child expects an object of the named class where the other defaults expect a plain value.
    const Child font{"FontColor"};
    ExpectFacts({
        {"ChartObject", "IZOLChartObject IZOLReportObject IDispatch Persistence IMarshal IZOLObject",
         kReportObjectElements + " ChartDefinition ChartStyle",
         kReportObjectDefaults + Defaults{{"Kind", 7},
                                          {"Width", 5760},
                                          {"Height", 2880},
                                          {"ChartDefinition", Child{"ChartDefinition"}},
                                          {"ChartStyle", Child{"ChartStyle"}}}},
        {"ChartDefinition",
         "IZOLChartDefinition IDispatch Persistence IMarshal IZOLObject",
         "ChartType ConditionFields DataFields",
         {{"ConditionFields", Child{"Fields"}}, {"DataFields", Child{"Fields"}}}},
        {"ChartTextOptions",
         "IZOLChartTextOptions IDispatch Persistence IMarshal IZOLObject",
         "Title Subtitle Footnote TitleFont SubtitleFont FootnoteFont",
         {{"TitleFont", font}, {"SubtitleFont", font}, {"FootnoteFont", font}}},
        {"ChartStyle",
         "IZOLChartStyle IZOLChartStyleInternal IDispatch Persistence IMarshal IZOLObject",
         "Type Subtype TextOptions TextDefaultOption SeriesTitle GroupsTitle AxisXTitle AxisYTitle AxisZTitle "
         "GroupTitleFont DataTitleFont LegendFont GroupLabelFont DataLabelFont ChartColor ShowLegend LegendPosition "
         "IsVerticalBar BarSize PieSize SliceDetachment MarkerSize MarkerShape GroupAxisXGridLine SeriesAxisGridLine "
         "AxisYGridLine AxisY2GridLine YMinValue YMaxValue Y2MinValue Y2MaxValue SeriesMinValue SeriesMaxValue "
         "YNumberFormat Y2NumberFormat SeriesNumberFormat YAutoRange Y2AutoRange SeriesAutoRange YAutoScale "
         "Y2AutoScale SeriesAutoScale YDivisionMethod Y2DivisionMethod SeriesDivisionMethod YManualDivision "
         "Y2ManualDivision SeriesManualDivision ChartDataPoint DataValueNumberFormat ViewingAngle LegendLayout "
         "Template",
         {{"TextOptions", Child{"ChartTextOptions"}},
          {"GroupTitleFont", font},
          {"DataTitleFont", font},
          {"LegendFont", font},
          {"GroupLabelFont", font},
          {"DataLabelFont", font},
          {"ShowLegend", true},
          {"IsVerticalBar", true},
          {"BarSize", 3},
          {"PieSize", 16},
          {"MarkerShape", 1},
          {"AxisYGridLine", 2},
          {"AxisY2GridLine", 2},
          {"YAutoRange", true},
          {"Y2AutoRange", true},
          {"SeriesAutoRange", true},
          {"YManualDivision", 1},
          {"Y2ManualDivision", 1},
          {"SeriesManualDivision", 1},
          {"ViewingAngle", 1}}},
    });

    // The tests over every class must see the hidden interface: its 58 properties, TextOptions and ClassName.
    EXPECT_EQ(ClassOfObject(NewStyle()).properties.size(), 60u);
}

// Uses a new parent for each getter, so the child still has to be made when it is asked for.
TEST(Charts, NameAChildThatCannotBeMade) {
    EXPECT_EQ(NameInCreationError<ChartDefinition>(NewChart(), &Chart::get_ChartDefinition), "ChartDefinition");
    EXPECT_EQ(NameInCreationError<ChartStyle>(NewChart(), &Chart::get_ChartStyle), "ChartStyle");
    EXPECT_EQ(NameInCreationError<FontColor>(NewStyle(), &Style::get_LegendFont), "FontColor");
    EXPECT_EQ(NameInCreationError<Fields>(New<IUnknown, ChartDefinition>(), &IZOLChartDefinition::get_DataFields),
              "Fields");
}

TEST(ChartObject, PacksAreaAndGroupIntoTheSectionCode) {
    // The area is the code divided by 1000 and the group is the code modulo 25. So 3055 holds area
    // 3 and group 5, with 50 in between that belongs to neither.
    const auto chart = NewChart(3055);
    // A group of 27 is reduced to 27 % 25 = 2 and replaces only the 5: 3050 + 2 = 3052.
    Put(chart, &Chart::put_ChartGroupIndex, 27);
    EXPECT_EQ(Get(chart, &Chart::get_SectionCode), 3052);
    // Replaces the thousands and keeps the other digits: 6 * 1000 + 52 = 6052.
    Put(chart, &Chart::put_ChartReportArea, 6);
    EXPECT_EQ(Get(chart, &Chart::get_SectionCode), 6052);
    EXPECT_EQ(Get(chart, &Chart::get_ChartReportArea), 6);
    EXPECT_EQ(Get(chart, &Chart::get_ChartGroupIndex), 2);

    // Both operations round towards zero, so a negative code gives a negative area and group:
    // -3055 / 1000 = -3 and -3055 % 25 = -5.
    EXPECT_EQ(Get(NewChart(-3055), &Chart::get_ChartReportArea), static_cast<VqAreaSectionKindEnum>(-3));
    EXPECT_EQ(Get(NewChart(-3055), &Chart::get_ChartGroupIndex), -5);
}

TEST(ChartObject, RefusesAPlaceThatTheSectionCodeCannotHold) {
    // The last three digits decide what fits into 32 bits. With 648, area 2147483 would give
    // 2147483648, one more than the largest LONG. Area -2147485 would give -2147484352, which is
    // below the smallest.
    const auto chart = NewChart(2648);
    EXPECT_STATUS(chart->put_ChartGroupIndex(-1), E_INVALIDARG);
    EXPECT_STATUS(Try(chart, &Chart::put_ChartReportArea, 2147483), E_INVALIDARG);
    EXPECT_STATUS(Try(chart, &Chart::put_ChartReportArea, -2147485), E_INVALIDARG);
    // A refused put leaves the code as it was.
    EXPECT_EQ(Get(chart, &Chart::get_SectionCode), 2648);

    // With 647 the same area just fits, because the code becomes 2147483647. Its group is 22, so a
    // group of 23 would go one past the limit.
    const auto last = NewChart(647);
    EXPECT_OK(Try(last, &Chart::put_ChartReportArea, 2147483));
    EXPECT_STATUS(last->put_ChartGroupIndex(23), E_INVALIDARG);
    EXPECT_EQ(Get(last, &Chart::get_SectionCode), 2147483647);
}

TEST(ChartObject, CopiesAnAbsentDefinitionAsAbsentOrElseAsTheDefault) {
    const auto source = NewChart(), own = NewChart(), behindForeign = NewChart();
    for (const auto& target : {own, behindForeign}) {
        // Gives both targets a definition of their own, so a copy that passed over the source's
        // absent one would leave it behind and fail the comparisons.
        Put(Get(target, &Chart::get_ChartDefinition), &IZOLChartDefinition::put_ChartType, vqChartTypeOLAP);
    }
    CopyTo(source, own);
    // Behind the spy the target is reached through its interface only, so it is checked with
    // AreEqual and not by its saved form.
    CopyTo(source, Spy<Chart>(behindForeign).get());
    EXPECT_EQ(SaveDom(own), SaveDom(NewChart()));
    EXPECT_EQ(SaveDom(Clone(source)), SaveDom(NewChart()));
    EXPECT_TRUE(AreEqual(behindForeign, source));

    // A plain report object has no chart interface. The copy reports that as an error, while the
    // comparison just answers false.
    const auto generic = New<IZOLReportObject, ReportObject>();
    EXPECT_STATUS(source->CopyTo(generic.get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(source, generic));
}

TEST(ChartStyle, ANewTypeBringsTheSubtypeIntoItsRange) {
    // In these cases a type t takes the subtypes from t * 10 to t * 10 + 9. A subtype already in
    // that range stays, so 19 is kept for type 1, and any other becomes the first one, so 20 turns
    // into 10. Type 100 turns 1005 into 1000. A put of the same type, or of 11, 50 or -1, leaves
    // the subtype alone.
    const struct {
        LONG from, subtype, to, expected;
    } cases[] = {{0, 0, 3, 30},   {3, 35, 4, 40},  {0, 10, 1, 10},       {0, 19, 1, 19},  {0, 20, 1, 10},
                 {1, 9, 0, 9},    {1, -1, 0, 0},   {0, 109, 10, 109},    {0, 0, 10, 100}, {3, 77, 3, 77},
                 {3, 33, 50, 33}, {3, 33, 11, 33}, {3, 1005, 100, 1000}, {3, 33, -1, 33}};
    for (const auto& [from, subtype, to, expected] : cases) {
        const auto style = NewStyle();
        Put(style, &Style::put_Type, from);
        // Follows the first type, because a put of the type could move the subtype.
        Put(style, &Style::put_Subtype, subtype);
        Put(style, &IZOLChartStyle::put_Type, to);
        EXPECT_EQ(Get(style, &Style::get_Subtype), expected) << from << ", " << subtype << " to " << to;
    }
}

TEST(ChartStyle, OnlyAPutOfAnotherTypeDropsTheTemplate) {
    const auto style = NewStyle();
    Put(style, &Style::put_Template, New<IZOLStorage, Storage>());
    // A new style has this type already, so the put changes nothing and the template stays.
    Put(style, &Style::put_Type, vqChartStyleTypeBar);
    LoadEvents(Xml("ChartStyle", "<Type>Pie</Type>"), style);
    EXPECT_TRUE(Get(style, &Style::get_Template));
    // The load made the style a pie without moving the subtype into the range of that type, so it
    // doesn't have the side effects of a put.
    EXPECT_EQ(Get(style, &Style::get_Subtype), 0);
    Put(style, &Style::put_Type, vqChartStyleTypeLine);
    EXPECT_FALSE(Get(style, &Style::get_Template));
}

TEST(ChartStyle, MakesEachFontWithItsOwnDefaults) {
    const struct {
        decltype(&Style::get_TitleFont) getter;
        LONG points;
        bool bold = false, italic = false;
    } cases[] = {{&Style::get_TitleFont, 14, true},         {&Style::get_SubtitleFont, 10},
                 {&Style::get_FootnoteFont, 8, true, true}, {&Style::get_GroupTitleFont, 8, true},
                 {&Style::get_DataTitleFont, 8, true},      {&Style::get_LegendFont, 7},
                 {&Style::get_GroupLabelFont, 7},           {&Style::get_DataLabelFont, 7}};
    // Each round makes a new style, so the font comes straight from the getter under test.
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto font = Get(Get(NewStyle(), each.getter), &IZOLFontColor::get_Font);
        // The size is a CY, which counts in ten-thousandths, so 14 points read as 140000.
        EXPECT_EQ(Get(font, &IZOLFont::get_Size).int64, each.points * 10000);
        EXPECT_EQ(Get(font, &IZOLFont::get_Bold) != 0, each.bold);
        EXPECT_EQ(Get(font, &IZOLFont::get_Italic) != 0, each.italic);
    }
}

TEST(ChartStyle, ForwardsItsTextsAndTheirFontsToTheTextOptions) {
    const auto style = NewStyle();
    const Spy<IZOLChartTextOptions> options(New<IUnknown, ChartTextOptions>());
    Put(style, &IZOLChartStyle::put_TextOptions, options.get());
    Names expected;
    for (std::string name : {"Title", "Subtitle", "Footnote", "TitleFont", "SubtitleFont", "FootnoteFont"}) {
        const Property& property = ClassOfObject(style).PropertyNamed(name);
        // Reads the property and puts the same value back, so each name should log one get and
        // then one put.
        property.Put(style, property.Get(style));
        expected.insert(expected.end(), {"get_" + name, "put_" + name});
    }
    // The lists must match exactly, so the style may make no other call on its options, not even
    // when it receives them.
    EXPECT_EQ(options.calls(), expected);

    Put(style, &Style::put_Title, "Sales");
    EXPECT_EQ(Get(options.get(), &IZOLChartTextOptions::get_Title), "Sales");
}

TEST(ChartStyle, HandsOutAnEmptyTextAsNull) {
    const auto style = NewStyle();
    for (const Property& property : ClassOfObject(style).properties) {
        // Takes in each text property that can be written, so a new one is tested without a change
        // here.
        if (property.type().type != VT_BSTR || !property.putter) continue;
        property.Put(style, Variant(BstrFromUtf8("")));
        // Looks at the raw pointer, because a comparison of texts treats a null BSTR and an empty
        // one alike.
        EXPECT_EQ(property.Get(style).get().bstrVal, nullptr) << property.path;
    }
}

TEST(ChartStyle, RegainsItsTextOptionsAfterASaveALoadOrAnEndEvent) {
    // While the class is unregistered, the style has to make its text options without looking the
    // class up through COM.
    const Unregistered notNeeded(__uuidof(ChartTextOptions));
    const auto style = NewStyle();
    const std::function<void()> steps[] = {
        [&] { SaveDom(style); },
        [&] { LoadDom(Xml("ChartStyle", "<TextOptions xsi:type='VelloraReports.Border'/>"), style); },
        [&] { EXPECT_STATUS(As<IVQSAXEventHandler>(style)->OnEndElement(OLESTR("Other")), S_FALSE); },
    };
    for (const auto& step : steps) {
        // Each round takes the options away first. The texts and fonts that are forwarded to them
        // then fail with E_POINTER until the step has run.
        Put(style, &IZOLChartStyle::put_TextOptions, nullptr);
        Bstr title;
        EXPECT_STATUS(style->get_Title(title.put()), E_POINTER);
        EXPECT_STATUS(style->put_TitleFont(nullptr), E_POINTER);
        step();
        EXPECT_OK(style->get_Title(title.put()));
    }
}

TEST(ChartStyle, NeedsTheHiddenInterfaceOfTheOtherStyleAfterTheTextOptions) {
    const auto style = As<IZOLChartStyle>(NewStyle());
    const Spy<IZOLChartStyle> foreign(NewStyle());
    VARIANT_BOOL equal;
    EXPECT_STATUS(style->CopyTo(foreign.get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_STATUS(style->Equals(foreign.get(), &equal), E_NOINTERFACE);
    // One call comes from the copy and one from the comparison. Both handle the text options
    // before they ask for the hidden interface, so the refused copy has already changed the
    // target's options.
    EXPECT_EQ(foreign.calls(), (Names{"put_TextOptions", "get_TextOptions"}));
}

TEST(ChartStyle, AMissingTypeLoadsAsUnknownAndTheCustomLegendPositionHasNoTag) {
    // The document has no type, and its legend position isn't a known tag. The type becomes 100,
    // while the position keeps its default.
    const auto style = LoadDom<Style>(Xml("ChartStyle", "<LegendPosition>Custom</LegendPosition>"));
    EXPECT_EQ(Get(style, &Style::get_Type), 100);
    EXPECT_EQ(Get(style, &Style::get_LegendPosition), vqLegendPositionUpperRight);

    // Type 11 has no tag of its own and is saved as Unknown, whereas the custom position is saved
    // as empty text.
    Put(style, &Style::put_Type, 11);
    Put(style, &Style::put_LegendPosition, vqLegendPositionCustom);
    EXPECT_EQ(ElementText(SaveDom(style), "Type"), "Unknown");
    EXPECT_EQ(ElementText(SaveDom(style), "LegendPosition"), "");
}

}  // namespace
}  // namespace quorvel::test
