// The host's serialization context as the DOM road uses it. There may be none, or only its plain half.
#pragma once

#include <optional>

#include "framework/bstr.h"
#include "framework/com_ptr.h"
#include "quorvel_persistence.h"

namespace quorvel::xml {

// A context may answer "I have none" with a failing status, so only a failing flags read, and running out of memory,
// end the save or load.
class HostContext {
public:
    explicit HostContext(ISXmlContext* context) : plain_(context), full_(TryQuery<ISerializationContext>(context)) {}

    ISXmlContext* get() const { return plain_; }

    bool OmitNullValues() { return HasFlag(SerializationOmitNullValues); }
    bool WritesContentReferences() { return HasFlag(SerializationContentReferences); }

    // Whether an element of this version needs the attribute. May make it the context's version.
    bool MustWriteVersion(Name version);

    // The version of an element, given its attribute (null when absent). The first one met becomes the context's.
    Bstr VersionInForce(Bstr attribute);

    LONG IdOf(IUnknown* object);
    LONG ContentIdOf(IUnknown* object);
    ComPtr<IUnknown> FindById(LONG id);
    ComPtr<IUnknown> FindByContentId(LONG id);
    void AddById(LONG id, IUnknown* object);
    void RecordContent(LONG id, IUnknown* object);
    ComPtr<ISXmlObjectFactory> Factory();

private:
    bool HasFlag(LONG flag);
    Bstr Version();

    ISXmlContext* plain_;
    ComPtr<ISerializationContext> full_;
    std::optional<LONG> flags_;
};

}  // namespace quorvel::xml
