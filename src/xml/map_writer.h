// The host's writer as the rows of an element map call it. Everything here throws on a failure.
#pragma once

#include "framework/children.h"
#include "framework/text.h"
#include "quorvel_persistence.h"

namespace quorvel::xml {

class MapWriter {
public:
    MapWriter(ISXmlWriter& writer, ISXmlContext* context) : writer_(writer), context_(context) {}

    void WriteStartElement(Name name) { Check(writer_.WriteStartElement(name.bstr(), context_, 0)); }
    void WriteEndElement(Name name) { Check(writer_.WriteEndElement(name.bstr(), context_)); }
    void WriteString(Name name, BSTR value) { Check(writer_.WriteString(name.bstr(), value, context_, 0)); }
    void WriteLong(Name name, LONG value) { Check(writer_.WriteLong(name.bstr(), value, context_, 0)); }
    void WriteDouble(Name name, double value) { Check(writer_.WriteDouble(name.bstr(), value, context_, 0)); }
    void WriteBool(Name name, bool value) { Check(writer_.WriteBool(name.bstr(), ToVariantBool(value), context_, 0)); }
    void WriteVariant(Name name, const VARIANT& value) { Check(writer_.WriteVariant(name.bstr(), value, context_, 0)); }

    void WriteEncryptedString(Name name, BSTR value) {
        Check(writer_.WriteEncryptedString(name.bstr(), value, context_, 0));
    }

    // An object that cannot write itself is handed over as null.
    void WriteObject(Name name, IUnknown* value) {
        Check(writer_.WriteObject(name.bstr(), TryQuery<IVQXmlSerialize>(value).get(), context_, 0));
    }
    void WriteObjectItem(Name name, IUnknown* value) {
        Check(writer_.WriteObjectItem(name.bstr(), TryQuery<IVQXmlSerialize>(value).get(), -1, context_, 0));
    }

private:
    ISXmlWriter& writer_;
    ISXmlContext* context_;
};

}  // namespace quorvel::xml
