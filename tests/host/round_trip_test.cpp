/*
 * Saves objects built in memory, loads them again and compares the outcome across the DOM and
 * event roads. The helpers build a list of report objects, each with a border whose collection
 * holds one formula, and BorderAt and FormulaAt walk back down the same path in a loaded list. The
 * tests cover exact text, identical output from both writers, which objects are shared after a
 * load, and references to equal content. Sharing is set up by passing the same pointer twice.
 */
#include "host/document.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

constexpr host::Options kReferences{.contentReferences = true};

ComPtr<IZOLConditionFormula> FormulaWith(const Bstr& text) {
    const auto formula = New<IZOLConditionFormula, ConditionFormula>();
    Put(formula, &IZOLConditionFormula::put_Text, text);
    return formula;
}

ComPtr<IZOLConditionFormulas> FormulasOf(const ComPtr<IZOLBorder>& border) {
    return Get(border, &IZOLBorder::get_ConditionFormulas);
}

ComPtr<IZOLBorder> BorderWith(const ComPtr<IZOLConditionFormula>& formula) {
    const auto border = New<IZOLBorder, Border>();
    // A new border already has its collection, so the formula goes into that one. Slot 1 is the
    // one that FormulaAt reads; the items of the outer list count from 0.
    Put(FormulasOf(border), &IZOLConditionFormulas::put_InternalItem, 1, formula);
    return border;
}

ComPtr<IZOLBorder> BorderWithText(const char* text) { return BorderWith(FormulaWith(BstrFromUtf8(text))); }

// A report object around each border.
ComPtr<IZOLReportObjects> ListOf(std::initializer_list<ComPtr<IZOLBorder>> borders) {
    const auto list = New<IZOLReportObjects, ReportObjects>();
    for (const auto& border : borders) {
        const auto item = New<IZOLReportObject, ReportObject>();
        Put(item, &IZOLReportObject::put_Border, border);
        Put(list, &IZOLReportObjects::Add, item);
    }
    return list;
}

ComPtr<IZOLBorder> BorderAt(const AnyObject& list, LONG index) {
    return Get(Get(list, &IZOLReportObjects::get_Item, index), &IZOLReportObject::get_Border);
}

ComPtr<IZOLConditionFormula> FormulaAt(const AnyObject& list, LONG index) {
    return Get(FormulasOf(BorderAt(list, index)), &IZOLConditionFormulas::get_InternalItem, 1);
}

TEST(HostText, ComesBackExactly) {
    std::string lengthy;
    for (int i = 0; i < 3000; ++i) lengthy += "é😀\r\n";
    // An XML parser turns a bare carriage return into a line feed, so these texts come back only
    // if it was written as a character reference. Text made of spaces alone must also survive
    // indenting.
    for (const std::string& text : Names{"  ", "\n", " a ", "a\r\nb\rc\n\t", "<&>\"']]>&amp;", "é€😀", lengthy}) {
        for (const bool indent : {false, true}) {
            for (const auto& [route, object] : RoundTrips(FormulaWith(BstrFromUtf8(text)), {.indent = indent})) {
                EXPECT_TRUE(Get(object, &IZOLConditionFormula::get_Text) == text) << route << text.substr(0, 20);
            }
        }
    }
}

TEST(HostText, SurvivesBeingHandedToTheParserInPieces) {
    // The unit is 7 bytes long, so the boundaries of blocks with a power-of-two size shift through
    // it and also fall inside characters: with 4096 bytes, the first one splits the "é".
    std::string text;
    while (text.size() < 1'200'000) text += "é😀x";
    const auto loaded = host::LoadWithEvents(Xml("ConditionFormula", "<Text>" + text + "</Text>"));
    EXPECT_TRUE(Get(loaded, &IZOLConditionFormula::get_Text) == text);
}

TEST(HostText, PiecesAreJoinedAndUnknownElementsSkippedWhole) {
    // The Text inside Other must not be taken for the formula's own, whether it comes before or
    // after. The comment vanishes without splitting the text, and the line end becomes a single
    // line feed.
    const std::string xml = Xml("ConditionFormula",
                                "<Other><Text>no</Text></Other><Text> <![CDATA[<a>]]> <!--c-->&#x1F600;\r\nb</Text>"
                                "<Other><Text>no</Text></Other>");
    EXPECT_EQ(Get(host::LoadWithDom(xml), &IZOLConditionFormula::get_Text), " <a> 😀\nb");
    EXPECT_EQ(Get(host::LoadWithEvents(xml), &IZOLConditionFormula::get_Text), " <a> 😀\nb");
}

