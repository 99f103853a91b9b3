/*
 * Holds a table of expected facts about the format classes, one row per class, and hands it to
 * ExpectFacts in a single test. A row gives the class name, its interfaces, its elements and its
 * default values. FormatInterfaces builds the interface list and FormulasOf the default for
 * condition formulas, so a row spells out little more than what sets its class apart. Rows are
 * tied together by name: a default written as Child names a class, and the classes that FontColor,
 * FieldFormat and StringFieldFormat name this way have rows of their own here.
 */
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// The dual interface comes first, then IDispatch, then whatever a class adds to the common set,
// such as IFontDisp for Font or ISupportErrorInfo for CommonFieldFormat. With nothing added, two
// spaces stand in a row between IDispatch and Persistence, so a reader of the list has to take a
// run of spaces as one gap.
std::string FormatInterfaces(const std::string& dual, const std::string& afterDispatch = "") {
    return dual + " IDispatch " + afterDispatch + " Persistence ISPersistXmlContentReference IMarshal IZOLObject";
}

// The property has the same name in every class, but the class of its collection starts with the
// owner's name: "Border" gives ConditionFormulas as a child of class BorderConditionFormulas. The
// result is a Defaults of one entry, so a row can add its other defaults with +.
Defaults FormulasOf(const std::string& owner) { return {{"ConditionFormulas", Child{owner + "ConditionFormulas"}}}; }

