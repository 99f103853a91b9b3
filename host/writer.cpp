// The writer road. It prints what the library's DOM road would build.

#include "framework/nesting.h"
#include "framework/utf8.h"
#include "host/context.h"
#include "host/errors.h"
#include "host/printer.h"
#include "host/root_element.h"
#include "xml/password_scrambler.h"
#include "xml/value_text.h"
#include "xml/vocabulary.h"

namespace quorvel::host {
namespace {

// Prints the attributes that an object adds about itself. They go into the start tag that the
// shared printer has just begun, so the list is only of use before any text or child element is
// written.
class AttributeList final : public ComObject<ISXmlAttributeList> {
public:
    explicit AttributeList(Printer<OLECHAR>& printer) : printer_(printer) {}

    QV_PLACEHOLDER(3)
    QV_PLACEHOLDER(4)
    QV_PLACEHOLDER(5)
    QV_PLACEHOLDER(6)
    QV_PLACEHOLDER(7)
    QV_PLACEHOLDER(8)
    QV_PLACEHOLDER(9)

    STDMETHODIMP AddAttribute(BSTR name, BSTR value, LONG) override {
        return Guard([&] { printer_.Attribute(ViewOf(name), ViewOf(value)); });
    }

private:
    Printer<OLECHAR>& printer_;
};

// Prints the document while the objects describe themselves. WriteBody asks an object for its
// members through WriteElementMap, whose calls come back to the Write methods here, and a child
// object leads through WriteChild to WriteBody again. All of it goes to one printer in document
// order, so an element's attributes have to be written before its content.
class Writer final : public WriterBase {
public:
    explicit Writer(const Options& options) : context_(MakeObject<Context>(options)), printer_(options.indent) {}

    std::string WriteDocument(IVQXmlSerialize& root) {
        // Comes first, because WriteChild asks the context for ids as soon as the first child
        // turns up.
        context_->PrepareToSave(&root);
        Bstr progId;
        Check(root.GetProgID(progId.put()));
        printer_.StartElement(RootNameOf(progId.view()));
        printer_.Attribute(kInstanceNamespaceAttribute, kInstanceNamespace);
        printer_.Attribute(xml::kTypeAttribute, progId.view());
        // The root goes straight to WriteBody and not through WriteChild, so no id or content id
        // is printed for it.
        WriteBody(root);
        printer_.EndElement(RootNameOf(progId.view()));
        return printer_.Finish();
    }

    // The elements around the one that failed, and that one.
    const std::string& failedPath() const { return failedPath_; }

    STDMETHODIMP WriteStartElement(BSTR name, ISXmlContext*, LONG) override {
        // While a group is open, OmitsNull answers false, so a null inside it is still written.
        ++openGroups_;
        return Guard([&] { printer_.StartElement(ViewOf(name)); });
    }
    STDMETHODIMP WriteEndElement(BSTR name, ISXmlContext*) override {
        --openGroups_;
        return Guard([&] { printer_.EndElement(ViewOf(name)); });
    }

    STDMETHODIMP WriteObject(BSTR name, IVQXmlSerialize* value, ISXmlContext* context, LONG) override {
        // The item form does the work for both and ignores the index. It does not ask OmitsNull,
        // so a null in a list keeps its place, while a null member can be left out.
        return !value && OmitsNull() ? S_OK : WriteObjectItem(name, value, -1, context, 0);
    }
    STDMETHODIMP WriteObjectItem(BSTR name, IVQXmlSerialize* value, LONG, ISXmlContext*, LONG) override {
        return Element(name, [&] { WriteChild(value); });
    }

    STDMETHODIMP WriteString(BSTR name, BSTR value, ISXmlContext* context, LONG) override {
        return !value && OmitsNull() ? S_OK : WriteStringItem(name, value, -1, context, 0);
    }
    STDMETHODIMP WriteStringItem(BSTR name, BSTR value, LONG, ISXmlContext*, LONG) override {
        return Element(name, [&] {
            // Lets a reader tell a null string from an empty one.
            if (!value) printer_.Attribute(xml::kNilAttribute, xml::kTrue);
            printer_.Characters(ViewOf(value));
        });
    }
    STDMETHODIMP WriteEncryptedString(BSTR name, BSTR value, ISXmlContext*, LONG) override {
        if (!value && OmitsNull()) return S_OK;
        return Element(name, [&] {
            printer_.Attribute(xml::kEncryptionAttribute, xml::kEncryptionAlgorithm);
            printer_.Characters(xml::EncryptPasswordString(ViewOf(value)).view());
        });
    }

    STDMETHODIMP WriteLong(BSTR name, LONG value, ISXmlContext*, LONG) override {
        return Element(name, [&] { printer_.Characters(xml::IntegerText(value).view()); });
    }
    STDMETHODIMP WriteULong(BSTR name, ULONG value, ISXmlContext*, LONG) override {
        return Element(name, [&] { printer_.Characters(xml::IntegerText(value).view()); });
    }
    STDMETHODIMP WriteDouble(BSTR name, double value, ISXmlContext*, LONG) override {
        return Element(name, [&] { printer_.Characters(xml::DoubleToText(value).view()); });
    }
    STDMETHODIMP WriteBool(BSTR name, VARIANT_BOOL value, ISXmlContext*, LONG) override {
        return Element(name, [&] { printer_.Characters(value ? xml::kTrue : xml::kFalse); });
    }

