// The XML interfaces, and copy and compare, over a class's element map.
#pragma once

#include "framework/object_base.h"
#include "xml/element_map.h"

namespace quorvel {

// Which of these interfaces a class answers is up to its interface list.
class PersistentObject : public ObjectBase,
                         public IVQSAXEventHandler,
                         public IVQXmlSerialize,
                         public ISPersistXml,
                         public ISPersistXmlContentReference {
public:
    STDMETHODIMP GetInterfaceIIDs(ULONG* count, IID** ids) final;
    STDMETHODIMP GetProgID(BSTR* out) final { return GetClassProgId(out); }
    STDMETHODIMP Save(IUnknown* node, BOOL flag, ISXmlContext* context) override;
    STDMETHODIMP Load(IUnknown* node, ISXmlContext* context) override;
    STDMETHODIMP GetPersistFlag(BOOL* out) final;

    STDMETHODIMP GetXmlVersion(BSTR* out) final;
    STDMETHODIMP AddAttributes(ISXmlAttributeList*) override { return S_OK; }
    STDMETHODIMP WriteElementMap(ISXmlWriter* writer, ISXmlContext* context) final;

    STDMETHODIMP OnStartElement(LPCOLESTR path, void* unread, SAXValueType* valueType) final;
    STDMETHODIMP OnEndElement(LPCOLESTR path) override;
    STDMETHODIMP OnUnsupportedEvent(void*) final { return E_NOTIMPL; }
    STDMETHODIMP OnObjectValue(LPCOLESTR path, IUnknown* value) final { return SetValue(path, value); }
    STDMETHODIMP OnStringValue(LPCOLESTR path, BSTR value) final { return SetValue(path, value); }
    STDMETHODIMP OnLongValue(LPCOLESTR path, LONG value) final { return SetValue(path, value); }
    STDMETHODIMP OnULongValue(LPCOLESTR path, ULONG value) final { return SetValue(path, value); }
    STDMETHODIMP OnDoubleValue(LPCOLESTR path, double value) final { return SetValue(path, value); }
    STDMETHODIMP OnVariantValue(LPCOLESTR path, VARIANT value) final { return SetValue(path, &value); }
    STDMETHODIMP OnBoolValue(LPCOLESTR path, VARIANT_BOOL value) final {
        return SetValue(path, value != VARIANT_FALSE);
    }

    STDMETHODIMP IsContentEqual(IUnknown* other, VARIANT_BOOL* result) final;
    STDMETHODIMP CloneContent(IUnknown** out) final;
    STDMETHODIMP Reserved5() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved10() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved11() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved12() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved13() final { return E_NOTIMPL; }
    STDMETHODIMP Reserved14() final { return E_NOTIMPL; }

protected:
    virtual const RowTable& Table() const = 0;
    std::span<const Row> Rows() const { return Table().rows; }

    // Asks `other`, which is of this class's base interface, whether it equals this object.
    virtual HRESULT AskWhetherEqual(IUnknown& other, VARIANT_BOOL* result) = 0;

    void CopyRows(IUnknown& target, bool deep);
    bool CompareRows(IUnknown& other);

private:
    struct Match {
        const Row* row = nullptr;
        SAXValueType type = SAXValueNone;
    };

    Match FindElement(LPCOLESTR path) const;
    HRESULT SetValue(LPCOLESTR path, const xml::SaxValue& value) noexcept;
};

}  // namespace quorvel
