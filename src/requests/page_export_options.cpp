// The option records of the formats that keep the look of the page: RTF, PDF and HTML.
#include "requests/export_base.h"

namespace quorvel {

class CRTFWordExportFormatOptions : public PageBased<CRTFWordExportFormatOptions, IZOLRTFWordExportFormatOptions> {};

struct CEditableRTFExportFormatOptionsData {
    bool InsertPageBreaks = false;
};

class CEditableRTFExportFormatOptions
    : public PageBased<CEditableRTFExportFormatOptions, IZOLEditableRTFExportFormatOptions>,
      public CEditableRTFExportFormatOptionsData {
public:
    QV_PROPERTY(InsertPageBreaks)
    QV_RESERVED(reserved9)
    QV_RESERVED(reserved8)
    QV_RESERVED(reserved7)
    QV_RESERVED(reserved6)
    QV_RESERVED_FIVE(_b)

    static constexpr ElementMap kElements{IZOLPageBasedExportFormatOptionsImpl::kElements, QV_ROW(InsertPageBreaks)};
};

struct CPDFExportFormatOptionsData {
    bool CreateBookmarksFromGroupTree = false;
};

class CPDFExportFormatOptions : public PageBased<CPDFExportFormatOptions, IZOLPDFExportFormatOptions>,
                                public CPDFExportFormatOptionsData {
public:
    QV_PROPERTY(CreateBookmarksFromGroupTree)

    static constexpr ElementMap kElements{IZOLPageBasedExportFormatOptionsImpl::kElements,
                                          QV_ROW(CreateBookmarksFromGroupTree)};
};

struct CHTMLExportFormatOptionsData {
    Bstr BaseFile;
    bool SeparatePages = false;
    bool PageNavigator = false;
};

class CHTMLExportFormatOptions : public PageBased<CHTMLExportFormatOptions, IZOLHTMLExportFormatOptions>,
                                 public CHTMLExportFormatOptionsData {
public:
    QV_PROPERTY(BaseFile)
    QV_PROPERTY(SeparatePages)
    QV_PROPERTY(PageNavigator)

    static constexpr ElementMap kElements{
        IZOLPageBasedExportFormatOptionsImpl::kElements,
        QV_ROW(BaseFile),
        QV_ROW(SeparatePages),
        QV_ROW(PageNavigator),
    };
};

QV_IMPLEMENTS(CRTFWordExportFormatOptions, RTFWordExportFormatOptions)
QV_IMPLEMENTS(CEditableRTFExportFormatOptions, EditableRTFExportFormatOptions)
QV_IMPLEMENTS(CPDFExportFormatOptions, PDFExportFormatOptions)
QV_IMPLEMENTS(CHTMLExportFormatOptions, HTMLExportFormatOptions)

}  // namespace quorvel
