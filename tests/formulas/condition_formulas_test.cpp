/*
 * Exercises condition formulas and the collections that hold them by a numeric kind: making
 * entries on demand, copying, comparing, saving and loading. The helpers build a collection from
 * pairs of kind and text, or the XML of one entry, and the tests send these through the DOM and
 * event or writer roads and read the result back. Many tests turn on the difference between a kind
 * that has no entry and a kind whose entry holds no formula. Spies stand in for a host's objects
 * that fail or change a collection in the middle of a call.
 */
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

using Formulas = IZOLBorderConditionFormulas;

ComPtr<IZOLConditionFormula> NewFormula(const char* text) {
    auto formula = New<IZOLConditionFormula, ConditionFormula>();
    Put(formula, &IZOLConditionFormula::put_Text, text);
    return formula;
}

// A null text files a null formula under its kind, which still counts as an entry. An empty text
// would make a real formula instead.
ComPtr<Formulas> NewFormulas(std::initializer_list<std::pair<LONG, const char*>> entries = {}) {
    auto formulas = New<Formulas, BorderConditionFormulas>();
    for (const auto& [kind, text] : entries) {
        Put(formulas, &Formulas::put_InternalItem, kind, text ? NewFormula(text) : nullptr);
    }
    return formulas;
}

// Goes through the base interface, so it serves a collection of any kind, and through
// get_InternalItem, which makes no formula, so reading a text never adds an entry.
Bstr TextOf(const AnyObject& formulas, LONG kind) {
    return Get(Get(formulas, &IZOLConditionFormulas::get_InternalItem, kind), &IZOLConditionFormula::get_Text);
}

// The tag and text go in unescaped, so they must be valid XML as they stand.
std::string Entry(const std::string& tag, const std::string& text) {
    return "<Formula><ID>" + tag + "</ID><Value xsi:type='VelloraReports.ConditionFormula'><Text>" + text +
           "</Text></Value></Formula>";
}

TEST(Formula, SavesItsDefaultsAndKeepsASyntaxThatTheDocumentDoesNotName) {
    const auto formula = New<IZOLConditionFormula, ConditionFormula>();
    EXPECT_EQ(SavedNames(formula), (Names{"Syntax", "Text", "FormulaNullTreatment"}));
    EXPECT_EQ(ElementText(SaveDom(formula), "Syntax"), "Vellora");
    EXPECT_EQ(ElementText(SaveDom(formula), "FormulaNullTreatment"), "Exception");

    // All three loads go into the same formula, and Syntax is read once, after the last of them.
    LoadDom(Xml("ConditionFormula", "<Syntax>SQL</Syntax>"), formula);
    LoadDom(Xml("ConditionFormula", "<Syntax>basic</Syntax>"), formula);
    LoadEvents(Xml("ConditionFormula", "<Syntax>basic</Syntax>"), formula);
    EXPECT_EQ(Get(formula, &IZOLConditionFormula::get_Syntax), -1);

    // Neither 7 as the syntax nor a null text leaves anything to write once null values are
    // omitted, so just one element remains.
    Put(formula, &IZOLConditionFormula::put_Syntax, 7);
    Put(formula, &IZOLConditionFormula::put_Text, nullptr);
    EXPECT_EQ(SavedNames(formula, {.omitNullValues = true}), Names{"FormulaNullTreatment"});
}

TEST(Formula, TextEndsAtAZeroAndComparesByCaseWithNullAsEmpty) {
    const auto formula = NewFormula(nullptr);
    EXPECT_TRUE(AreEqual(formula, NewFormula("")));
    // The length is given because a std::string made from the bare literal would already end at
    // the zero, and the test would not reach the setter's own cut.
    Put(formula, &IZOLConditionFormula::put_Text, std::string("x\0y", 3));
    EXPECT_EQ(Get(formula, &IZOLConditionFormula::get_Text), "x");
    EXPECT_FALSE(AreEqual(formula, NewFormula("X")));
}

