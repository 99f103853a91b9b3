#pragma once

#include <vector>

#include "framework/com_object.h"
#include "framework/text.h"
#include "quorvel_persistence.h"

namespace quorvel::host {

// Makes every persistent class of the library and of its sibling server, by programmatic identifier.
class ObjectFactory final : public ComObject<ISXmlObjectFactory> {
public:
    // Throws CO_E_CLASSSTRING for any other name.
    template <class I>
    ComPtr<I> Create(TextView progId) {
        ComPtr<I> created;
        const HRESULT status = CreateByName(progId, __uuidof(I), created.put_void());
        Check(status == CLASS_E_CLASSNOTAVAILABLE || status == E_NOINTERFACE ? CO_E_CLASSSTRING : status);
        return created;
    }

    STDMETHODIMP CreateObject(BSTR progId, BSTR xmlVersion, REFIID iid, void** created) override;

private:
    HRESULT CreateByName(TextView progId, REFIID iid, void** created);

    std::vector<ComPtr<IClassFactory>> classObjects_;  // by class number, each fetched on first use
};

}  // namespace quorvel::host
