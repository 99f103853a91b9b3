/*
 * Checks the report objects other than charts and fields in depth: their facts, copying and
 * comparing across kinds, and the values that lines, boxes and pictures derive from their child
 * objects. A drawing keeps its line style and colours on its Border, and a graphic works out its
 * scaling from its sizes and the cropping in its PictureFormat. The tests therefore often change
 * the child and read the result from the parent, or the reverse. Spies replace a target or a child
 * to make a call fail or to act in the middle of one.
 */
#include "tests/objects/report_object_facts.h"
#include "tests/support/creation_error.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

using Object = IZOLReportObject;
using Drawing = IZOLDrawingObject;
using Graphic = IZOLGraphicObject;

TEST(ReportObjects, HaveTheirInterfacesElementsAndDefaults) {
    // Starts with a space because it is appended to each row's own list of interfaces.
    const std::string usual = " Persistence IMarshal IZOLObject";
    const std::string drawing =
        kReportObjectElements + " EndSectionName ExtendToBottomOfSection LineThickness Right Bottom";
    const std::string graphic = kReportObjectElements + " PictureFormat OriginalWidth OriginalHeight";
    // Joins the defaults shared by all report objects, the number of the kind and the row's own
    // defaults.
    const auto kind = [](int number, const Defaults& own = {}) {
        return kReportObjectDefaults + Defaults{{"Kind", number}} + own;
    };
    ExpectFacts({
        {"ReportObject", "IZOLReportObject IDispatch" + usual, kReportObjectElements, kind(0)},
        {"ReportObjects", "IZOLReportObjects IDispatch Persistence IZOLObject IMarshal", ""},
        {"MapObject", "IZOLMapObject IZOLReportObject IDispatch ISupportErrorInfo" + usual, kReportObjectElements,
         kind(10)},
        {"OlapGridObject", "IZOLOlapGridObject IZOLReportObject IDispatch ISupportErrorInfo" + usual,
         kReportObjectElements, kind(11)},
        {"LineObject", "IDispatch IZOLLineObject IZOLReportObject IZOLDrawingObject ISupportErrorInfo" + usual, drawing,
         kind(3, {{"LineThickness", 20}})},
        {"BoxObject", "IDispatch IZOLBoxObject IZOLReportObject IZOLDrawingObject ISupportErrorInfo" + usual,
         drawing + " CornerEllipseHeight CornerEllipseWidth", kind(4, {{"LineThickness", 20}, {"FillColor", -1}})},
        {"PictureObject", "IZOLPictureObject IDispatch IZOLReportObject IZOLGraphicObject" + usual,
         graphic + " PictureType PictureData GraphicLocation GraphicLocationFormula",
         kind(6, {{"PictureFormat", Child{"PictureFormat"}}})},
        {"BlobFieldObject",
         "IZOLBlobFieldObject IZOLReportObject IZOLGraphicObject IDispatch ISupportErrorInfo" + usual,
         graphic + " DataSource", kind(9, {{"PictureFormat", Child{"PictureFormat"}}})},
        {"CrossTabObject", "IZOLCrossTabObject IZOLReportObject IDispatch ISupportErrorInfo" + usual,
         kReportObjectElements + " GridFormat", kind(8, {{"GridFormat", Child{"CrossTabGridOptions"}}})},
        {"CrossTabGridOptions", "IZOLCrossTabGridOptions IDispatch" + usual,
         "ColumnGrandTotalColor RowGrandTotalColor RepeatRowLabels SuppressColumnGrandTotals SuppressRowGrandTotals "
         "KeepColumnsTogether SuppressEmptyColumns SuppressEmptyRows ShowCellMargins ShowGrid"},
        {"SimpleTextObject", "IZOLSimpleTextObject IDispatch IZOLReportObject" + usual,
         kReportObjectElements + " FontColor TextValue",
         kind(2, {{"Width", 1440}, {"Height", 200}, {"FontColor", Child{"FontColor"}}})},
        {"SubreportObject", "IZOLSubreportObject IDispatch IZOLReportObject ISupportErrorInfo" + usual,
         kReportObjectElements + " SubreportName OnDemand Links",
         kind(5, {{"SubreportLinks", Child{"SubreportLinks"}}})},
        {"SubreportLinks", "IZOLSubreportLinks IDispatch ISupportErrorInfo" + usual, ""},
    });
}