TEST(Formats, HaveTheirInterfacesElementsAndDefaults) {
    // Long element lists are adjacent literals that the language joins without a gap, so each
    // piece but the last must end in a space; without it, "BorderColor " and "TightHorizontal"
    // would become one name. Default names are not always element names: Border lists the element
    // BackColor but the default BackgroundColor, and Font has one Size default for the elements
    // Size.Low and Size.High. A row may leave out its defaults, as PictureFormat does. A row that
    // lists the element ConditionFormulas also needs FormulasOf with its own class name.
    ExpectFacts({
        {"Font",
         FormatInterfaces("IZOLFont", "IFontDisp"),
         "Name Size.Low Size.High Bold Italic Underline Strikethrough Weight Charset",
         {{"Name", kVaries}, {"Size", 100'000}, {"Weight", 400}, {"Charset", kVaries}}},
        {"FontColor", FormatInterfaces("IZOLFontColor"), "Color Font ConditionFormulas",
         FormulasOf("FontColor") + Defaults{{"Font", Child{"Font"}}}},
        {"Border", FormatInterfaces("IZOLBorder"),
         "LeftLineStyle RightLineStyle TopLineStyle BottomLineStyle HasDropShadow BackColor BorderColor "
         "TightHorizontal ConditionFormulas",
         FormulasOf("Border") + Defaults{{"BackgroundColor", -1}}},
        {"ObjectFormat", FormatInterfaces("IZOLObjectFormat"),
         "CanGrow Suppress CloseAtPageBreak KeepTogether HorizontalAlignment ToolTipText CssClass ConditionFormulas "
         "HyperlinkText HyperlinkType TextRotationAngle",
         FormulasOf("ObjectFormat") +
             Defaults{{"EnableKeepTogether", true}, {"EnableCloseAtPageBreak", true}, {"HyperlinkType", 6}}},
        {"PictureFormat", FormatInterfaces("IZOLPictureFormat"),
         "LeftCropping TopCropping RightCropping BottomCropping"},
        {"TextObjectFormat", FormatInterfaces("IZOLTextObjectFormat"), "SuppressIfDuplicated SuppressEmbedBlankLines"},
        {"IndentAndSpacingFormat",
         FormatInterfaces("IZOLIndentAndSpacingFormat", "ISupportErrorInfo"),
         "FirstLineIndent LeftIndent RightIndent LineSpacingType LineSpacing",
         {{"LineSpacing", 1.0}}},
        {"FieldFormat",
         FormatInterfaces("IZOLFieldFormat"),
         "CommonFormat DateFormat NumericFormat BooleanFormat TimeFormat DateTimeFormat StringFormat",
         {{"CommonFormat", Child{"CommonFieldFormat"}},
          {"BooleanFormat", Child{"BooleanFieldFormat"}},
          {"NumericFormat", Child{"NumericFieldFormat"}},
          {"DateFormat", Child{"DateFieldFormat"}},
          {"TimeFormat", Child{"TimeFieldFormat"}},
          {"DateTimeFormat", Child{"DateTimeFieldFormat"}},
          {"StringFormat", Child{"StringFieldFormat"}}}},
        {"CommonFieldFormat", FormatInterfaces("IZOLCommonFieldFormat", "ISupportErrorInfo"),
         "SuppressIfDuplicated UseSystemDefault ConditionFormulas",
         FormulasOf("CommonFieldFormat") + Defaults{{"EnableSystemDefault", true}}},
        {"BooleanFieldFormat", FormatInterfaces("IZOLBooleanFieldFormat"), "OutputFormat ConditionFormulas",
         FormulasOf("BooleanFieldFormat")},
        {"NumericFieldFormat", FormatInterfaces("IZOLNumericFieldFormat"),
         "CurrencySymbolFormat RoundingFormat NegativeFormat NDecimalPlaces UseLeadZero SuppressIfZero "
         "ThousandsSeparator ThousandSymbol DecimalSymbol CurrencySymbol OneCurrencySymbolPerPage DisplayReverseSign "
         "ZeroValueString CurrencyPosition ConditionFormulas",
         FormulasOf("NumericFieldFormat") +
             Defaults{
                 {"RoundingFormat", 9}, {"NegativeFormat", 1}, {"NDecimalPlaces", 2}, {"ThousandsSeparator", true}}},
        {"DateFieldFormat", FormatInterfaces("IZOLDateFieldFormat"),
         "YearFormat MonthFormat DayFormat SystemDefaultType DateOrder DayOfWeekType DayOfWeekPosition EraType "
         "CalendarType DayOfWeekSeparator DateFirstSeparator DateSecondSeparator DatePrefixSeparator "
         "DateSuffixSeparator ConditionFormulas",
         FormulasOf("DateFieldFormat") + Defaults{{"MonthFormat", 1},
                                                  {"DayFormat", 1},
                                                  {"SystemDefaultType", 1},
                                                  {"DateOrder", 2},
                                                  {"DayOfWeekType", 2},
                                                  {"DateFirstSeparator", "/"},
                                                  {"DateSecondSeparator", "/"},
                                                  {"EraType", 2},
                                                  {"CalendarType", 1}}},
        {"TimeFieldFormat", FormatInterfaces("IZOLTimeFieldFormat"),
         "HourMinuteSeparator MinuteSecondSeparator AMString PMString SecondFormat MinuteFormat HourFormat AMPMFormat "
         "TimeBase ConditionFormulas",
         FormulasOf("TimeFieldFormat") + Defaults{{"HourMinuteSeparator", ":"},
                                                  {"MinuteSecondSeparator", ":"},
                                                  {"AMString", " AM"},
                                                  {"PMString", " PM"},
                                                  {"AMPMFormat", 1}}},
        {"DateTimeFieldFormat", FormatInterfaces("IZOLDateTimeFieldFormat"),
         "DateTimeSeparator DateTimeOrder ConditionFormulas",
         FormulasOf("DateTimeFieldFormat") + Defaults{{"DateTimeSeparator", "  "}}},
        {"StringFieldFormat",
         FormatInterfaces("IZOLStringFieldFormat", "ISupportErrorInfo"),
         "MaxNumberOfLines CharacterSpacing TextFormat IndentAndSpacingFormat ReadingOrder EnableWordWrap",
         {{"IndentAndSpacingFormat", Child{"IndentAndSpacingFormat"}}, {"EnableWordWrap", true}}},
    });
}

}  // namespace
}  // namespace quorvel::test
