#include "framework/errors.h"

#include <quorvel_siblings.h>

#include <cstdio>
#include <memory>

#include "framework/described_error.h"
#include "framework/module.h"
#include "framework/utf8.h"
#include "platform/support/assertions.h"
#include "platform/support/resource_strings.h"

namespace quorvel {
namespace {

// Interfaces number their own errors from here.
constexpr ULONG kInterfaceErrorBase = 0x80040200;
constexpr ULONG kLastInterfaceError = 0x8004FFFF;

// Without its line break; empty when the system has no text.
Text LookUpSystemText(HRESULT status) {
    constexpr DWORD kFlags =
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    OLECHAR* buffer = nullptr;
    const DWORD length = FormatMessageW(kFlags, nullptr, status, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                        reinterpret_cast<OLECHAR*>(&buffer), 0, nullptr);
    const std::unique_ptr<OLECHAR, decltype(&LocalFree)> owner(buffer, &LocalFree);
    TextView text(buffer, length);
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
        if (text.ends_with('\r')) text.remove_suffix(1);
    }
    return Text(text);
}

Text WithNumber(const char* format, unsigned number) {
    char text[32];
    std::snprintf(text, sizeof text, format, number);
    return FromUtf8(text);
}

Text GetSystemErrorMessage(HRESULT status) {
    const Text text = LookUpSystemText(status);
    return text.empty() ? WithNumber("Unknown error 0x%X", status) : text;
}

// The same, except that an interface's own error is given by its number.
Text ErrorMessage(HRESULT status) {
    const auto code = static_cast<ULONG>(status);
    if (code > kInterfaceErrorBase && code <= kLastInterfaceError && LookUpSystemText(status).empty()) {
        return WithNumber("IDispatch error #%u", code - kInterfaceErrorBase);
    }
    return GetSystemErrorMessage(status);
}

struct ErrorFields {
    HRESULT status = S_OK;
    Bstr description;
    Bstr source;
    Bstr file;
    LONG line = -1;
    GUID guid{};
    Bstr helpFile;
    DWORD helpContext = 0;
};

// A part that cannot be read stays empty.
ErrorFields FieldsOf(IErrorInfo& plain, HRESULT status) {
    ErrorFields fields;
    fields.status = status;
    plain.GetDescription(fields.description.put());
    plain.GetGUID(&fields.guid);
    plain.GetHelpContext(&fields.helpContext);
    plain.GetHelpFile(fields.helpFile.put());
    plain.GetSource(fields.source.put());
    return fields;
}

ComPtr<IErrorInfo> CreateErrorInfoEx(const ErrorFields& fields, IErrorInfo* inner);

// Only extended errors can be chained, so a plain one is copied into one.
ComPtr<IExtendedErrorInfo> AsExtended(IErrorInfo* info, HRESULT status) {
    auto extended = TryQuery<IExtendedErrorInfo>(info);
    if (extended || !info) return extended;
    return TryQuery<IExtendedErrorInfo>(CreateErrorInfoEx(FieldsOf(*info, status), nullptr));
}

// The extended error object where it is available, else the platform's plain one, else null.
ComPtr<IErrorInfo> CreateErrorInfoEx(const ErrorFields& fields, IErrorInfo* inner) {
    ComPtr<IExtendedErrorInfo> extended;
    ComPtr<ICreateErrorInfo> builder;
    if (SUCCEEDED(CreateInstance(__uuidof(ExtendedErrorInfo), extended))) {
        builder = TryQuery<ICreateErrorInfo>(extended);
    } else {
        CreateErrorInfo(builder.put());
    }
    const auto info = TryQuery<IErrorInfo>(builder);
    if (!info) {
        AssertUnreachable();
        return nullptr;
    }

    // Part of a description is better than none, so a part that cannot be stored is left out.
    if (extended) {
        const auto chained = AsExtended(inner, fields.status);
        extended->put_HResult(fields.status);
        extended->put_Source(fields.source.get());
        extended->put_Description(fields.description.get());
        extended->put_File(fields.file.get());
        extended->put_Line(fields.line);
        extended->put_Inner(chained.get());
    }
    builder->SetDescription(fields.description.get());
    builder->SetSource(fields.source.get());
    builder->SetGUID(fields.guid);
    builder->SetHelpContext(fields.helpContext);
    builder->SetHelpFile(fields.helpFile.get());
    return info;
}

// Null when memory runs out: that must not replace the status being reported.
template <class Describe>
ComPtr<IErrorInfo> CreateModuleErrorInfo(HRESULT status, Describe describe, std::source_location where,
                                         IErrorInfo* inner = nullptr) noexcept {
    try {
        ErrorFields fields;
        fields.status = status;
        fields.description = Bstr(describe());
        fields.source = Bstr(module::GetModuleFileNameOnly());
        fields.file = BstrFromUtf8(where.file_name());
        fields.line = static_cast<LONG>(where.line());
        return CreateErrorInfoEx(fields, inner);
    } catch (...) {
        return nullptr;
    }
}

// Takes the error information that a failed call left on the thread.
DescribedError MakeComError(HRESULT status) {
    DescribedError error{{status}, nullptr};
    GetErrorInfo(0, error.info.put());
    return error;
}

[[noreturn]] void ThrowError(DescribedError error, ComPtr<IErrorInfo> betterInfo) {
    if (betterInfo) error.info = std::move(betterInfo);
    throw error;
}

[[noreturn]] void RethrowWithLocation(const DescribedError& error, std::source_location where) {
    const auto describe = [&] {
        if (!error.info) return ErrorMessage(error.status);
        Bstr description;
        error.info->GetDescription(description.put());
        return Text(description.view());
    };
    ThrowError(error, CreateModuleErrorInfo(error.status, describe, where, error.info.get()));
}

}  // namespace

void ThrowIfFailed(HRESULT status, TextView name, std::source_location where) {
    if (SUCCEEDED(status)) return;
    const DescribedError fallback = MakeComError(status);
    const auto describe = [&] { return SResString(OLESTR("%1 - %2"), '%', {ErrorMessage(status), name}); };
    ThrowError(fallback, CreateModuleErrorInfo(status, describe, where));
}

void CheckHResult(HRESULT status, std::source_location where) {
    if (FAILED(status)) RethrowWithLocation(MakeComError(status), where);
}

HRESULT ReportSystemError(HRESULT status, std::source_location where) noexcept {
    const auto describe = [&] { return GetSystemErrorMessage(status); };
    SetErrorInfo(0, CreateModuleErrorInfo(status, describe, where).get());
    return status;
}

}  // namespace quorvel