TEST(Formulas, ReadingAKindMakesItsFormulaButLookingForOneDoesNot) {
    const auto formulas = NewFormulas({{3, nullptr}});
    ComPtr<IZOLConditionFormula> found;
    // Both lookups give null, and only the status tells them apart: S_FALSE for kind 2, which has
    // no entry, and S_OK for kind 3, whose entry is empty.
    EXPECT_STATUS(formulas->get_InternalItem(2, found.put()), S_FALSE);
    EXPECT_STATUS(formulas->get_InternalItem(3, found.put()), S_OK);
    EXPECT_FALSE(found);
    EXPECT_EQ(Get(formulas, &Formulas::get_Count), 1);

    for (LONG kind : {2, 3}) {
        const auto made = Get(formulas, &Formulas::get_Formula, kind);
        EXPECT_TRUE(made && IsSame(made, Get(formulas, &Formulas::get_Formula, kind)));
    }
    // Kind 2 was added, while the empty entry of kind 3 was filled in place, so the count goes
    // from 1 to 2 and not to 3.
    EXPECT_EQ(Get(formulas, &Formulas::get_Count), 2);

    Put(formulas, &Formulas::RemoveFormula, 2);
    Put(formulas, &Formulas::RemoveFormula, 99);
    const Unregistered missing(__uuidof(ConditionFormula));
    // A formula that can't be made must leave no entry behind, so the count stays at the 1 that
    // the removal left.
    EXPECT_STATUS(Try(formulas, &Formulas::get_Formula, 2, found.put()), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Get(formulas, &Formulas::get_Count), 1);
}

TEST(Formulas, CopyReplacesTheEntriesOfACollectionOfAnyKind) {
    const auto source = NewFormulas({{8, "eight"}, {99, nullptr}});
    const auto target = New<IZOLFontColorConditionFormulas, FontColorConditionFormulas>();
    // Gives the target an entry of kind 0 that the source lacks. The count of 2 after the copy
    // shows that it is gone and that the empty entry 99 came across.
    Get(target, &IZOLFontColorConditionFormulas::get_Formula, 0);
    CopyTo(source, target);
    EXPECT_EQ(Get(target, &IZOLConditionFormulas::get_Count), 2);
    EXPECT_EQ(TextOf(target, 8), "eight");
    EXPECT_TRUE(AreEqual(source, target));
}

TEST(Formulas, AnEntryThatTheOtherLacksMakesThemUnequalFromBothSides) {
    const auto empty = NewFormulas({{3, nullptr}});
    const auto other = NewFormulas({{5, "five"}});
    // Each has one entry, so the counts agree and the kinds must decide. Looking up 3 in the other
    // gives null just as the empty entry does, so a compare of the formulas alone would not see
    // the difference.
    EXPECT_FALSE(AreEqual(empty, other));
    EXPECT_FALSE(AreEqual(other, empty));
}

TEST(Formulas, AFailingCallOnTheOtherCollectionIsReturned) {
    const auto formulas = NewFormulas({{1, "one"}});
    for (const char* operation : {"get_Count", "get_InternalItem"}) {
        // The other is a clone, so no difference in content can end the compare before it reaches
        // the failing call.
        Spy<IZOLConditionFormulas> other(Clone(formulas));
        other.FailOn(operation, E_ABORT);
        VARIANT_BOOL equal = VARIANT_FALSE;
        EXPECT_STATUS(formulas->Equals(other.get(), &equal), E_ABORT) << operation;
    }

    Spy<IZOLConditionFormulas> target(NewFormulas());
    target.FailOn("put_InternalItem", E_ABORT);
    EXPECT_STATUS(formulas->CopyTo(target.get(), VARIANT_TRUE), E_ABORT);
    const auto error = TakeError();
    ASSERT_TRUE(error);
    EXPECT_STATUS(error->status, E_ABORT);
}

