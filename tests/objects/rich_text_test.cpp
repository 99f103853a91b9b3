/*
 * Builds small trees of text objects, paragraphs, text runs and fields, and checks how a text
 * object answers for the whole tree. The builders work from the inside out: runs and fields go
 * into a paragraph, and paragraphs into a text object. Text, font colour and reading order are
 * then put or read at the top and checked below, or the other way round. The remaining tests cover
 * saved names and defaults, copying and comparing between related classes, children made on
 * demand, and errors from a paragraph that fails.
 */
#include "tests/objects/report_object_facts.h"
#include "tests/support/creation_error.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

using Parts = std::initializer_list<AnyObject>;

// Without an argument the text is put as null. Such a run adds nothing to the flat text, as the
// mixed paragraph below shows.
ComPtr<IZOLParagraphTextElement> NewRun(const char* text = nullptr) {
    auto run = New<IZOLParagraphTextElement, ParagraphTextElement>();
    Put(run, &IZOLParagraphTextElement::put_Text, text);
    return run;
}

// The data source is what a field adds to the flat text, so a field made with "{Orders.Sum}" reads
// as exactly that.
ComPtr<IZOLParagraphFieldElement> NewField(const char* source = nullptr) {
    auto field = New<IZOLParagraphFieldElement, ParagraphFieldElement>();
    Put(field, &IZOLParagraphFieldElement::put_DataSource, source);
    return field;
}

ComPtr<IZOLParagraph> NewParagraph(Parts elements = {}) {
    auto paragraph = New<IZOLParagraph, Paragraph>();
    // The collection is fetched inside the loop, so an empty list never calls its getter and the
    // paragraph stays as it was created. Tests that compare with a new object count on this. A
    // null in the list is added as a null entry.
    for (const AnyObject& element : elements) {
        Put(Get(paragraph, &IZOLParagraph::get_ParagraphElements), &IZOLParagraphElements::Add, element);
    }
    return paragraph;
}

ComPtr<IZOLTextObject> NewText(Parts paragraphs = {}) {
    auto text = New<IZOLTextObject, TextObject>();
    // As in NewParagraph, an empty list leaves get_Paragraphs uncalled, so a text object without
    // paragraphs is an untouched one.
    for (const AnyObject& paragraph : paragraphs) {
        Put(Get(text, &IZOLTextObject::get_Paragraphs), &IZOLParagraphs::Add, paragraph);
    }
    return text;
}

ComPtr<IZOLFontColor> NewColor(OLE_COLOR color) {
    auto fontColor = New<IZOLFontColor, FontColor>();
    Put(fontColor, &IZOLFontColor::put_Color, color);
    return fontColor;
}

// Reads through the interface that runs and fields share, so it takes either kind of element.
ComPtr<IZOLFontColor> ColorOf(const AnyObject& element) { return Get(element, &IZOLParagraphElement::get_FontColor); }

