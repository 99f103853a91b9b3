/*
 * Builds a synthetic report from the bottom up, through the same interfaces that a host uses.
 * MakeReport fills areas, MakeArea fills sections, MakeSection fills objects, and each level is
 * finished before it is added to its parent. One running number per object, counted across the
 * whole report, picks its kind, name, place, colours and formats by remainders, so equal counts
 * give equal reports. Calls go through Check and Read, which throw on failure, so a half-built
 * report is never returned.
 */
#include "bench/report.h"

#include <string>

#include "framework/items.h"
#include "framework/utf8.h"

namespace quorvel::bench {
namespace {

// An area holds 20 * 10 = 200 objects. The places in MakeObjectOfKind and the two rows in
// MakeObject are laid out for 20 objects in a section, so change them together.
constexpr int kObjectsInSection = 20;
constexpr int kSectionsInArea = 10;
constexpr OLE_COLOR kColors[] = {0x000000, 0x800000, 0x0000C0, 0x404040, 0x006000};

// Goes round the choices by remainder: with the five colours, number 7 gives index 2. N is
// unsigned, so the index stays inside the array.
template <class T, std::size_t N>
T Pick(const T (&choices)[N], int number) {
    return choices[number % N];
}

// Numbered("images/product", 39, ".png") gives "images/product39.png". The result owns its string;
// a caller that passes get() of the temporary may use the pointer only within that statement.
Bstr Numbered(const std::string& before, int number, const std::string& after = "") {
    return BstrFromUtf8(before + std::to_string(number) + after);
}

void FillFontColor(IZOLFontColor& fontColor, int number) {
    Check(fontColor.put_Color(Pick(kColors, number)));
    const auto font = Read(fontColor, &IZOLFontColor::get_Font);
    Check(font->put_Name(Pick({"Sans"_name, "Serif"_name, "Monospace"_name}, number).bstr()));
    // A CY counts ten-thousandths, so the sizes are 8, 9, 10 and 12. Dividing by 3 changes the
    // size only after all three font names have passed, which gives 12 pairs of name and size
    // before they repeat.
    Check(font->put_Size(CY{.int64 = Pick({80'000, 90'000, 100'000, 120'000}, number / 3)}));
    Check(font->put_Bold(number % 7 == 0));
}

// The getters make the formats; those of the other value types keep their defaults.
void FillFieldFormat(IZOLFieldFormat& format, int number) {
    Check(Read(format, &IZOLFieldFormat::get_CommonFormat)->put_EnableSystemDefault(VARIANT_FALSE));
    Read(format, &IZOLFieldFormat::get_BooleanFormat);
    Read(format, &IZOLFieldFormat::get_TimeFormat);
    Read(format, &IZOLFieldFormat::get_DateTimeFormat);
    Read(*Read(format, &IZOLFieldFormat::get_StringFormat), &IZOLStringFieldFormat::get_IndentAndSpacingFormat);
    Check(Read(format, &IZOLFieldFormat::get_DateFormat)
              ->put_DateOrder(Pick({vqDateOrderMonthDayYear, vqDateOrderDayMonthYear}, number)));

    const auto numeric = Read(format, &IZOLFieldFormat::get_NumericFormat);
    Check(numeric->put_NDecimalPlaces(number % 5));
    Check(numeric->put_ThousandSymbol(","_name.bstr()));
    Check(numeric->put_DecimalSymbol("."_name.bstr()));
    Check(numeric->put_CurrencySymbol(BstrFromUtf8(Pick({"$", "€", "£"}, number)).get()));
}

ComPtr<IZOLReportObject> MakeField(int number) {
    const auto field = Create<IZOLFieldObject, FieldObject>();
    // Column names start again every 200 objects, which is once per area: object 405 uses Column5,
    // as object 5 does.
    Check(field->put_DataSource(Numbered("{Orders.Column", number % 200, "}").get()));
    Check(field->put_FieldValueType(Pick({vqFieldValueTypeNumber, vqFieldValueTypeString}, number)));
    FillFieldFormat(*Read(*field, &IZOLFieldObject::get_FieldFormat), number);
    const auto fontColor = Create<IZOLFontColor, FontColor>();
    FillFontColor(*fontColor, number);
    // The font colour is complete before the field gets it, so nothing depends on whether the
    // field keeps this object or a copy.
    Check(field->put_FontColor(fontColor.get()));
    return field;
}

// Takes the new object from the caller, so that texts and field headings, two classes behind one
// interface, are filled alike.
ComPtr<IZOLReportObject> WithText(ComPtr<IZOLTextObject> text, int number) {
    const auto paragraph = Create<IZOLParagraph, Paragraph>();
    Read(*paragraph, &IZOLParagraph::get_TabStops);
    Check(Read(*paragraph, &IZOLParagraph::get_IndentAndSpacingFormat)->put_LineSpacing(Pick({1.0, 1.15}, number)));
    // An even number gives one run and an odd number two. Both runs have the same text; adding the
    // index gives the second another font.
    for (int index = 0; index <= number % 2; ++index) {
        const auto run = Create<IZOLParagraphTextElement, ParagraphTextElement>();
        Check(run->put_Text(Numbered("Sales & returns in region ", number).get()));
        FillFontColor(*Read(*run, &IZOLParagraphElement::get_FontColor), number + index);
        Check(Read(*paragraph, &IZOLParagraph::get_ParagraphElements)->Add(run.get()));
    }
    Check(Read(*text, &IZOLTextObject::get_Paragraphs)->Add(paragraph.get()));
    // The result is dropped on purpose: the getter is called so that the format exists, as the
    // header promises.
    Read(*text, &IZOLTextObject::get_TextObjectFormat);
    return text;
}

ComPtr<IZOLReportObject> WithLine(ComPtr<IZOLDrawingObject> drawing, int number) {
    Check(drawing->put_LineStyle(vqLineStyleSingle));
    Check(drawing->put_Right(2000 + number % 9000));
    return drawing;
}

ComPtr<IZOLReportObject> MakePicture(int number) {
    const auto picture = Create<IZOLPictureObject, PictureObject>();
    Check(picture->put_GraphicLocation(Numbered("images/product", number, ".png").get()));
    Check(Read(*picture, &IZOLGraphicObject::get_PictureFormat)->put_LeftCropping(number % 50));
    return picture;
}

// The place within the section decides the kind, and the bounds add up to the header's mix: 0 to
// 10 fields, 11 to 14 texts, 15 and 16 headings, then a line, a box and a picture. Object 37 has
// place 17 and is a line.
ComPtr<IZOLReportObject> MakeObjectOfKind(int number) {
    const int place = number % kObjectsInSection;
    if (place < 11) return MakeField(number);
    if (place < 15) return WithText(Create<IZOLTextObject, TextObject>(), number);
    if (place < 17) return WithText(Create<IZOLTextObject, FieldHeadingObject>(), number);
    if (place == 17) return WithLine(Create<IZOLDrawingObject, LineObject>(), number);
    if (place == 18) return WithLine(Create<IZOLDrawingObject, BoxObject>(), number);
    return MakePicture(number);
}

ComPtr<IZOLReportObject> MakeObject(int number, const Bstr& sectionName) {
    const auto object = MakeObjectOfKind(number);
    Check(object->put_Name(Numbered("Object", number).get()));
    Check(object->put_SectionName(sectionName.get()));
    Check(object->put_Left(number % 10 * 1200));
    // Evaluated from left to right: object 33 has place 13, which is row 1, so its top is 240 and
    // its left 3 * 1200 = 3600. The two rows of ten fit the section height of 480.
    Check(object->put_Top(number % kObjectsInSection / 10 * 240));
    Check(Read(*object, &IZOLReportObject::get_Border)->put_BorderColor(Pick(kColors, number / 2)));

    const auto format = Read(*object, &IZOLReportObject::get_Format);
    Check(format->put_HorizontalAlignment(Pick({vqAlignmentDefault, vqAlignmentLeft, vqAlignmentRight}, number)));
    // Hits places 3 and 13 of each section, a field and a text. Object 13 gets the formula
    // "{Orders.Amount} < 13".
    if (number % 10 == 3) {
        ComPtr<IZOLConditionFormula> formula;
        Check(Read(*format, &IZOLObjectFormat::get_ConditionFormulas)
                  ->get_Formula(vqObjectFormatConditionFormulaTypeEnableSuppress, formula.put()));
        Check(formula->put_Text(Numbered("{Orders.Amount} < ", number).get()));
    }
    return object;
}

ComPtr<IZOLSection> MakeSection(int number) {
    const auto section = Create<IZOLSection, Section>();
    // The section and its objects get the same string, so each object's section name matches the
    // section that holds it.
    const Bstr name = Numbered("Section", number);
    Check(section->put_Name(name.get()));
    Check(section->put_Kind(vqAreaSectionKindDetail));
    Check(section->put_Height(480));
    Read(*section, &IZOLSection::get_Format);
    const auto objects = Read(*section, &IZOLSection::get_ReportObjects);
    for (int index = 0; index < kObjectsInSection; ++index) {
        // Section 3 makes objects 60 to 79. Numbers do not repeat across sections, which keeps the
        // object names unique in the report.
        Check(objects->Add(MakeObject(number * kObjectsInSection + index, name).get()));
    }
    return section;
}

ComPtr<IZOLArea> MakeArea(int number) {
    const auto area = Create<IZOLArea, Area>();
    Check(area->put_Name(Numbered("Area", number).get()));
    Check(area->put_Kind(vqAreaSectionKindDetail));
    Read(*area, &IZOLArea::get_Format);
    const auto sections = Read(*area, &IZOLArea::get_Sections);
    for (int index = 0; index < kSectionsInArea; ++index) {
        Check(sections->Add(MakeSection(number * kSectionsInArea + index).get()));
    }
    return area;
}

}  // namespace

// Makes whole areas only, so the count is rounded down to a multiple of 200: 450 gives two areas
// with 400 objects, and less than 200 gives a report without areas.
ComPtr<IZOLReportDocument> MakeReport(int objects) {
    const auto report = Create<IZOLReportDocument, ReportDocument>();
    Check(report->put_Name("Orders"_name.bstr()));
    const auto areas =
        Read(*Read(*report, &IZOLReportDocument::get_ReportDefinition), &IZOLReportDefinition::get_Areas);
    for (int number = 0; number < objects / (kObjectsInSection * kSectionsInArea); ++number) {
        Check(areas->Add(MakeArea(number).get()));
    }
    return report;
}

}  // namespace quorvel::bench
