#include "xml/model.h"

namespace quorvel {

// What is cut off each side. A negative value adds space.
struct CPictureFormatProperties {
    LONG LeftCropping = 0;
    LONG TopCropping = 0;
    LONG RightCropping = 0;
    LONG BottomCropping = 0;
};

class CPictureFormat : public Format<CPictureFormat, IZOLPictureFormat>, public CPictureFormatProperties {
public:
    QV_PROPERTY(LeftCropping)
    QV_PROPERTY(TopCropping)
    QV_PROPERTY(RightCropping)
    QV_PROPERTY(BottomCropping)

    static constexpr ElementMap kElements{
        QV_ROW(LeftCropping),
        QV_ROW(TopCropping),
        QV_ROW(RightCropping),
        QV_ROW(BottomCropping),
    };
};

QV_IMPLEMENTS(CPictureFormat, PictureFormat)

}  // namespace quorvel
