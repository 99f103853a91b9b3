// Flags, put checks, absent elements and lazy children.

#include <limits>

#include "tests/every_class/classes.h"
#include "tests/support/creation_error.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// Finds a class by loading an empty element of its name and asking for the class of the object
// that results.
const Class& ClassNamed(const std::string& name) { return ClassOfObject(host::LoadWithEvents(Xml(name))); }

// The text goes in as it is, so it must not contain characters that XML would need escaped.
std::string Element(const std::string& name, const std::string& text) {
    return "<" + name + ">" + text + "</" + name + ">";
}

TEST(Formats, OnlySomeHandBackTheVeryWordThatWasPutInAFlag) {
    // 5 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0). Four of the classes turn it into -1
    // when it is put, and three store the word itself.
    const std::pair<std::string, VARIANT_BOOL> kGotAfterPuttingFive[] = {
        {"Border", 5},        {"TextObjectFormat", 5},    {"CommonFieldFormat", 5},  {"Font", -1},
        {"ObjectFormat", -1}, {"NumericFieldFormat", -1}, {"StringFieldFormat", -1},
    };
    Variant five;
    VARIANT& raw = *five.put();
    raw.vt = VT_BOOL;
    // Written straight into the VARIANT so that it is sure to reach the putter as 5.
    raw.boolVal = 5;
    for (const auto& [name, expected] : kGotAfterPuttingFive) {
        const Class& info = ClassNamed(name);
        for (const Property& flag : info.properties) {
            if (flag.type().type != VT_BOOL) continue;
            SCOPED_TRACE(flag.path);
            const auto format = info.New();
            flag.Put(format, five);
            EXPECT_EQ(flag.Get(format).get().boolVal, expected);
            // A clone and a load both end up with -1, even where the source still holds 5. The two
            // must nevertheless be equal in both directions, so flags are compared by truth and
            // not by bits.
            for (const auto& copy : {Clone(format), LoadDom<IUnknown>(SaveDom(format))}) {
                EXPECT_EQ(flag.Get(copy).get().boolVal, VARIANT_TRUE);
                EXPECT_TRUE(AreEqual(format, copy) && AreEqual(copy, format));
            }
        }
    }
}

TEST(Formats, APutRefusesWhatALoadStoresAndACloneThenFails) {
    // `limit` is the last value that a put accepts and `beyond` the first that it refuses.
    // NDecimalPlaces has a bound at either end, so it takes 0 to 10 and refuses -1 and 11.
    const struct {
        std::string name, property;
        LONG limit, beyond;
    } kChecks[] = {
        {"IndentAndSpacingFormat", "LeftIndent", 0, -1},  {"IndentAndSpacingFormat", "RightIndent", 0, -1},
        {"StringFieldFormat", "MaxNumberOfLines", 0, -1}, {"StringFieldFormat", "CharacterSpacing", 0, -1},
        {"NumericFieldFormat", "NDecimalPlaces", 0, -1},  {"NumericFieldFormat", "NDecimalPlaces", 10, 11},
    };
    for (const auto& check : kChecks) {
        const Class& info = ClassNamed(check.name);
        const Property& property = info.PropertyNamed(check.property);
        SCOPED_TRACE(property.path);
        const auto format = info.New();
        EXPECT_OK(property.TryPut(format, Variant(check.limit)));
        // Clears any error left from before, so that the next TakeError tells only of the refused
        // put, which must set a status and no error object.
        TakeError();
        EXPECT_STATUS(property.TryPut(format, Variant(check.beyond)), E_INVALIDARG);
        EXPECT_FALSE(TakeError());
        EXPECT_EQ(property.Get(format).get().lVal, check.limit);

        const std::string xml = Xml(check.name, Element(check.property, std::to_string(check.beyond)));
        // Neither loader applies the check of the putter, so the object comes to hold a value that
        // could not be put. Cloning it runs into that check, fails with the same status and hands
        // out no object.
        for (const auto& loaded : {LoadDom<IZOLObject>(xml), LoadEvents<IZOLObject>(xml)}) {
            EXPECT_EQ(property.Get(loaded).get().lVal, check.beyond);
            ComPtr<IZOLObject> clone;
            EXPECT_STATUS(loaded->Clone(VARIANT_TRUE, clone.put()), E_INVALIDARG);
            EXPECT_FALSE(clone);
        }
    }
}

