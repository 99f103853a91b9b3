// The objects that show an image: one that travels with the report, or one from a database field.
#include "objects/report_object_base.h"

namespace quorvel {

struct IZOLGraphicObjectImplData {
    Lazy<IZOLPictureFormat, ::PictureFormat> PictureFormat;
    LONG OriginalWidth = 0;
    LONG OriginalHeight = 0;
};

template <VqReportObjectKindEnum Kind, class I>
class IZOLGraphicObjectImpl : public IZOLReportObjectImpl<Kind, I>, public IZOLGraphicObjectImplData {
public:
    using Self = IZOLGraphicObjectImpl;

    QV_PROPERTY(PictureFormat)
    QV_PROPERTY(OriginalWidth)
    QV_PROPERTY(OriginalHeight)
    QV_RESERVED_TEN(reserved1)

    STDMETHODIMP get_XScaling(double* out) override {
        return GetScaling(this->Width, OriginalWidth, &IZOLPictureFormat::get_LeftCropping,
                          &IZOLPictureFormat::get_RightCropping, out);
    }
    STDMETHODIMP get_YScaling(double* out) override {
        return GetScaling(this->Height, OriginalHeight, &IZOLPictureFormat::get_TopCropping,
                          &IZOLPictureFormat::get_BottomCropping, out);
    }

    static constexpr ElementMap kElements{IZOLReportObjectImpl<Kind, I>::kElements, QV_ROW(PictureFormat),
                                          QV_ROW(OriginalWidth), QV_ROW(OriginalHeight)};

private:
    // The size shown over what the cropping leaves of the image; 0 when nothing is left.
    HRESULT GetScaling(LONG shown, LONG uncropped, auto nearCropping, auto farCropping, double* out) {
        if (!out) return E_POINTER;
        *out = 0.0;
        if (uncropped <= 0) return S_OK;
        return Guard([&] {
            std::int64_t cropped = uncropped;
            if (const auto format = PictureFormat.value.Held()) {
                cropped -= Read(*format, nearCropping);
                cropped -= Read(*format, farCropping);
            }
            if (cropped > 0) *out = shown / static_cast<double>(cropped);
        });
    }
};

struct CPictureObjectData {
    VqPictureTypeEnum PictureType = vqPictureTypeUnknown;
    ComPtr<IZOLStorage> PictureData;
    Bstr GraphicLocation;
    ComPtr<IZOLConditionFormula> GraphicLocationFormula;
};

class CPictureObject
    : public Model<CPictureObject, IZOLGraphicObjectImpl<vqReportObjectKindPicture, IZOLPictureObject>>,
      public CPictureObjectData {
public:
    using Interfaces =
        InterfaceList<Interface, IDispatch, IZOLReportObject, IZOLGraphicObject, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(PictureType, kNullOutIsInvalidArg)
    QV_PROPERTY(PictureData, kNullOutIsInvalidArg)
    QV_PROPERTY(GraphicLocationFormula)
    QV_PROPERTY(GraphicLocation)
    QV_RESERVED(reserved25)
    QV_RESERVED(reserved24)
    QV_RESERVED(reserved23)
    QV_RESERVED(reserved22)
    QV_RESERVED(reserved21)
    QV_RESERVED(reserved20)

    static constexpr ElementMap kElements{IZOLGraphicObjectImpl::kElements, QV_ROW(PictureType), QV_ROW(PictureData),
                                          QV_ROW(GraphicLocation), QV_ROW(GraphicLocationFormula)};
};

struct CKWBlobFieldObjectData {
    Bstr DataSourceName;
};

class CKWBlobFieldObject
    : public Model<CKWBlobFieldObject, IZOLGraphicObjectImpl<vqReportObjectKindBlobField, IZOLBlobFieldObject>>,
      public CKWBlobFieldObjectData {
public:
    using Interfaces = InterfaceList<Interface, IZOLReportObject, IZOLGraphicObject, IDispatch, ISupportErrorInfo,
                                     Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(DataSourceName)

    static constexpr ElementMap kElements{IZOLGraphicObjectImpl::kElements,
                                          QV_ROW(DataSourceName).Named("DataSource"_name)};
};

QV_IMPLEMENTS(CPictureObject, PictureObject)
QV_IMPLEMENTS(CKWBlobFieldObject, BlobFieldObject)

}  // namespace quorvel
