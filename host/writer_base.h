#pragma once

#include "framework/com_object.h"
#include "framework/variant_util.h"
#include "quorvel_persistence.h"

// A slot that the library never calls.
#define QV_PLACEHOLDER(slot) \
    STDMETHODIMP Placeholder##slot() override { return E_NOTIMPL; }

namespace quorvel::host {

// What every listener to WriteElementMap has in common. A list item is a value like any other, unless overridden.
class WriterBase : public ComObject<ISXmlWriter> {
public:
    QV_PLACEHOLDER(3)
    QV_PLACEHOLDER(4)
    QV_PLACEHOLDER(5)
    QV_PLACEHOLDER(6)
    QV_PLACEHOLDER(7)
    QV_PLACEHOLDER(8)

    STDMETHODIMP WriteStringItem(BSTR name, BSTR value, LONG, ISXmlContext* context, LONG) override {
        return WriteString(name, value, context, 0);
    }
    STDMETHODIMP WriteObjectItem(BSTR name, IVQXmlSerialize* value, LONG, ISXmlContext* context, LONG) override {
        return WriteObject(name, value, context, 0);
    }
};

}  // namespace quorvel::host
