// What every kind of report object has: its place, its name and its common formats.
#pragma once

#include "xml/model.h"

namespace quorvel {

struct IZOLReportObjectImplData {
    LONG SectionCode = 0;
    VqReportObjectKindEnum Kind = vqReportObjectKindInvalid;
    LONG Left = 0;
    LONG Top = 0;
    LONG Width = 0;
    LONG Height = 0;
    Bstr SectionName;
    Bstr Name;
    Lazy<IZOLBorder, ::Border> Border;
    Lazy<IZOLObjectFormat, ::ObjectFormat> Format;
    Bstr LinkedURI;
    ComPtr<IZOLReportPartBookmark> ReportPartBookmark;
};

template <VqReportObjectKindEnum ClassKind, class I>
class IZOLReportObjectImpl : public Dual<I>, public IZOLReportObjectImplData {
public:
    using Self = IZOLReportObjectImpl;

    IZOLReportObjectImpl() { Kind = ClassKind; }

    QV_PROPERTY(SectionCode)
    QV_GET(Kind)
    QV_PROPERTY(Name)
    QV_PROPERTY(Format)
    QV_PROPERTY(Border)
    QV_PROPERTY(Left)
    QV_PROPERTY(Top)
    QV_PROPERTY(Width)
    QV_PROPERTY(Height)
    QV_PROPERTY(SectionName)
    QV_PROPERTY(LinkedURI)
    QV_PROPERTY(ReportPartBookmark)
    QV_RESERVED_TEN(reserved)

    // The kind belongs to the class. Only a load changes it.
    STDMETHODIMP put_Kind(VqReportObjectKindEnum) override { return S_OK; }

    static constexpr ElementMap kElements{
        QV_ROW(SectionCode), QV_ROW(SectionName),
        QV_ROW(Top),         QV_ROW(Left),
        QV_ROW(Width),       QV_ROW(Height),
        QV_ROW(Kind),        QV_ROW(Name).Named("ObjectName"_name),
        QV_ROW(Border),      QV_ROW(Format).Named("ObjectFormat"_name),
        QV_ROW(LinkedURI),   QV_ROW(ReportPartBookmark),
    };
};

}  // namespace quorvel
