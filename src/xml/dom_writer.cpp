#include "xml/dom_writer.h"

#include "framework/nesting.h"
#include "framework/variant.h"
#include "framework/variant_util.h"
#include "xml/password_scrambler.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {

DomWriter DomWriter::NewElement(Name name) {
    ComPtr<IXMLDOMElement> child;
    Check(document_.createElement(name.bstr(), child.put()));
    return {std::move(child), document_, context_};
}

void DomWriter::SetAttribute(Name name, BSTR value) {
    Check(element_->setAttribute(name.bstr(), BorrowedVariant(value)));
}

void DomWriter::AppendText(BSTR text) {
    ComPtr<IXMLDOMText> node;
    Check(document_.createTextNode(text ? text : ""_name.bstr(), node.put()));
    // Some DOMs make line feeds of the carriage returns in a new node, but keep those of a value that is put.
    if (ViewOf(text).find('\r') != TextView::npos) {
        if (const HRESULT status = node->put_nodeValue(BorrowedVariant(text)); status != E_NOTIMPL) Check(status);
    }
    Check(element_->appendChild(node.get(), nullptr));
}

void DomWriter::AppendTextElement(Name name, BSTR text) {
    AppendElement(name, [&](DomWriter& child) { child.AppendText(text); });
}

void DomWriter::WriteVersionAttribute() {
    if (context_.MustWriteVersion(kCurrentVersion)) SetAttribute(kVersionAttribute, kCurrentVersion.bstr());
}

void DomWriter::WriteNodeText(BSTR text) {
    if (!text) SetAttribute(kNilAttribute, kTrue.bstr());
    AppendText(text);
}

void DomWriter::WriteObject(ISPersistXml& object) {
    Bstr type;
    Check(object.GetProgID(type.put()));
    SetAttribute(kTypeAttribute, type.get());

    const ComPtr<IUnknown> identity = Query<IUnknown>(&object);
    const LONG id = context_.IdOf(identity.get());
    if (id != 0) SetAttribute(kIdAttribute, IntegerText(id).bstr());
    if (context_.WritesContentReferences()) {
        if (const LONG contentId = context_.ContentIdOf(identity.get()); contentId > 0) {
            SetAttribute(kContentIdAttribute, IntegerText(contentId).bstr());
            return;
        }
        context_.RecordContent(id, identity.get());
    }
    const NestedStep step;
    Check(object.Save(element_.get(), TRUE, context_.get()));
}

void DomWriter::WriteObjectToElement(IUnknown* object) {
    if (const auto persistent = TryQuery<ISPersistXml>(object)) WriteObject(*persistent);
}

void DomWriter::WriteStringElement(Name name, BSTR text) {
    if (text || !context_.OmitNullValues()) AppendElement(name, [&](DomWriter& child) { child.WriteNodeText(text); });
}

void DomWriter::WriteEncryptedStringElement(Name name, BSTR password) {
    if (!password && context_.OmitNullValues()) return;
    AppendElement(name, [&](DomWriter& child) {
        child.SetAttribute(kEncryptionAttribute, kEncryptionAlgorithm.bstr());
        child.AppendText(EncryptPasswordString(ViewOf(password)).get());
    });
}

void DomWriter::WriteChildObjectElement(Name name, IUnknown* object) {
    const auto persistent = TryQuery<ISPersistXml>(object);
    if (!persistent && context_.OmitNullValues()) return;
    AppendElement(name, [&](DomWriter& child) {
        if (persistent) child.WriteObject(*persistent);
    });
}

void DomWriter::WriteLongElement(Name name, LONG value) { AppendTextElement(name, IntegerText(value).bstr()); }

void DomWriter::WriteDoubleElement(Name name, double value) { AppendTextElement(name, DoubleToText(value).get()); }

void DomWriter::WriteBoolElement(Name name, bool value) { AppendTextElement(name, (value ? kTrue : kFalse).bstr()); }

void DomWriter::WriteVariantElement(Name name, const VARIANT& value) {
    AppendElement(name, [&](DomWriter& child) { child.WriteVariantValue(value); });
}

void DomWriter::WriteVariantValue(const VARIANT& value) {
    if (value.vt == VT_DATE) {
        SetAttribute(kTypeAttribute, kDateType.bstr());
    } else {
        SetAttribute(kVariantTypeAttribute, VarTypeToTypeName(value.vt).bstr());
    }
    if (IsObjectVarType(value.vt)) {
        WriteObjectToElement(value.punkVal);
    } else {
        AppendText(VariantToText(value).get());
    }
}

}  // namespace quorvel::xml