TEST(RichText, HasItsInterfacesElementsAndDefaults) {
    const std::string textElements = kReportObjectElements + " Paragraphs MaxNumberOfLines TextObjectFormat";
    // The text object's facts are the common report object's plus these. The field heading below
    // takes them over in turn and differs in its Kind, 12 instead of 2, and in one more saved
    // element, FieldObjectName.
    const Defaults text = kReportObjectDefaults + Defaults{{"Kind", 2},
                                                           {"Width", 1440},
                                                           {"Height", 200},
                                                           {"Text", ""},
                                                           {"ReadingOrder", 0},
                                                           {"FontColor", Child{"FontColor"}},
                                                           {"Paragraphs", Child{"Paragraphs"}},
                                                           {"TextObjectFormat", Child{"TextObjectFormat"}}};
    const Defaults element = {{"FontColor", Child{"FontColor"}}};
    // Each row gives a class name, the interfaces, the element names in the saved XML and the
    // default property values. The saved name can differ from the property: ParagraphElements is
    // written as Elements.
    ExpectFacts({
        {"TextObject", "IDispatch IZOLTextObject IZOLReportObject Persistence IMarshal IZOLObject", textElements, text},
        {"FieldHeadingObject",
         "IDispatch IZOLFieldHeadingObject IZOLReportObject IZOLTextObject Persistence IMarshal IZOLObject",
         textElements + " FieldObjectName", text + Defaults{{"Kind", 12}}},
        {"Paragraphs", "IZOLParagraphs IDispatch Persistence IZOLObject IMarshal", ""},
        {"Paragraph",
         "IZOLParagraph IDispatch Persistence IMarshal IZOLObject",
         "TabStops Elements IndentAndSpacingFormat Alignment ReadingOrder",
         {{"Alignment", 1},
          {"TabStops", Child{"TabStops"}},
          {"ParagraphElements", Child{"ParagraphElements"}},
          {"IndentAndSpacingFormat", Child{"IndentAndSpacingFormat"}}}},
        {"ParagraphElements", "IZOLParagraphElements IDispatch Persistence IZOLObject IMarshal", ""},
        {"ParagraphElement", "IZOLParagraphElement IDispatch Persistence IMarshal IZOLObject", "FontColor", element},
        {"ParagraphTextElement",
         "IZOLParagraphTextElement IDispatch IZOLParagraphElement Persistence IMarshal IZOLObject",
         "FontColor Kind Text CharacterSpacing", element + Defaults{{"Kind", 2}}},
        {"ParagraphFieldElement",
         "IZOLParagraphFieldElement IDispatch IZOLParagraphElement Persistence IMarshal IZOLObject",
         "FontColor Kind DataSource FieldFormat",
         element + Defaults{{"Kind", 1}, {"FieldFormat", Child{"FieldFormat"}}}},
        {"TabStops", "IZOLTabStops IDispatch Persistence IMarshal IZOLObject", ""},
        {"TabStop", "IZOLTabStop IDispatch Persistence IMarshal IZOLObject", "Alignment XOffset"},
    });

    // The collections have no element names in the table, so a filled tree shows how their entries
    // are saved. A text run appears as Element, not under the name of its class.
    const auto paragraph = NewParagraph({NewRun()});
    Put(Get(paragraph, &IZOLParagraph::get_TabStops), &IZOLTabStops::Add, New<IZOLTabStop, TabStop>());
    const std::string xml = SaveDom(NewText({paragraph}));
    EXPECT_EQ(ChildNames(xml, "Paragraphs/Paragraph/Elements"), Names{"Element"});
    EXPECT_EQ(ChildNames(xml, "Paragraphs/Paragraph/TabStops"), Names{"TabStop"});
}