// A formula of the host's, or a copy's target, may empty a collection before it answers. The collection holds the
// formula that it calls and goes on with the entries that are left.
TEST(Formulas, HoldWhatTheyCallWhileAHostsObjectEmptiesOne) {
    // The action captures the caller's pointer by reference, so the collection passed in must be a
    // variable that outlives the calls on the formula.
    const auto meddling = [](const char* call, const ComPtr<Formulas>& emptied) {
        Spy<IZOLConditionFormula> formula(NewFormula("one"));
        formula.DoFirstOn(call, [&emptied] { Put(emptied, &Formulas::RemoveAll); });
        return ComPtr<IZOLConditionFormula>(formula.get());
    };

    const auto source = NewFormulas({{2, "two"}});
    // Kind 1 is copied first. Its Clone empties the source, which drops the source's own reference
    // to the formula being called; the clone still arrives, and kind 2 is no longer there to copy.
    Put(source, &Formulas::put_InternalItem, 1, meddling("Clone", source));
    const auto target = NewFormulas();
    CopyTo(source, target);
    EXPECT_EQ(Get(target, &Formulas::get_Count), 1);
    EXPECT_EQ(TextOf(target, 1), "one");

    const auto formulas = NewFormulas({{1, "one"}, {2, "two"}});
    const auto other = NewFormulas({{2, "two"}});
    Put(other, &Formulas::put_InternalItem, 1, meddling("Equals", formulas));
    // Once the compare of kind 1 has emptied the first collection, no entry is left that could
    // differ, so the answer is true.
    EXPECT_TRUE(AreEqual(formulas, other));

    const auto copied = NewFormulas({{1, "one"}, {2, "two"}});
    Spy<IZOLConditionFormulas> emptying(NewFormulas());
    emptying.DoFirstOn("put_InternalItem", [&] { Put(copied, &Formulas::RemoveAll); });
    CopyTo(copied, emptying.get());
    EXPECT_EQ(Get(emptying.get(), &IZOLConditionFormulas::get_Count), 1);
}

TEST(Formulas, EntriesAreWrittenInOrderOfKindAndOnlyTheDomRoadWritesEmptyOnes) {
    const auto formulas = NewFormulas({{6, "six"}, {4, nullptr}, {1, "one"}});
    const std::string dom = SaveDom(formulas);
    EXPECT_EQ(ChildNames(dom), (Names{"Formula", "Formula", "Formula"}));
    EXPECT_EQ(ChildNames(dom, "Formula"), (Names{"ID", "Value"}));
    // Kind 1 comes first although 6 was put in first.
    EXPECT_EQ(ElementText(dom, "Formula/ID"), "RightLineStyle");
    // The empty entry of kind 4 has to survive the round trip too, or the two would differ.
    EXPECT_TRUE(AreEqual(formulas, LoadDom<Formulas>(dom)));
    EXPECT_EQ(ChildNames(SaveWriter(formulas)), (Names{"Formula", "Formula"}));
}

TEST(Formulas, ALoadKeepsTheFirstOfAKindAndFilesAnUnknownTagUnderZero) {
    const std::string xml =
        Xml("BorderConditionFormulas",
            Entry("BorderColor", "first") + Entry("BorderColor", "second") + Entry("bordercolor", "unknown"));
    for (const auto load : {&TryLoadDom, &TryLoadEvents}) {
        const auto formulas = NewFormulas({{2, "earlier"}});
        ASSERT_OK(load(xml, formulas));
        // Three entries come in and two stay: the second BorderColor is dropped, and "bordercolor"
        // matches no tag because case counts. The earlier entry of kind 2 is gone, so a load
        // replaces what was there.
        EXPECT_EQ(Get(formulas, &Formulas::get_Count), 2);
        EXPECT_EQ(TextOf(formulas, 6), "first");
        EXPECT_EQ(TextOf(formulas, 0), "unknown");
    }
}

TEST(Formulas, AnIncompleteEntryEndsADomLoadAndEarlierOnesStay) {
    for (const char* part : {"<ID>TopLineStyle</ID>", "<Value/>"}) {
        const auto formulas = NewFormulas();
        const std::string entries = Entry("BorderColor", "kept") + "<Formula>" + part + "</Formula>";
        EXPECT_STATUS(TryLoadDom(Xml("BorderConditionFormulas", entries), formulas), E_UNEXPECTED);
        EXPECT_EQ(TextOf(formulas, 6), "kept");
    }
}

TEST(Formulas, AnOwnerWritesAnEmptyCollectionAsNone) {
    const auto border = New<IZOLBorder, Border>();
    const auto formulas = Get(border, &IZOLBorder::get_ConditionFormulas);
    EXPECT_EQ(SavedNames(border, {.omitNullValues = true}).back(), "TightHorizontal");
    // Adds an entry to the collection that the border itself holds, so the border's next save has
    // something to write.
    Get(formulas, &Formulas::get_Formula, 0);
    EXPECT_EQ(SavedNames(border, {.omitNullValues = true}).back(), "ConditionFormulas");
}

}  // namespace
}  // namespace quorvel::test