TEST(ReportObjects, OnlyTheGenericOneCopiesIntoAndEqualsAnotherKind) {
    const auto map = New<Object, MapObject>();
    const auto generic = New<Object, ReportObject>();
    // A new generic object has kind 0 and a map has 10, so without this put the comparison would
    // fail on the kind alone.
    Put(generic, &Object::put_Kind, vqReportObjectKindMap);
    EXPECT_TRUE(AreEqual(generic, map));
    // The other way round the map needs its own interface on the other object, which a generic
    // object lacks.
    EXPECT_FALSE(AreEqual(map, generic));
    EXPECT_STATUS(map->CopyTo(generic.get(), VARIANT_TRUE), E_NOINTERFACE);
    // Being drawings both isn't enough: a box still can't be copied into a line.
    EXPECT_STATUS((New<Object, BoxObject>()->CopyTo(New<Object, LineObject>().get(), VARIANT_TRUE)), E_NOINTERFACE);

    // Gives the source a kind that isn't the map's. The copy succeeds and brings the top over, but
    // the map remains a map.
    Put(generic, &Object::put_Kind, vqReportObjectKindOlapGrid);
    Put(generic, &Object::put_Top, 7);
    CopyTo(generic, map);
    EXPECT_EQ(Get(map, &Object::get_Top), 7);
    EXPECT_EQ(Get(map, &Object::get_Kind), vqReportObjectKindMap);
}

TEST(ReportObjects, ACopyGoesThroughTheTargetsPutsAndEndsAtTheFirstFailure) {
    Spy<Object> target(New<Object, ReportObject>());
    // Fails the ninth put. The list below ends there, so the later properties aren't tried, and
    // nothing is put back to undo the first eight.
    target.FailOn("put_Border", E_ABORT);
    EXPECT_STATUS((New<Object, ReportObject>()->CopyTo(target.get(), VARIANT_TRUE)), E_ABORT);
    EXPECT_EQ(target.calls(), (Names{"put_SectionCode", "put_SectionName", "put_Top", "put_Left", "put_Width",
                                     "put_Height", "put_Kind", "put_Name", "put_Border"}));
}

TEST(ReportObjects, ALoadCanChangeTheKind) {
    // Unlike a copy, a load does overwrite the kind, and it does so whether the document arrives
    // as a DOM or as events.
    const std::string xml = Xml("MapObject", "<Kind>Chart</Kind>");
    EXPECT_EQ(Get(LoadDom<Object>(xml), &Object::get_Kind), vqReportObjectKindChart);
    EXPECT_EQ(Get(LoadEvents<Object>(xml), &Object::get_Kind), vqReportObjectKindChart);
}

TEST(ReportObjects, SomeNameTheChildThatCannotBeMade) {
    const auto crossTab = New<Object, CrossTabObject>();
    EXPECT_EQ(NameInCreationError<CrossTabGridOptions>(crossTab, &IZOLCrossTabObject::get_GridFormat),
              "CrossTabGridOptions");
    EXPECT_EQ(
        NameInCreationError<SubreportLinks>(New<Object, SubreportObject>(), &IZOLSubreportObject::get_SubreportLinks),
        "SubreportLinks");
    // The same cross tab names its grid options but not its border, so whether the error carries a
    // name depends on the getter and not on the object.
    EXPECT_EQ(NameInCreationError<Border>(crossTab, &Object::get_Border), "");
    EXPECT_EQ(NameInCreationError<PictureFormat>(New<Object, PictureObject>(), &Graphic::get_PictureFormat), "");
}