TEST(HostText, ACharacterThatXmlCannotHoldFailsTheWrite) {
    // Control characters, halves of a surrogate pair standing alone, and a noncharacter: XML 1.0
    // allows none of these, not even as a character reference.
    for (const OLECHAR character : {0x1, 0x1F, 0xD800, 0xDC00, 0xFFFE}) {
        const auto formula = FormulaWith(Bstr(Text{'a', character, 'b'}));
        EXPECT_THROW(host::SaveWithDom(formula.get()), host::XmlError) << int{character};
        EXPECT_THROW(host::SaveWithWriter(formula.get()), host::XmlError) << int{character};
    }
}

TEST(HostRoads, WriteTheSameDocumentAndWriteItAgainAfterALoad) {
    const auto shared = BorderWithText("a");
    // Holds one border twice, an equal but separate one, and a different one, so the options that
    // deal with references have both identity and content to act on.
    const auto list = ListOf({shared, BorderWithText("a"), shared, BorderWithText("b")});
    for (int flags = 0; flags < 16; ++flags) {
        // The four low bits of flags fill the options in the order of their declaration, so the
        // loop covers all 16 combinations.
        const host::Options options{bool(flags & 1), bool(flags & 2), bool(flags & 4), bool(flags & 8)};
        const std::string xml = SaveWriter(list, options);
        EXPECT_EQ(SaveDom(list, options), xml) << flags;
        EXPECT_EQ(SaveWriter(host::LoadWithEvents(xml), options), xml) << flags;
        // The DOM reader makes an omitted string empty, which is then written.
        if (options.omitNullValues) continue;
        EXPECT_EQ(SaveWriter(host::LoadWithDom(xml), options), xml) << flags;
        EXPECT_EQ(SaveWriter(host::LoadFromDocument(host::SaveToDocument(list.get(), options)), options), xml);
    }
}

TEST(HostIdentity, SharedObjectsStaySharedAndEqualOnesStayApart) {
    const auto twice = BorderWithText("a");
    const auto formula = FormulaWith(BstrFromUtf8("a"));
    // Borders 1 and 2 are one object; 3 and 4 are two objects around one formula. All the texts
    // are "a", so only identity tells the formulas apart, and merging by content would show.
    const auto list = ListOf({BorderWithText("a"), twice, twice, BorderWith(formula), BorderWith(formula)});
    for (const auto& [route, loaded] : RoundTripsUnderEveryFlag(list)) {
        SCOPED_TRACE(route);
        EXPECT_FALSE(IsSame(FormulaAt(loaded, 0), FormulaAt(loaded, 1)));
        EXPECT_TRUE(IsSame(BorderAt(loaded, 1), BorderAt(loaded, 2)));
        EXPECT_FALSE(IsSame(BorderAt(loaded, 3), BorderAt(loaded, 4)));
        EXPECT_TRUE(IsSame(FormulaAt(loaded, 3), FormulaAt(loaded, 4)));
        for (LONG i = 0; i < 5; ++i) EXPECT_EQ(Get(FormulaAt(loaded, i), &IZOLConditionFormula::get_Text), "a");
    }
}

TEST(HostContentReferences, StandOnlyForExactlyEqualContentAndChangeNothing) {
    const auto equal = ListOf({BorderWithText("once"), BorderWithText("once")});
    const std::string before = SaveWriter(equal);
    const std::string xml = SaveDom(equal, kReferences);
    // Equal first and last positions mean that the text is not written a second time.
    EXPECT_EQ(xml.find("once"), xml.rfind("once"));
    // Saving with references must leave the objects as they were, so a plain save afterwards gives
    // the same document as before.
    EXPECT_EQ(SaveWriter(equal), before);

    // A null text and an empty one are not equal content, so neither formula may stand for the
    // other.
    const auto nullAndEmpty = ListOf({BorderWith(FormulaWith(Bstr())), BorderWithText("")});
    for (const auto& [route, loaded] : RoundTrips(nullAndEmpty, kReferences)) {
        EXPECT_EQ(SaveWriter(loaded), SaveWriter(nullAndEmpty)) << route;
    }
}

}  // namespace
}  // namespace quorvel::test
