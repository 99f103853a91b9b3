// What several of a viewer's request records share.
#pragma once

#include "xml/model.h"

namespace quorvel {

template <class I>
using ViewerRequestInterfaces = InterfaceList<IDispatch, I, Persistence, ISupportErrorInfo, IMarshal, IZOLObject>;

// A string getter that sets error information for a lack of memory as well as for a null out-parameter.
inline HRESULT GetReportingEveryFailure(Bstr& text, BSTR* out,
                                        std::source_location where = std::source_location::current()) noexcept {
    const HRESULT status = GetProperty(text, out, where);
    return FAILED(status) ? ReportSystemError(status, where) : status;
}

}  // namespace quorvel
