// Error information that also says where the failure was noticed and what caused it.
#include <quorvel_siblings.h>

#include "framework/dispatch.h"
#include "framework/instance.h"
#include "framework/properties.h"

namespace quorvel {
namespace {

struct ExtendedErrorProperties {
    LONG HResult = S_OK;
    Bstr Source;
    Bstr Description;
    Bstr File;
    LONG Line = 0;
    ComPtr<IExtendedErrorInfo> Inner;
    GUID Guid{};
    Bstr HelpFile;
    DWORD HelpContext = 0;
};

class ExtendedError : public Component,
                      public DispatchImpl<IExtendedErrorInfo>,
                      public IErrorInfo,
                      public ICreateErrorInfo,
                      ExtendedErrorProperties {
public:
    using Interfaces = InterfaceList<IExtendedErrorInfo, IDispatch, IErrorInfo, ICreateErrorInfo, IMarshal>;

    QV_PROPERTY(HResult)
    QV_RESERVED(reserved1)
    QV_RESERVED(reserved0)
    QV_PROPERTY(Source)
    QV_PROPERTY(Description)
    QV_PROPERTY(File)
    QV_PROPERTY(Line)
    QV_PROPERTY(Inner)

    STDMETHODIMP GetGUID(GUID* out) override { return GetProperty(Guid, out); }
    STDMETHODIMP GetSource(BSTR* out) override { return GetProperty(Source, out); }
    STDMETHODIMP GetDescription(BSTR* out) override { return GetProperty(Description, out); }
    STDMETHODIMP GetHelpFile(BSTR* out) override { return GetProperty(HelpFile, out); }
    STDMETHODIMP GetHelpContext(DWORD* out) override { return GetProperty(HelpContext, out); }

    STDMETHODIMP SetGUID(REFGUID value) override { return PutProperty(Guid, value); }
    STDMETHODIMP SetSource(LPOLESTR value) override { return PutProperty(Source, value); }
    STDMETHODIMP SetDescription(LPOLESTR value) override { return PutProperty(Description, value); }
    STDMETHODIMP SetHelpFile(LPOLESTR value) override { return PutProperty(HelpFile, value); }
    STDMETHODIMP SetHelpContext(DWORD value) override { return PutProperty(HelpContext, value); }
};

}  // namespace

QV_IMPLEMENTS(ExtendedError, ExtendedErrorInfo)

}  // namespace quorvel