// Negative numbers are fine for the first line's indent, while a line spacing below zero is
// refused and leaves the default of 1. NaN passes, because no comparison with it is true, "below
// zero" included. For the same reason the format then differs from its own clone, as NaN does not
// equal itself.
TEST(IndentAndSpacingFormat, TakesAHangingIndentAndAnySpacingThatIsNotBelowZero) {
    const auto format = New<IZOLIndentAndSpacingFormat, IndentAndSpacingFormat>();
    EXPECT_OK(format->put_FirstLineIndent(-360));
    EXPECT_STATUS(format->put_LineSpacing(-0.5), E_INVALIDARG);
    EXPECT_EQ(Get(format, &IZOLIndentAndSpacingFormat::get_LineSpacing), 1.0);
    EXPECT_OK(format->put_LineSpacing(0.0));
    EXPECT_OK(format->put_LineSpacing(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(AreEqual(format, Clone(format)));
}

TEST(NumericFieldFormat, ACopyThatIsRefusedKeepsWhatCameBefore) {
    using I = IZOLNumericFieldFormat;
    const auto source =
        LoadDom<I>(Xml("NumericFieldFormat", Element("NegativeFormat", "Bracketed") + Element("NDecimalPlaces", "25")));
    const auto target = New<I, NumericFieldFormat>();
    // The copy goes member by member and stops at the first refusal. NegativeFormat has already
    // arrived, the 25 decimal places are beyond the limit of 10, so the target keeps its 2, and
    // its thousands separator is still as in a new object. Nothing is rolled back.
    EXPECT_STATUS(source->CopyTo(target.get(), VARIANT_TRUE), E_INVALIDARG);
    EXPECT_EQ(Get(target, &I::get_NegativeFormat), vqNegativeTypeBracketed);
    EXPECT_EQ(Get(target, &I::get_NDecimalPlaces), 2);
    EXPECT_EQ(Get(target, &I::get_ThousandsSeparator), VARIANT_TRUE);
}

// Both loaders get a document without child elements. The events road touches only the members
// whose elements it meets, so the defaults of a new object remain. The DOM road sets the others to
// zero, null or an empty string, but leaves an enumeration alone: HyperlinkType is 6 either way. A
// currency counts ten-thousandths, so the default size of 100000 is 10.
TEST(Formats, AnAbsentElementEmptiesAMemberOnTheDomRoadAloneAndNeverAnEnumeration) {
    const struct {
        std::string name, property, byDom, byEvents;
    } kCases[] = {
        {"Font", "Size", "currency 0", "currency 100000"},
        {"Font", "Weight", "short 0", "short 400"},
        {"FontColor", "Font", "no object", "object"},
        {"Border", "BackgroundColor", "unsigned 0", "unsigned 4294967295"},
        {"ObjectFormat", "EnableKeepTogether", "bool 0", "bool -1"},
        {"ObjectFormat", "HyperlinkType", "long 6", "long 6"},
        {"IndentAndSpacingFormat", "LineSpacing", "double 0", "double 1"},
        {"CommonFieldFormat", "EnableSystemDefault", "bool 0", "bool -1"},
        {"DateFieldFormat", "DateFirstSeparator", "string \"\"", "string \"/\""},
    };
    for (const auto& each : kCases) {
        const Property& property = ClassNamed(each.name).PropertyNamed(each.property);
        EXPECT_EQ(ValueText(property.Get(LoadDom<IUnknown>(Xml(each.name))).get()), each.byDom) << property.path;
        EXPECT_EQ(ValueText(property.Get(LoadEvents<IUnknown>(Xml(each.name))).get()), each.byEvents) << property.path;
    }
}

TEST(Border, KeepsALineStyleWithoutATagButCannotSendIt) {
    const auto border = New<IZOLBorder, Border>();
    // 7 has no tag in the XML, yet the putter takes it and a clone keeps it.
    Put(border, &IZOLBorder::put_LeftLineStyle, 7);
    EXPECT_EQ(Get(Clone(border), &IZOLBorder::get_LeftLineStyle), 7);

    // The receiver starts with a style that differs from a new border's state under test, so a
    // load that reset or misread the style would show. Neither the save of 7 nor the text "single"
    // gives a style that a load can use, and both loaders then keep the dotted one.
    const auto receiver = New<IZOLBorder, Border>();
    Put(receiver, &IZOLBorder::put_LeftLineStyle, vqLineStyleDotted);
    for (const std::string& xml : {SaveDom(border), Xml("Border", Element("LeftLineStyle", "single"))}) {
        LoadDom(xml, receiver);
        LoadEvents(xml, receiver);
        EXPECT_EQ(Get(receiver, &IZOLBorder::get_LeftLineStyle), vqLineStyleDotted) << xml;
    }
}

// Formulas of the host's may take themselves out of their border while the border clones or saves them.
TEST(Border, HoldsAHostsFormulasWhileItCallsThem) {
    // The border calls Clone on its formulas when it is cloned and get_Count when it is saved.
    // Each is the moment at which the formulas take themselves out.
    for (const char* call : {"Clone", "get_Count"}) {
        const auto border = New<IZOLBorder, Border>();
        const auto formulas = New<IZOLBorderConditionFormulas, BorderConditionFormulas>();
        // Asking for a formula makes it, which gives the collection the count of 1 that the clone
        // is checked for.
        Get(formulas, &IZOLBorderConditionFormulas::get_Formula, vqBorderConditionFormulaTypeBorderColor);
        {
            // The spy lives only in this block, so afterwards the border alone holds the formulas.
            // Once the put of null drops that hold, they survive the call only if the border took
            // another reference before it.
            Spy<IZOLBorderConditionFormulas> leaving(formulas);
            leaving.DoFirstOn(call, [&] { Put(border, &IZOLBorder::put_ConditionFormulas, nullptr); });
            Put(border, &IZOLBorder::put_ConditionFormulas, leaving.get());
        }
        if (call == std::string("Clone")) {
            const auto clone = Clone(border);
            EXPECT_EQ(Get(Get(clone, &IZOLBorder::get_ConditionFormulas), &IZOLConditionFormulas::get_Count), 1);
        } else {
            // The element is still written, although the border has no formulas any more when the
            // save ends.
            EXPECT_EQ(SavedNames(border).back(), "ConditionFormulas");
        }
    }
}

TEST(FieldFormat, MakesItsChildrenOnAGetOrACompareButNotOnASaveOrAClone) {
    // A save does not make children, so it can show which ones exist without changing that. With
    // null values omitted, each name stands for a child that is there.
    const auto children = [](const AnyObject& format) { return SavedNames(format, {.omitNullValues = true}); };
    const auto format = New<IZOLFieldFormat, FieldFormat>();
    const auto clone = Clone(format);
    EXPECT_EQ(children(format), Names{});
    EXPECT_EQ(children(clone), Names{});

    // The child is made before the pointer for the result is checked, so even this failing get
    // leaves one behind.
    EXPECT_STATUS(format->get_TimeFormat(nullptr), E_POINTER);
    EXPECT_EQ(children(format), Names{"TimeFormat"});

    // The compare asks both objects for all seven children and so makes those that are missing on
    // either side. New children have equal defaults, so a format with one child equals a clone
    // with none.
    EXPECT_TRUE(AreEqual(format, clone));
    EXPECT_EQ(children(format).size(), 7u);
    EXPECT_EQ(children(clone).size(), 7u);
}

// The StringFormat made beforehand has no element and is dropped. The DateFormat element names a
// class that does not fit and leaves no child either, without failing the load. Only TimeFormat,
// whose class fits, remains.
TEST(FieldFormat, ADomLoadDropsChildrenThatAreAbsentOrOfTheWrongClass) {
    const auto format = New<IZOLFieldFormat, FieldFormat>();
    Get(format, &IZOLFieldFormat::get_StringFormat);
    LoadDom(Xml("FieldFormat", R"(<DateFormat xsi:type="VelloraReports.NumericFieldFormat"/>)"
                               R"(<TimeFormat xsi:type="VelloraReports.TimeFieldFormat"/>)"),
            format);
    EXPECT_EQ(SavedNames(format, {.omitNullValues = true}), Names{"TimeFormat"});
}

// The child's class cannot be created while the getter is called. The error then names that class
// and not the property: for CommonFormat it says CommonFieldFormat. For a formula collection no
// name is given.
TEST(Formats, AChildThatCannotBeMadeIsNamedUnlessItHoldsFormulas) {
    const struct {
        std::string owner, property, child;
    } kCases[] = {
        {"FieldFormat", "CommonFormat", "CommonFieldFormat"},
        {"FieldFormat", "BooleanFormat", "BooleanFieldFormat"},
        {"FieldFormat", "NumericFormat", "NumericFieldFormat"},
        {"FieldFormat", "DateFormat", "DateFieldFormat"},
        {"FieldFormat", "TimeFormat", "TimeFieldFormat"},
        {"FieldFormat", "DateTimeFormat", "DateTimeFieldFormat"},
        {"FieldFormat", "StringFormat", "StringFieldFormat"},
        {"StringFieldFormat", "IndentAndSpacingFormat", "IndentAndSpacingFormat"},
        {"FieldObject", "FieldFormat", "FieldFormat"},
        {"DateFieldFormat", "ConditionFormulas", "DateFieldFormatConditionFormulas"},
    };
    for (const auto& each : kCases) {
        const Class& info = ClassNamed(each.owner);
        const Property& property = info.PropertyNamed(each.property);
        SCOPED_TRACE(property.path);
        // Slots are counted within one interface, so the getter must be called through the class's
        // default interface.
        const auto owner = As(info.New(), info.defaultInterface);
        ComPtr<IUnknown> child;
        const auto get = [&] { return CallSlot(owner.get(), property.getter->slot, child.put()); };
        EXPECT_EQ(NameInCreationError(ClassNamed(each.child).clsid, get),
                  each.property == "ConditionFormulas" ? "" : each.child);
    }
}

}  // namespace
}  // namespace quorvel::test