TEST(Line, ItsStyleIsTheSideOfTheBorderThatItRunsAlong) {
    // A line with no width takes the left side's style, even if that is no line, and a line with
    // no height takes the top side's. Any other line, one without any extent included, takes the
    // left side's style unless that is no line, and then the top side's.
    const struct {
        LONG right, bottom;
        VqLineStyleEnum left, expected;
    } cases[] = {
        {0, 400, vqLineStyleNoLine, vqLineStyleNoLine},   {900, 0, vqLineStyleSingle, vqLineStyleDotted},
        {900, 400, vqLineStyleSingle, vqLineStyleSingle}, {900, 400, vqLineStyleNoLine, vqLineStyleDotted},
        {0, 0, vqLineStyleSingle, vqLineStyleSingle},     {0, 0, vqLineStyleNoLine, vqLineStyleDotted},
    };
    for (const auto& [right, bottom, left, expected] : cases) {
        const auto line = New<Drawing, LineObject>();
        Put(line, &Drawing::put_Right, right);
        Put(line, &Drawing::put_Bottom, bottom);
        Put(Get(line, &Drawing::get_Border), &IZOLBorder::put_LeftLineStyle, left);
        // The top side is dotted in each case, so a dotted result shows that the style was read
        // from there.
        Put(Get(line, &Drawing::get_Border), &IZOLBorder::put_TopLineStyle, vqLineStyleDotted);
        EXPECT_EQ(Get(line, &Drawing::get_LineStyle), expected) << right << ", " << bottom << ", " << left;
    }
}

TEST(Drawings, PutTheirStyleAndColoursOnTheBorder) {
    const auto sidesAfterPut = [](const ComPtr<Drawing>& drawing) {
        Put(drawing, &Drawing::put_LineStyle, vqLineStyleDashed);
        const auto border = Get(drawing, &Drawing::get_Border);
        return std::vector<int>{
            Get(border, &IZOLBorder::get_LeftLineStyle), Get(border, &IZOLBorder::get_RightLineStyle),
            Get(border, &IZOLBorder::get_TopLineStyle), Get(border, &IZOLBorder::get_BottomLineStyle)};
    };
    // Dashed has the value 3. A line puts it on the left and top sides only, the two that its
    // style can be read from, while a box puts it on all four.
    EXPECT_EQ(sidesAfterPut(New<Drawing, LineObject>()), (std::vector{3, 0, 3, 0}));

    const auto box = New<Drawing, BoxObject>();
    EXPECT_EQ(sidesAfterPut(box), (std::vector{3, 3, 3, 3}));
    const auto border = Get(box, &Drawing::get_Border);
    // With the other three sides still dashed, this shows that a box reads its style from the left
    // side.
    Put(border, &IZOLBorder::put_LeftLineStyle, vqLineStyleSingle);
    EXPECT_EQ(Get(box, &Drawing::get_LineStyle), vqLineStyleSingle);

    Put(box, &Drawing::put_LineColor, 5);
    Put(box, &IZOLBoxObject::put_FillColor, 6);
    // The border was fetched before these puts and still shows them, so the getter hands out the
    // box's own border and not a copy.
    EXPECT_EQ(Get(border, &IZOLBorder::get_BorderColor), 5u);
    EXPECT_EQ(Get(box, &Drawing::get_LineColor), 5u);
    EXPECT_EQ(Get(border, &IZOLBorder::get_BackgroundColor), 6u);
}

TEST(Graphics, ScaleByWhatTheCroppingLeaves) {
    // The scaling is shown / (original - first - second), for example 1440 / (2000 - 100 - 100) =
    // 0.8. Negative cropping adds to the size: 600 / (1000 + 200) = 0.5. If the original is 0, or
    // cropping leaves nothing or less, the result is 0. The last two cases need more than 32 bits:
    // two croppings of INT32_MAX would wrap to -2 and leave 12, and 2^30 + 2^30 + 2^31 = 2^32
    // would wrap to 0, where the right answer is 2^30 / 2^32 = 0.25.
    const struct {
        LONG shown, original, first, second;
        double scaling;
    } cases[] = {
        {1440, 2000, 100, 100, 0.8},          {1440, 300, 200, 100, 0.0},
        {600, 1000, -100, -100, 0.5},         {600, 0, -100, -100, 0.0},
        {600, 10, INT32_MAX, INT32_MAX, 0.0}, {1 << 30, 1 << 30, -(1 << 30), INT32_MIN, 0.25},
    };
    for (const auto& [shown, original, first, second, scaling] : cases) {
        const auto wide = New<Graphic, PictureObject>();
        Put(wide, &Graphic::put_Width, shown);
        Put(wide, &Graphic::put_OriginalWidth, original);
        Put(Get(wide, &Graphic::get_PictureFormat), &IZOLPictureFormat::put_LeftCropping, first);
        Put(Get(wide, &Graphic::get_PictureFormat), &IZOLPictureFormat::put_RightCropping, second);
        EXPECT_EQ(Get(wide, &Graphic::get_XScaling), scaling);

        // Runs the same numbers through the height with top and bottom cropping, on the other
        // class that has the graphic interface.
        const auto tall = New<Graphic, BlobFieldObject>();
        Put(tall, &Graphic::put_Height, shown);
        Put(tall, &Graphic::put_OriginalHeight, original);
        Put(Get(tall, &Graphic::get_PictureFormat), &IZOLPictureFormat::put_TopCropping, first);
        Put(Get(tall, &Graphic::get_PictureFormat), &IZOLPictureFormat::put_BottomCropping, second);
        EXPECT_EQ(Get(tall, &Graphic::get_YScaling), scaling);
    }
}

