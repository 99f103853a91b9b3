#include "xml/dom_writer.h"

#include "framework/variant.h"
#include "framework/variant_util.h"
#include "xml/password_scrambler.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::xml {

DomWriter DomWriter::AppendElement(Name name) {
    ComPtr<IXMLDOMElement> child;
    Check(document_.createElement(name.bstr(), child.put()));
    Check(element_->appendChild(child.get(), nullptr));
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
    Check(object.Save(element_.get(), TRUE, context_.get()));
}

void DomWriter::WriteObjectToElement(IUnknown* object) {
    if (const auto persistent = TryQuery<ISPersistXml>(object)) WriteObject(*persistent);
}

void DomWriter::WriteStringElement(Name name, BSTR text) {
    if (text || !context_.OmitNullValues()) AppendElement(name).WriteNodeText(text);
}

void DomWriter::WriteEncryptedStringElement(Name name, BSTR password) {
    if (!password && context_.OmitNullValues()) return;
    DomWriter child = AppendElement(name);
    child.SetAttribute(kEncryptionAttribute, kEncryptionAlgorithm.bstr());
    child.AppendText(EncryptPasswordString(ViewOf(password)).get());
}

void DomWriter::WriteChildObjectElement(Name name, IUnknown* object) {
    if (const auto persistent = TryQuery<ISPersistXml>(object)) {
        AppendElement(name).WriteObject(*persistent);
    } else if (!context_.OmitNullValues()) {
        AppendElement(name);
    }
}

void DomWriter::WriteLongElement(Name name, LONG value) { AppendElement(name).AppendText(IntegerText(value).bstr()); }

void DomWriter::WriteDoubleElement(Name name, double value) {
    const Bstr text = DoubleToText(value);
    AppendElement(name).AppendText(text.get());
}

void DomWriter::WriteBoolElement(Name name, bool value) {
    AppendElement(name).AppendText((value ? kTrue : kFalse).bstr());
}

void DomWriter::WriteVariantElement(Name name, const VARIANT& value) {
    DomWriter child = AppendElement(name);
    if (value.vt == VT_DATE) {
        child.SetAttribute(kTypeAttribute, kDateType.bstr());
    } else {
        child.SetAttribute(kVariantTypeAttribute, VarTypeToTypeName(value.vt).bstr());
    }
    if (IsObjectVarType(value.vt)) {
        child.WriteObjectToElement(value.punkVal);
    } else {
        child.AppendText(VariantToText(value).get());
    }
}

}  // namespace quorvel::xml