    STDMETHODIMP WriteVariant(BSTR name, VARIANT value, ISXmlContext*, LONG) override {
        return Element(name, [&] {
            // A date is marked with another attribute than the other types. An object gets two
            // marks: its variant type here and its ProgID from WriteChild.
            if (value.vt == VT_DATE) {
                printer_.Attribute(xml::kTypeAttribute, xml::kDateType);
            } else {
                printer_.Attribute(xml::kVariantTypeAttribute, xml::VarTypeToTypeName(value.vt));
            }
            if (IsObjectVarType(value.vt)) {
                WriteChild(TryQuery<IVQXmlSerialize>(value.punkVal).get());
            } else {
                printer_.Characters(xml::VariantToText(value).view());
            }
        });
    }

private:
    // A reader needs both the key and the value of an entry, null or not.
    bool OmitsNull() const { return context_->options().omitNullValues && openGroups_ == 0; }

    // The frame around each value. `fill` has to write attributes before text or children, and if
    // it throws, the end of the element is not printed.
    template <class Fill>
    HRESULT Element(BSTR name, Fill fill) {
        const HRESULT status = Guard([&] {
            printer_.StartElement(ViewOf(name));
            fill();
            printer_.EndElement(ViewOf(name));
        });
        // Each enclosing Element puts its own name in front while the failure travels outward. If
        // `b` inside `a` fails, the inner call makes `/b` and the outer one `/a/b`. The result of
        // this second Guard is dropped, so trouble with the path does not replace the first
        // status.
        if (FAILED(status)) Guard([&] { failedPath_.insert(0, '/' + ToUtf8(ViewOf(name))); });
        return status;
    }

    void WriteChild(IVQXmlSerialize* child) {
        if (!child) return;
        Bstr progId;
        Check(child->GetProgID(progId.put()));
        printer_.Attribute(xml::kTypeAttribute, progId.view());

        LONG id = 0;
        Check(context_->GetObjectId(child, &id));
        printer_.Attribute(xml::kIdAttribute, xml::IntegerText(id).view());

        LONG contentId = 0;
        Check(context_->GetContentId(child, &contentId));
        // A positive content id refers to equal content that is already in the document, so the
        // element ends after its attributes.
        if (contentId > 0) {
            printer_.Attribute(xml::kContentIdAttribute, xml::IntegerText(contentId).view());
        } else {
            // Recorded before the body is written, because the children inside it ask the same
            // context for their ids.
            Check(context_->RecordContent(id, child));
            const NestedStep step;
            WriteBody(*child);
        }
    }

    void WriteBody(IVQXmlSerialize& object) {
        // The version and the object's own attributes belong to the start tag, so both come before
        // WriteElementMap, which may write child elements.
        WriteVersion(object);
        Check(object.AddAttributes(&attributes_));
        // Groups are counted for each object separately. A child written inside one open group of
        // its parent starts at 0, so its own nulls can be left out, and afterwards the parent gets
        // its 1 back.
        const int outerGroups = std::exchange(openGroups_, 0);
        Check(object.WriteElementMap(this, context_.get()));
        openGroups_ = outerGroups;
    }

    void WriteVersion(IVQXmlSerialize& object) {
        Bstr version;
        Check(object.GetXmlVersion(version.put()));
        if (version.empty()) return;
        if (context_->options().inheritVersions) {
            // The comparison is with the first version met in the document, not with that of the
            // nearest parent. After a first 8.0, another 8.0 prints nothing, while 9.0 is printed
            // even inside another 9.0. An empty version has returned before this and does not
            // count as the first.
            if (EqualIgnoringCase(version.view(), inheritedVersion_.view())) return;
            if (!inheritedVersion_) inheritedVersion_ = version;
        }
        printer_.Attribute(xml::kVersionAttribute, version.view());
    }

    ComPtr<Context> context_;
    Printer<OLECHAR> printer_;
    // Lives inside the writer and is handed out by address, so an object must not keep the pointer
    // after the save. It prints through `printer_`, which is declared before it.
    AttributeList attributes_{printer_};
    Bstr inheritedVersion_;
    std::string failedPath_;
    int openGroups_ = 0;  // within the innermost object
};

}  // namespace

std::string SaveWithWriter(IUnknown* object, const Options& options) {
    // Declared outside the try block, because the handler still reads its failed path.
    Writer writer(options);
    try {
        if (!object) Fail(E_POINTER);
        return writer.WriteDocument(*Query<IVQXmlSerialize>(object));
    } catch (const ComError& error) {
        // Keeps the status and adds the place. A path of `/a/b` gives "Cannot save the object at
        // a/b"; a failure outside any such element gives the sentence without a place.
        FailWith(error.status, "Cannot save the object" +
                                   (writer.failedPath().empty() ? "" : " at " + writer.failedPath().substr(1)));
    }
}

}  // namespace quorvel::host
