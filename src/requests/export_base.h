// What the export records share: a run of reserved slots, and the page range of those that have one.
#pragma once

#include "xml/model.h"

#define QV_RESERVED_FIVE(Suffix)   \
    QV_RESERVED(reserved5##Suffix) \
    QV_RESERVED(reserved4##Suffix) \
    QV_RESERVED(reserved3##Suffix) \
    QV_RESERVED(reserved2##Suffix) \
    QV_RESERVED(reserved1##Suffix)

namespace quorvel {

struct PageRange {
    LONG StartPageNumber = 0;
    LONG EndPageNumber = 0;
};

template <class I>
class IZOLPageBasedExportFormatOptionsImpl : public Dual<I>, public PageRange {
public:
    using Self = IZOLPageBasedExportFormatOptionsImpl;

    QV_PROPERTY(StartPageNumber)
    QV_PROPERTY(EndPageNumber)
    QV_RESERVED_FIVE()

    static constexpr ElementMap kElements{QV_ROW(StartPageNumber), QV_ROW(EndPageNumber)};
};

template <class C, class I>
class PageBased : public Model<C, IZOLPageBasedExportFormatOptionsImpl<I>> {
public:
    using Interfaces = InterfaceList<IZOLPageBasedExportFormatOptions, I, IDispatch, Persistence, IMarshal, IZOLObject>;
};

}  // namespace quorvel
