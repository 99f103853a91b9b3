// The printer and page set-up of a report, with its margins.
#include "xml/model.h"

namespace quorvel {

// The state of a new object, before a put or a load changes it. The enumerations start at their
// default or form-source values and not at a bare zero, so a new member needs an initial value
// that makes sense without a printer.
struct CKWPrintOptionsData {
    Bstr DriverName;
    Bstr PrinterName;
    Bstr PortName;
    // A plain pointer and not a Lazy one: it starts null and stays so until margins are put or
    // loaded.
    ComPtr<IZOLPageMargins> PageMargins;
    LONG PageContentWidth = 0;
    LONG PageContentHeight = 0;
    VqPaperOrientationEnum PaperOrientation = vqPaperOrientationPortrait;
    VqPaperSizeEnum PaperSize = vqPaperSizeDefault;
    VqPaperSourceEnum PaperSource = vqPaperSourceFormSource;
    VqPrinterDuplexEnum PrinterDuplex = vqPrinterDuplexDefault;
};

// Each value stands in three places under one name: as a field of the data struct, as a property
// and as a row of kElements. A new setting needs all three; without its row it would be missing
// from the element map.
class CKWPrintOptions : public Model<CKWPrintOptions, IZOLPrintOptions>, public CKWPrintOptionsData {
public:
    using Interfaces = InterfacesWithErrorInfo;

    QV_PROPERTY(DriverName)
    QV_PROPERTY(PrinterName)
    QV_PROPERTY(PortName)
    QV_PROPERTY(PageMargins)
    QV_PROPERTY(PageContentWidth)
    QV_PROPERTY(PageContentHeight)
    QV_PROPERTY(PaperOrientation)
    QV_PROPERTY(PaperSize)
    QV_PROPERTY(PaperSource)
    QV_PROPERTY(PrinterDuplex)

    static constexpr ElementMap kElements{
        QV_ROW(DriverName),       QV_ROW(PrinterName),       QV_ROW(PortName),         QV_ROW(PageMargins),
        QV_ROW(PageContentWidth), QV_ROW(PageContentHeight), QV_ROW(PaperOrientation), QV_ROW(PaperSize),
        QV_ROW(PaperSource),      QV_ROW(PrinterDuplex),
    };
};

// All margins are 0 until they are set. They are stored as given, with no check of one against
// another or against the page size.
struct CKWPageMarginsData {
    LONG Left = 0;
    LONG Right = 0;
    LONG Top = 0;
    LONG Bottom = 0;
};

class CKWPageMargins : public Model<CKWPageMargins, IZOLPageMargins>, public CKWPageMarginsData {
public:
    using Interfaces = InterfacesWithErrorInfo;

    QV_PROPERTY(Left)
    QV_PROPERTY(Right)
    QV_PROPERTY(Top)
    QV_PROPERTY(Bottom)

    static constexpr ElementMap kElements{
        QV_ROW(Left),
        QV_ROW(Right),
        QV_ROW(Top),
        QV_ROW(Bottom),
    };
};

QV_IMPLEMENTS(CKWPrintOptions, PrintOptions)
QV_IMPLEMENTS(CKWPageMargins, PageMargins)

}  // namespace quorvel
