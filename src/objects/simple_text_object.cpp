// A text object without paragraphs: one string in one font.
#include "objects/report_object_base.h"

namespace quorvel {

struct CKWSimpleTextObjectProperties {
    Lazy<IZOLFontColor, ::FontColor> FontColor;
    Bstr Text;
};

class CKWSimpleTextObject
    : public Model<CKWSimpleTextObject, IZOLReportObjectImpl<vqReportObjectKindText, IZOLSimpleTextObject>>,
      public CKWSimpleTextObjectProperties {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, IZOLReportObject, Persistence, IMarshal, IZOLObject>;

    CKWSimpleTextObject() {
        Width = 1440;
        Height = 200;
    }

    QV_PROPERTY(FontColor)
    QV_PROPERTY(Text)

    static constexpr ElementMap kElements{IZOLReportObjectImpl::kElements, QV_ROW(FontColor),
                                          QV_ROW(Text).Named("TextValue"_name)};
};

QV_IMPLEMENTS(CKWSimpleTextObject, SimpleTextObject)

}  // namespace quorvel