TEST(RichText, TextIsOneLineForEachParagraphAndPassesOverNulls) {
    // The base element has neither a text nor a data source, so it has nothing to add to the line.
    const auto generic = New<IZOLParagraphElement, ParagraphElement>();
    const auto mixed = NewParagraph({NewRun("Total: "), nullptr, generic, NewRun(), NewField("{Orders.Sum}")});
    // A line end goes between paragraphs and not after the last. An empty paragraph still counts
    // as a line, so "a", nothing and the mixed one give "a\n\nTotal: {Orders.Sum}". A null
    // paragraph adds no line at all. A line end inside a run is kept, so in the second case "a\n"
    // is followed by the separator as well.
    const std::pair<ComPtr<IZOLTextObject>, const char*> cases[] = {
        {NewText({NewParagraph({NewRun("a")}), NewParagraph(), mixed}), "a\n\nTotal: {Orders.Sum}"},
        {NewText({NewParagraph(), NewParagraph({NewRun("a\n")}), NewParagraph()}), "\na\n\n"},
        {NewText({nullptr, mixed, nullptr}), "Total: {Orders.Sum}"},
        {NewText({nullptr}), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Get(text, &IZOLTextObject::get_Text), expected);
}

TEST(RichText, FontColorGoesDownAsClonesAndComesBackFromTheFirstElement) {
    const auto first = NewRun(), second = NewRun();
    const auto empty = NewParagraph();
    // The nulls stand before the first paragraph and before the first element, so both the way
    // down and the way back have to step over them to find a colour.
    const auto text = NewText({nullptr, NewParagraph({nullptr, first, second}), empty});
    const auto red = NewColor(0xFF);
    Put(text, &IZOLTextObject::put_FontColor, red);

    // The empty paragraph has no element to take the colour, so it is asked for its own.
    for (const auto& held : {ColorOf(second), ColorOf(first), Get(empty, &IZOLParagraph::get_FontColor)}) {
        EXPECT_TRUE(AreEqual(held, red));
        // Equal colours with different fonts show a deep clone. A shallow one would share the
        // font, and a change to one element would reach the others.
        EXPECT_FALSE(IsSame(Get(held, &IZOLFontColor::get_Font), Get(red, &IZOLFontColor::get_Font)));
    }
    EXPECT_FALSE(IsSame(ColorOf(first), ColorOf(second)));
    // The getter hands out the object held by the first element, not a copy, so a change to it
    // changes that element.
    EXPECT_TRUE(IsSame(Get(text, &IZOLTextObject::get_FontColor), ColorOf(first)));

    const auto paragraphs = Get(text, &IZOLTextObject::get_Paragraphs);
    // Without paragraphs there is no first element to ask, and the text object falls back on the
    // colour it was given. That is the very object that was put, not a clone.
    Put(text, &IZOLTextObject::put_Paragraphs, nullptr);
    EXPECT_TRUE(IsSame(Get(text, &IZOLTextObject::get_FontColor), red));

    // An element that is left without one makes its own, in bold 14 points.
    Put(text, &IZOLTextObject::put_Paragraphs, paragraphs);
    // Putting null goes down the tree too and takes the colour from the elements, so the next get
    // has to make one.
    Put(text, &IZOLTextObject::put_FontColor, nullptr);
    const auto font = Get(ColorOf(second), &IZOLFontColor::get_Font);
    EXPECT_EQ(Get(font, &IZOLFont::get_Weight), 700);
    // The size is a currency value, scaled by 10000, so 14 points are 140000.
    EXPECT_EQ(Get(font, &IZOLFont::get_Size).int64, 140000);
    // An empty paragraph makes a colour with the plain defaults of the class instead.
    EXPECT_TRUE(AreEqual(Get(empty, &IZOLParagraph::get_FontColor), New<IZOLFontColor, FontColor>()));
}

TEST(RichText, ReadingOrderGoesToEveryParagraphAndComesBackFromTheFirst) {
    const auto first = NewParagraph(), second = NewParagraph();
    const auto text = NewText({nullptr, first, second});
    Put(text, &IZOLTextObject::put_ReadingOrder, vqReadingOrderRightToLeft);
    EXPECT_EQ(Get(second, &IZOLParagraph::get_ReadingOrder), vqReadingOrderRightToLeft);
    // The first paragraph alone is changed, so the text object now answers left to right although
    // right to left was put on it and the second paragraph still has that.
    Put(first, &IZOLParagraph::put_ReadingOrder, vqReadingOrderLeftToRight);
    EXPECT_EQ(Get(text, &IZOLTextObject::get_ReadingOrder), vqReadingOrderLeftToRight);
}

TEST(RichText, OwnFontColorAndReadingOrderStayWithTheObjectAndMakeNoParagraphs) {
    const auto text = NewText();
    Put(text, &IZOLTextObject::put_ReadingOrder, vqReadingOrderRightToLeft);
    Put(text, &IZOLTextObject::put_FontColor, NewColor(0xFF));
    EXPECT_EQ(Get(text, &IZOLTextObject::get_Text), "");
    // Values put while there are no paragraphs are held by the text object itself. They are not
    // saved and do not count in a comparison, and holding them must not create a paragraph, which
    // would show in the XML.
    EXPECT_EQ(SaveDom(text), SaveDom(NewText()));
    EXPECT_TRUE(AreEqual(text, NewText()));

    // A copy from a new text object does not reset them either.
    CopyTo(NewText(), text);
    EXPECT_EQ(Get(text, &IZOLTextObject::get_ReadingOrder), vqReadingOrderRightToLeft);
    EXPECT_TRUE(AreEqual(Get(text, &IZOLTextObject::get_FontColor), NewColor(0xFF)));
}

TEST(RichText, AFailingParagraphEndsTheWalkAndNothingIsHandedOut) {
    // The failing paragraph comes first, so any call recorded by the later one would mean that the
    // walk went on after an error. get_Text needs get_ParagraphElements to fail, and the other
    // operations need the getter or setter of the same name.
    Spy<IZOLParagraph> broken(NewParagraph());
    for (const char* operation :
         {"get_FontColor", "put_FontColor", "get_ReadingOrder", "put_ReadingOrder", "get_ParagraphElements"}) {
        broken.FailOn(operation, E_ABORT);
    }
    Spy<IZOLParagraph> later(NewParagraph());
    const auto text = NewText({broken.get(), later.get()});

    ComPtr<IZOLFontColor> color;
    Bstr flat;
    VqReadingOrderEnum order{};
    EXPECT_STATUS(text->get_FontColor(color.put()), E_ABORT);
    EXPECT_STATUS(text->get_Text(flat.put()), E_ABORT);
    EXPECT_STATUS(text->get_ReadingOrder(&order), E_ABORT);
    // Both out values are still null after the failures, so a caller has nothing to release.
    EXPECT_FALSE(color || flat);
    EXPECT_STATUS(text->put_FontColor(NewColor(1).get()), E_ABORT);
    EXPECT_STATUS(text->put_ReadingOrder(vqReadingOrderRightToLeft), E_ABORT);
    EXPECT_EQ(later.calls(), Names{});
}

TEST(RichText, CopiesAndComparesOnlyWithWhatHasItsOwnInterface) {
    const auto text = NewText({NewParagraph({NewRun("Name")})});
    const auto heading = New<IZOLTextObject, FieldHeadingObject>();
    // The source asks the target for the source's own interface. A text object has no field
    // heading interface, so this direction fails, while the copy from text to heading below
    // succeeds because a heading is also a text object.
    EXPECT_STATUS(heading->CopyTo(text.get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_STATUS(Try(text, &IZOLReportObject::CopyTo, New<IUnknown, ReportObject>(), kDeep), E_NOINTERFACE);
    CopyTo(text, heading);
    EXPECT_EQ(Get(heading, &IZOLTextObject::get_Text), "Name");
    // Both directions are compared because they fail for different reasons: the text lacks the
    // heading's interface, while the heading has the text's interface but another Kind, 12 against
    // 2.
    EXPECT_FALSE(AreEqual(heading, text));
    EXPECT_FALSE(AreEqual(text, heading)) << "each has kept its kind";

    const auto run = NewRun("a");
    EXPECT_STATUS(run->CopyTo(NewField().get(), VARIANT_TRUE), E_NOINTERFACE);
    EXPECT_FALSE(AreEqual(NewField(), run));
    // The base element compares through its own interface, which a run has as well, so the run's
    // text plays no part.
    EXPECT_TRUE(AreEqual(New<IZOLParagraphElement, ParagraphElement>(), run)) << "it sees only the font colour";
}

TEST(RichText, ParagraphsAndElementsMakeAChildEvenForANullOutParameter) {
    const auto paragraph = NewParagraph();
    EXPECT_STATUS(paragraph->get_TabStops(nullptr), E_POINTER);
    EXPECT_STATUS(paragraph->get_ParagraphElements(nullptr), E_POINTER);
    EXPECT_STATUS(paragraph->get_IndentAndSpacingFormat(nullptr), E_POINTER);
    // Leaving out null values makes no difference to the names, so the three children exist
    // although the calls that made them returned E_POINTER.
    EXPECT_EQ(SavedNames(paragraph, {.omitNullValues = true}), SavedNames(paragraph));

    const auto field = NewField("a");
    EXPECT_STATUS(field->get_FontColor(nullptr), E_POINTER);
    EXPECT_STATUS(field->get_FieldFormat(nullptr), E_POINTER);
    EXPECT_EQ(SavedNames(field, {.omitNullValues = true}), SavedNames(field));

    // For a text object the same calls leave no trace in what is saved.
    const auto text = NewText();
    EXPECT_STATUS(text->get_Paragraphs(nullptr), E_POINTER);
    EXPECT_STATUS(text->get_TextObjectFormat(nullptr), E_POINTER);
    EXPECT_EQ(SaveDom(text), SaveDom(NewText()));
}

TEST(RichText, NamesAChildThatCannotBeMadeExceptItsOwnFontColor) {
    const auto text = NewText();
    const auto paragraph = NewParagraph();
    EXPECT_EQ(NameInCreationError<Paragraphs>(text, &IZOLTextObject::get_Paragraphs), "Paragraphs");
    EXPECT_EQ(NameInCreationError<TextObjectFormat>(text, &IZOLTextObject::get_TextObjectFormat), "TextObjectFormat");
    EXPECT_EQ(NameInCreationError<FontColor>(text, &IZOLTextObject::get_FontColor), "");
    EXPECT_EQ(NameInCreationError<TabStops>(paragraph, &IZOLParagraph::get_TabStops), "TabStops");
    EXPECT_EQ(NameInCreationError<ParagraphElements>(paragraph, &IZOLParagraph::get_ParagraphElements),
              "ParagraphElements");
    EXPECT_EQ(NameInCreationError<IndentAndSpacingFormat>(paragraph, &IZOLParagraph::get_IndentAndSpacingFormat),
              "IndentAndSpacingFormat");
    // A text run names the same class of child, so the exception above belongs to the text object
    // and not to FontColor.
    EXPECT_EQ(NameInCreationError<FontColor>(NewRun(), &IZOLParagraphElement::get_FontColor), "FontColor");
    EXPECT_EQ(NameInCreationError<FieldFormat>(NewField(), &IZOLParagraphFieldElement::get_FieldFormat), "FieldFormat");
}

}  // namespace
}  // namespace quorvel::test
