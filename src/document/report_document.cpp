// The root of a report: what any document has, then its data, then the report itself.
#include "document/data_definition_copy.h"
#include "xml/model.h"

namespace quorvel {

// The members are split over three structs, one for each level of the interfaces: any document, a
// document with data, and the report. The class below joins them into one object.
struct IZOLDocumentImplData {
    Bstr RemoteID;
    Bstr Name;
    // The leading :: is needed, since the member has the same name as the global one given as
    // second argument and would otherwise hide it. The same holds for the other Lazy members
    // below.
    Lazy<IZOLPropertyBag, ::PropertyBag, "PropertyBag"> PropertyBag;
    LONG Options = 0;
    Variant Timestamp;
};

struct IZOLDataDocumentImplProperties {
    Lazy<IZOLDatabase, ::Database, "Database"> Database;
    Lazy<IZOLDataDefinition, ::DataDefinition, "DataDefinition"> DataDefinition;
};

struct CKWReportDocumentProperties {
    Lazy<IZOLSummaryInfo, ::SummaryInfo, "SummaryInfo"> SummaryInfo;
    Lazy<IZOLPrintOptions, ::PrintOptions, "PrintOptions"> PrintOptions;
    Lazy<IZOLReportDefinition, ::ReportDefinition, "ReportDefinition"> ReportDefinition;
    Lazy<IZOLReportOptions, ::ReportOptions, "ReportOptions"> ReportOptions;
    Lazy<IZOLCubeViewDocument, ::CubeViewDocument, "CubeViewDocument"> CubeViewDocument;
    Lazy<IZOLExcelViewDocument, ::ExcelViewDocument, "ExcelViewDocument"> ExcelViewDocument;
    LONG MajorVersion = 0;
    LONG MinorVersion = 0;
};

// The derived interfaces are listed along with their bases, so that a client may ask for the
// report, the data document or the plain document and reach the same object.
class CKWReportDocument : public Model<CKWReportDocument, IZOLReportDocument>,
                          public IZOLDocumentImplData,
                          public IZOLDataDocumentImplProperties,
                          public CKWReportDocumentProperties {
public:
    using Interfaces =
        InterfaceList<IZOLReportDocument, IZOLDataDocument, IZOLDocument, IDispatch, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(Name, kEmptyAsNull)
    QV_PROPERTY(PropertyBag, kCreatesBeforeNullOut)
    QV_PROPERTY(Options)
    QV_PROPERTY(RemoteID, kEmptyAsNull)
    QV_PROPERTY(Timestamp)
    QV_RESERVED(reserved2)
    QV_RESERVED(reserved1)
    QV_RESERVED(reserved0)

    QV_PROPERTY(Database, kCreatesBeforeNullOut)
    QV_PROPERTY(DataDefinition, kCreatesBeforeNullOut)
    QV_RESERVED(reserved14)
    QV_RESERVED(reserved13)
    QV_RESERVED(reserved12)
    QV_RESERVED(reserved11)
    QV_RESERVED(reserved10)

    QV_PROPERTY(ReportDefinition, kCreatesBeforeNullOut)
    QV_PROPERTY(ReportOptions, kCreatesBeforeNullOut)
    QV_PROPERTY(CubeViewDocument, kCreatesBeforeNullOut)
    QV_PROPERTY(SummaryInfo, kCreatesBeforeNullOut)
    QV_PROPERTY(MajorVersion)
    QV_PROPERTY(MinorVersion)
    QV_PROPERTY(ExcelViewDocument, kCreatesBeforeNullOut)
    QV_PROPERTY(PrintOptions, kCreatesBeforeNullOut)

    // A plain clone would not refer to the fields of the database that the target has just been given. The source is
    // held, since a host's target may take it away while it hands out its database.
    void CopyDataDefinitionTo(IZOLReportDocument& target, bool deep) {
        const ComPtr<IZOLDataDefinition> source = DataDefinition.value.Held();
        // In a shallow copy this stays the source's own definition, so both documents then share
        // one object. A null source also skips the block below, and the put then gives the target
        // null.
        ComPtr<IZOLDataDefinition> copy = source;
        if (copy && deep) {
            copy = Create<IZOLDataDefinition, ::DataDefinition>();
            // The database is read from the target and not from this document, so the target must
            // have its database by now. The temporary that owns it lives until the call has
            // returned, which keeps the raw pointer valid.
            CopyDataDefinition(*source, *copy, Read(target, &IZOLDataDocument::get_Database).get());
        }
        Check(target.put_DataDefinition(copy.get()));
    }

    // ChildForCopy is told whether the copy is deep, and Query then asks its result for the
    // interface that the put takes. A failing put throws, as in the step above.
    void CopyCubeViewTo(IZOLReportDocument& target, bool deep) {
        const auto copy = Query<IZOLCubeViewDocument>(ChildForCopy(CubeViewDocument.value.get(), deep));
        Check(target.put_CubeViewDocument(copy.get()));
    }

    // The order matters: Database has to stand before DataDefinition, because the copy step of the
    // latter reads the database that the target has been given. The two rows with CopiedBy replace
    // the usual copying of a child by the methods above. PropertyBag goes by the name "UID" in
    // XML, so renaming the member must not change that text.
    static constexpr ElementMap kElements{
        QV_ROW(Name),
        QV_ROW(RemoteID),
        QV_ROW(PropertyBag).Named("UID"_name),
        QV_ROW(Options),
        QV_ROW(Timestamp),
        QV_ROW(Database),
        QV_ROW(DataDefinition).CopiedBy(kStep<&Self::CopyDataDefinitionTo>),
        QV_ROW(SummaryInfo),
        QV_ROW(ReportDefinition),
        QV_ROW(PrintOptions),
        QV_ROW(ReportOptions),
        QV_ROW(CubeViewDocument).CopiedBy(kStep<&Self::CopyCubeViewTo>),
        QV_ROW(MajorVersion),
        QV_ROW(MinorVersion),
        QV_ROW(ExcelViewDocument),
    };
};

QV_IMPLEMENTS(CKWReportDocument, ReportDocument)

}  // namespace quorvel
