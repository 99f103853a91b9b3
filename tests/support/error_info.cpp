/*
 * Turns the calling thread's COM error information into a plain record, with the extended fields
 * filled only when the error object offers them.
 */
#include "tests/support/error_info.h"

#include "tests/support/objects.h"

namespace quorvel::test {

std::optional<TakenError> TakeError() {
    ComPtr<IErrorInfo> info;
    // GetErrorInfo also clears the thread's error, so a second call in a row finds none and
    // returns nullopt.
    if (GetErrorInfo(0, info.put()) != S_OK) return std::nullopt;
    TakenError error;
    error.description = ToUtf8(Get(info, &IErrorInfo::GetDescription).view());
    error.source = ToUtf8(Get(info, &IErrorInfo::GetSource).view());
    if (TryQuery<IExtendedErrorInfo>(info)) {
        error.status = Get(info, &IExtendedErrorInfo::get_HResult);
        error.file = ToUtf8(Get(info, &IExtendedErrorInfo::get_File).view());
        error.line = Get(info, &IExtendedErrorInfo::get_Line);
        error.hasInner = static_cast<bool>(Get(info, &IExtendedErrorInfo::get_Inner));
    }
    return error;
}

}  // namespace quorvel::test
