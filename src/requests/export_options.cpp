// What travels with an export request: the format, and an option record that may be any automation object.
#include "framework/nesting.h"
#include "requests/export_base.h"

namespace quorvel {
namespace {

// A host's own page-based record need not answer IZOLObject, so that interface comes second, here and in the compare.
ComPtr<IDispatch> CloneRecord(IDispatch* record) {
    if (!record) return nullptr;
    if (const auto pageBased = TryQuery<IZOLPageBasedExportFormatOptions>(record)) {
        return Query<IDispatch>(ChildForCopy(pageBased.get(), true));
    }
    return Query<IDispatch>(ChildForCopy(Query<IZOLObject>(record).get(), true));
}

// Records that cannot be compared are not equal.
bool RecordsEqual(IDispatch* a, IDispatch* b) {
    if (IsSameObject(a, b)) return true;
    if (const auto pageBased = TryQuery<IZOLPageBasedExportFormatOptions>(a)) {
        return ObjectsEqual(pageBased.get(), TryQuery<IZOLPageBasedExportFormatOptions>(b).get());
    }
    const auto first = TryQuery<IZOLObject>(a);
    const auto second = TryQuery<IZOLObject>(b);
    if (!first || !second) return false;

    const NestedStep step;
    VARIANT_BOOL equal = VARIANT_FALSE;
    const HRESULT status = first->Equals(second.get(), &equal);
    if (status == E_POINTER) return false;  // how IZOLObject answers an object of another class
    Check(status);
    return equal != VARIANT_FALSE;
}

}  // namespace

struct CExportOptionsData {
    VqReportExportFormatEnum ExportFormatType = vqReportExportFormatPDF;
    ComPtr<IDispatch> FormatOptions;
    bool UseDefault = false;
};

class CExportOptions : public Model<CExportOptions, IZOLExportOptions>, public CExportOptionsData {
    void CopyFormatOptions(IZOLExportOptions& target, bool deep) {
        Check(target.put_FormatOptions((deep ? CloneRecord(FormatOptions.get()) : FormatOptions).get()));
    }

    // This side's record is read first, and held while the other side's getter runs.
    bool CompareFormatOptions(IZOLExportOptions& other) {
        const ComPtr<IDispatch> own = FormatOptions;
        return RecordsEqual(own.get(), Read(other, &IZOLExportOptions::get_FormatOptions).get());
    }

public:
    using Interfaces = InterfaceList<Persistence, Interface, IDispatch, IMarshal, IZOLObject>;

    QV_PROPERTY(ExportFormatType, kReportsNullOut)
    QV_PROPERTY(FormatOptions)
    QV_PROPERTY(UseDefault)
    QV_RESERVED(reserved9)
    QV_RESERVED(reserved8)
    QV_RESERVED(reserved7)
    QV_RESERVED(reserved6)
    QV_RESERVED_FIVE()

    static constexpr ElementMap kElements{
        QV_ROW(ExportFormatType).Named("ExportFormat"_name),
        QV_ELEMENT(FormatOptions)
            .Named("ExportOptions"_name)
            .CopiedBy(kStep<&Self::CopyFormatOptions>)
            .ComparedBy(kStep<&Self::CompareFormatOptions>),
        QV_ROW(UseDefault),
    };
};

QV_IMPLEMENTS(CExportOptions, ExportOptions)

}  // namespace quorvel
