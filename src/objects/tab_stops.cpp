#include "xml/list.h"

namespace quorvel {

class CZOLTabStop : public Model<CZOLTabStop, IZOLTabStop> {
    VqAlignmentEnum Alignment = vqAlignmentDefault;
    LONG XOffset = 0;

public:
    QV_PROPERTY(XOffset)
    QV_PROPERTY(Alignment)

    static constexpr ElementMap kElements{QV_ROW(Alignment), QV_ROW(XOffset)};
};

class CZOLTabStops : public List<CZOLTabStops, IZOLTabStops, "TabStop"> {};

QV_IMPLEMENTS(CZOLTabStop, TabStop)
QV_IMPLEMENTS(CZOLTabStops, TabStops)

}  // namespace quorvel
