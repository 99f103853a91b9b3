// The option records of the plain-text and the character-separated export.
#include "requests/export_base.h"

namespace quorvel {

// The defaults lay out 60 lines to a page at 12 characters to the inch, so a line of 96 characters
// is 96 / 12 = 8 inches wide.
struct CTextExportFormatOptionsData {
    LONG LinesPerPage = 60;
    LONG CharactersPerInch = 12;
};

class CTextExportFormatOptions : public Model<CTextExportFormatOptions, IZOLTextExportFormatOptions>,
                                 public CTextExportFormatOptionsData {
public:
    // These two properties have a field and a row in kElements; the reserved members after them
    // have neither.
    QV_PROPERTY(LinesPerPage)
    QV_PROPERTY(CharactersPerInch)
    QV_RESERVED(reserved3)
    QV_RESERVED(reserved2)
    QV_RESERVED(reserved1)

    static constexpr ElementMap kElements{QV_ROW(LinesPerPage), QV_ROW(CharactersPerInch)};
};

struct CCharacterSeparatedValuesExportFormatOptionsData {
    // With the defaults, values are parted by a comma and enclosed in double quotes, as in
    // "a","b".
    Bstr Separator{OLESTR(",")};
    Bstr Delimiter{OLESTR("\"")};
    // These two flags are C++ bool, not the BoolWord of other records. Do not compare them with
    // VARIANT_TRUE: true becomes 1 and VARIANT_TRUE is -1, so the two are unequal.
    bool PreserveNumberFormatting = true;
    bool PreserveDateFormatting = true;
    VqCSVExportModeEnum ExportMode = vqCSVExportModeStandard;
    // Report and group sections share one enum but have separate settings, so a change to one
    // leaves the other at its default.
    VqCSVExportSectionsOptionEnum ReportSectionsOption = vqCSVExportSectionsOptionExport;
    VqCSVExportSectionsOptionEnum GroupSectionsOption = vqCSVExportSectionsOptionExport;
};

class CCharacterSeparatedValuesExportFormatOptions
    : public Model<CCharacterSeparatedValuesExportFormatOptions, IZOLCharacterSeparatedValuesExportFormatOptions>,
      public CCharacterSeparatedValuesExportFormatOptionsData {
public:
    QV_PROPERTY(Separator)
    QV_PROPERTY(Delimiter)
    QV_PROPERTY(PreserveNumberFormatting)
    QV_PROPERTY(PreserveDateFormatting)
    QV_PROPERTY(ExportMode)
    QV_PROPERTY(ReportSectionsOption)
    QV_PROPERTY(GroupSectionsOption)
    QV_RESERVED_FIVE()

    static constexpr ElementMap kElements{
        // Each of the seven settings has a row; a new field needs one too, or it is lost when the
        // options go through XML.
        QV_ROW(Separator),
        QV_ROW(Delimiter),
        QV_ROW(PreserveNumberFormatting),
        QV_ROW(PreserveDateFormatting),
        QV_ROW(ExportMode),
        QV_ROW(ReportSectionsOption),
        QV_ROW(GroupSectionsOption),
    };
};

QV_IMPLEMENTS(CTextExportFormatOptions, TextExportFormatOptions)
QV_IMPLEMENTS(CCharacterSeparatedValuesExportFormatOptions, CharacterSeparatedValuesExportFormatOptions)

}  // namespace quorvel
