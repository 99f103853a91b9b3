/*
 * Turns a status code into English text. FormatMessageW brings Win32 codes and HRESULTs to one
 * form, looks that up in a fixed table, and writes the text with a line end and a closing zero,
 * either into the caller's buffer or into a new block that the caller must free. Only system
 * messages are served; the unnamed parameters for source, language and arguments are ignored.
 */
#include <windows.h>

#include <algorithm>
#include <string_view>

#include "system/last_error.h"

using quorvel::platform::Fail;

namespace {

struct Message {
    HRESULT status;
    std::u16string_view text;
};

// Win32 errors stand here as HRESULTs, the form that FormatMessageW searches for. The search runs
// from the top, so of two entries with one status the first would win.
constexpr Message kMessages[] = {
    {S_OK, u"The operation completed successfully."},
    {E_NOTIMPL, u"Not implemented"},
    {E_NOINTERFACE, u"No such interface supported"},
    {E_POINTER, u"Invalid pointer"},
    {E_ABORT, u"Operation aborted"},
    {E_FAIL, u"Unspecified error"},
    {E_UNEXPECTED, u"Catastrophic failure"},
    {E_ACCESSDENIED, u"Access is denied."},
    {E_OUTOFMEMORY, u"Not enough storage is available to complete this operation."},
    {E_INVALIDARG, u"The parameter is incorrect."},
    {DISP_E_UNKNOWNINTERFACE, u"Unknown interface."},
    {DISP_E_MEMBERNOTFOUND, u"Member not found."},
    {DISP_E_PARAMNOTFOUND, u"Parameter not found."},
    {DISP_E_TYPEMISMATCH, u"Type mismatch."},
    {DISP_E_UNKNOWNNAME, u"Unknown name."},
    {DISP_E_NONAMEDARGS, u"No named arguments."},
    {DISP_E_BADVARTYPE, u"Bad variable type."},
    {DISP_E_EXCEPTION, u"Exception occurred."},
    {DISP_E_OVERFLOW, u"Out of present range."},
    {DISP_E_BADINDEX, u"Invalid index."},
    {DISP_E_BADPARAMCOUNT, u"Invalid number of parameters."},
    {DISP_E_PARAMNOTOPTIONAL, u"Parameter not optional."},
    {DISP_E_NOTACOLLECTION, u"Does not support a collection."},
    {TYPE_E_REGISTRYACCESS, u"Error accessing the OLE registry."},
    {TYPE_E_LIBNOTREGISTERED, u"Library not registered."},
    {TYPE_E_ELEMENTNOTFOUND, u"Element not found."},
    {TYPE_E_CANTLOADLIBRARY, u"Error loading type library/DLL."},
    {CLASS_E_NOAGGREGATION, u"Class does not support aggregation (or class object is remote)"},
    {CLASS_E_CLASSNOTAVAILABLE, u"ClassFactory cannot supply requested class"},
    {REGDB_E_WRITEREGDB, u"Could not write key to registry"},
    {REGDB_E_CLASSNOTREG, u"Class not registered"},
    {CO_E_NOTINITIALIZED, u"CoInitialize has not been called."},
    {CO_E_CLASSSTRING, u"Invalid class string"},
    {CO_E_DLLNOTFOUND, u"DLL for class not found"},
    {CO_E_ERRORINDLL, u"Error in the DLL"},
    {RPC_E_CHANGED_MODE, u"Cannot change thread mode after it is set."},
    {HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), u"The system cannot find the file specified."},
    {HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), u"The system cannot find the path specified."},
    {HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE), u"The handle is invalid."},
    {HRESULT_FROM_WIN32(ERROR_NOT_ENOUGH_MEMORY), u"Not enough storage is available to process this command."},
    {HRESULT_FROM_WIN32(ERROR_INVALID_DATA), u"The data is invalid."},
    {HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER), u"The data area passed to a system call is too small."},
    {HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND), u"The specified module could not be found."},
    {HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND), u"The specified procedure could not be found."},
    {HRESULT_FROM_WIN32(ERROR_DLL_INIT_FAILED), u"A dynamic link library (DLL) initialization routine failed."},
};

constexpr std::u16string_view kLineEnd = u"\r\n";

}  // namespace

DWORD FormatMessageW(DWORD flags, LPCVOID, DWORD message, DWORD, LPWSTR buffer, DWORD capacity, va_list*) {
    if (!buffer || !(flags & FORMAT_MESSAGE_FROM_SYSTEM)) return Fail<DWORD>(ERROR_INVALID_PARAMETER);
    // With the allocate flag, buffer is really the address of the caller's pointer. That pointer
    // is made null at once, so that a failure leaves nothing stale in it to free.
    auto* allocated = flags & FORMAT_MESSAGE_ALLOCATE_BUFFER ? reinterpret_cast<LPWSTR*>(buffer) : nullptr;
    if (allocated) *allocated = nullptr;

    // Codes up to 0xFFFF are taken for Win32 errors: 5 becomes 0x80070005, which is E_ACCESSDENIED
    // and finds "Access is denied.", while 0 stays S_OK.
    const HRESULT status = message <= 0xFFFF ? HRESULT_FROM_WIN32(message) : static_cast<HRESULT>(message);
    const Message* found = std::ranges::find(kMessages, status, &Message::status);
    if (found == std::end(kMessages)) return Fail<DWORD>(ERROR_MR_MID_NOT_FOUND);

    // In characters, without the closing zero: "Invalid pointer" has 15 and the line end 2, so
    // length is 17 and the buffer needs room for 18.
    const auto length = static_cast<DWORD>(found->text.size() + kLineEnd.size());
    if (allocated) {
        // Here capacity is a minimum size, not a limit. LocalFree can release the block, since it
        // passes it to CoTaskMemFree.
        buffer = *allocated = static_cast<LPWSTR>(CoTaskMemAlloc(std::max(capacity, length + 1) * sizeof(WCHAR)));
        if (!buffer) return Fail<DWORD>(ERROR_NOT_ENOUGH_MEMORY);
    } else if (capacity <= length) {
        return Fail<DWORD>(ERROR_INSUFFICIENT_BUFFER);
    }
    // The inner copy gives the number of characters that it wrote, which is where the line end
    // starts.
    kLineEnd.copy(buffer + found->text.copy(buffer, length), kLineEnd.size());
    buffer[length] = 0;
    return length;
}