TEST(Graphics, ScalingMakesNoFormatAndReturnsAFailingCroppingRead) {
    const auto picture = New<Graphic, PictureObject>();
    Put(picture, &Graphic::put_Width, 1440);
    Put(picture, &Graphic::put_OriginalWidth, 2000);
    EXPECT_EQ(Get(picture, &Graphic::get_XScaling), 0.72);
    // Without a format the scaling is simply 1440 / 2000. Reading it mustn't create the format as
    // a side effect, since that would then appear in the saved document.
    EXPECT_EQ(ChildNames(SaveDom(picture), "PictureFormat"), Names{});

    Spy<IZOLPictureFormat> format(New<IZOLPictureFormat, PictureFormat>());
    // Only the second of the two croppings fails, so an error must be returned even after the
    // first read succeeded.
    format.FailOn("get_RightCropping", E_ABORT);
    ASSERT_OK(picture->put_PictureFormat(format.get()));
    double scaling = 1;
    EXPECT_STATUS(picture->get_XScaling(&scaling), E_ABORT);
}

// A child of the host's may take itself out of its object while the object calls it.
TEST(ReportObjects, HoldAHostsChildWhileTheyCallIt) {
    const auto line = New<Drawing, LineObject>();
    {
        Spy<IZOLBorder> border(New<IZOLBorder, Border>());
        Put(border.get(), &IZOLBorder::put_BorderColor, 5);
        // During the first read of the colour, the border is taken out of the line. The block has
        // ended by then and the test's own reference is gone, so only one that the line holds for
        // the length of the call keeps the border alive.
        border.DoFirstOn("get_BorderColor", [&] { Put(line, &Drawing::put_Border, nullptr); });
        Put(line, &Drawing::put_Border, border.get());
    }
    EXPECT_EQ(Get(line, &Drawing::get_LineColor), 5u);

    const auto picture = New<Graphic, PictureObject>();
    Put(picture, &Graphic::put_Width, 1440);
    Put(picture, &Graphic::put_OriginalWidth, 2000);
    {
        Spy<IZOLPictureFormat> format(New<IZOLPictureFormat, PictureFormat>());
        Put(format.get(), &IZOLPictureFormat::put_RightCropping, 400);
        // Removes the format while the scaling is being worked out, between the reads of its
        // croppings.
        format.DoFirstOn("get_LeftCropping", [&] { Put(picture, &Graphic::put_PictureFormat, nullptr); });
        Put(picture, &Graphic::put_PictureFormat, format.get());
    }
    // This is 1440 / (2000 - 400), so the right cropping still came from the removed format.
    // Without it the result would be 0.72.
    EXPECT_EQ(Get(picture, &Graphic::get_XScaling), 0.9);
}

TEST(SubreportLink, EachRoadWritesItsOwnNameForTheParameter) {
    const auto link = New<IZOLSubreportLink, ::SubreportLink>();
    // The DOM and the writer agree on the first two names and differ only in the third, so neither
    // list can stand in for the other.
    EXPECT_EQ(ChildNames(SaveDom(link)), (Names{"MainReportFieldName", "SubreportFieldName", "LinkedPName"}));
    EXPECT_EQ(ChildNames(SaveWriter(link)),
              (Names{"MainReportFieldName", "SubreportFieldName", "LinkedParameterName"}));

    const auto links = New<IZOLSubreportLinks, SubreportLinks>();
    // Put serves here for a plain method, as Add takes a single argument too.
    Put(links, &IZOLSubreportLinks::Add, link);
    // Within the collection a link is saved under the element name Link, not under its class name.
    EXPECT_EQ(SavedNames(links), Names{"Link"});
}

}  // namespace
}  // namespace quorvel::test
