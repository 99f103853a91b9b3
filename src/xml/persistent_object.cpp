#include "xml/persistent_object.h"

#include <new>
#include <optional>

#include "framework/items.h"
#include "framework/nesting.h"
#include "xml/dom_reader.h"
#include "xml/dom_writer.h"
#include "xml/load_scope.h"
#include "xml/map_writer.h"
#include "xml/vocabulary.h"

namespace quorvel {
namespace {

ComPtr<IXMLDOMElement> ElementOf(IUnknown* node) {
    ComPtr<IXMLDOMElement> element;
    const HRESULT status = node ? node->QueryInterface(__uuidof(IXMLDOMElement), element.put_void()) : E_NOINTERFACE;
    Check(status == E_NOINTERFACE ? E_INVALIDARG : status);
    return element;
}

bool IsOwnElement(LPCOLESTR path) { return !path || !*path; }

// Lives while this thread walks an object's map for a host's writer. A writer may write each child as it comes, from
// within its parent's walk; the child is then a level deeper, and takes the step that a DOM save takes as it writes a
// child's content. A child that the writer gives as a reference to content written before has no walk, and no step.
class WriteWalk {
public:
    WriteWalk() {
        if (open_ > 0) step_.emplace();
        ++open_;
    }
    WriteWalk(const WriteWalk&) = delete;
    ~WriteWalk() { --open_; }

private:
    std::optional<NestedStep> step_;
    static inline thread_local int open_ = 0;
};

// Most characters of a name come after '/', so one comparison passes them.
TextView FirstElementOf(LPCOLESTR path) {
    std::size_t length = 0;
    while (path[length] > '/' || (path[length] && path[length] != '/')) ++length;
    return {path, length};
}

}  // namespace

HRESULT PersistentObject::GetInterfaceIIDs(ULONG* count, IID** ids) {
    if (!count || !ids) return E_POINTER;
    *count = 0;
    const auto table = InterfaceTable();
    *ids = static_cast<IID*>(CoTaskMemAlloc(table.size() * sizeof(IID)));
    if (!*ids) return E_OUTOFMEMORY;
    for (const InterfaceEntry& entry : table) (*ids)[(*count)++] = *entry.iid;
    return S_OK;
}

HRESULT PersistentObject::GetPersistFlag(BOOL* out) {
    if (out) *out = TRUE;
    return S_OK;
}

HRESULT PersistentObject::GetXmlVersion(BSTR* out) { return CopyStringToBSTR(xml::kCurrentVersion.bstr(), out); }

HRESULT PersistentObject::Save(IUnknown* node, BOOL, ISXmlContext* context) {
    return Guard([&] {
        auto element = ElementOf(node);
        const auto document = Read(*element, &IXMLDOMNode::get_ownerDocument);
        if (!document) Fail(E_INVALIDARG);
        xml::HostContext host(context);
        xml::DomWriter dom(std::move(element), *document, host);
        dom.WriteVersionAttribute();
        for (const Row& row : Rows()) {
            if (row.xml) row.xml->save(*this, dom, row.element);
        }
    });
}

HRESULT PersistentObject::Load(IUnknown* node, ISXmlContext* context) {
    return Guard([&] {
        // The object reader has opened a scope for every object but the one that the host loads itself.
        std::optional<xml::LoadScope> scope;
        if (!xml::LoadScope::IsInnermost(GetControllingUnknown())) scope.emplace(GetControllingUnknown(), 0);
        xml::HostContext host(context);
        xml::DomReader dom(*ElementOf(node), host);
        for (const Row& row : Rows()) {
            if (row.xml) row.xml->load(*this, dom, row.element);
        }
        if (scope) scope->Finish();
    });
}

HRESULT PersistentObject::WriteElementMap(ISXmlWriter* writer, ISXmlContext* context) {
    if (!writer) return E_INVALIDARG;
    return Guard([&] {
        const WriteWalk walk;
        xml::MapWriter out(*writer, context);
        for (const Row& row : Rows()) {
            if (row.xml) row.xml->write(*this, out, row.element);
        }
    });
}

PersistentObject::Match PersistentObject::FindElement(LPCOLESTR path) const {
    if (IsOwnElement(path)) return {};
    const TextView element = FirstElementOf(path);
    const RowTable& table = Table();
    for (const Row* row = table.First(element); row; row = table.Next(*row)) {
        if (!row->xml) continue;
        if (!row->xml->announce) return {row, row->xml->type};
        if (const auto type = row->xml->announce(path + element.size())) return {row, *type};
    }
    return {};
}

HRESULT PersistentObject::OnStartElement(LPCOLESTR path, void*, SAXValueType* valueType) {
    if (!valueType) return E_POINTER;
    if (IsOwnElement(path)) {
        for (const Row& row : Rows()) {
            if (row.xml && row.xml->reset) row.xml->reset(*this);
        }
        *valueType = SAXValueObject;
        return S_OK;
    }
    const Match match = FindElement(path);
    *valueType = match.type;
    return match.row ? S_OK : S_FALSE;
}

HRESULT PersistentObject::OnEndElement(LPCOLESTR path) {
    return IsOwnElement(path) || FindElement(path).row ? S_OK : S_FALSE;
}

HRESULT PersistentObject::SetValue(LPCOLESTR path, const xml::SaxValue& value) noexcept {
    const Row* row = FindElement(path).row;
    if (!row) return E_UNEXPECTED;
    return Guard([&] {
        try {
            row->xml->setValue(*this, value);
        } catch (const std::bad_alloc&) {
            // On the event road a container that cannot take the value reports E_FAIL, not a lack of memory.
            if (row->xml->reset) Fail(E_FAIL);
            throw;
        }
    });
}

HRESULT PersistentObject::IsContentEqual(IUnknown* other, VARIANT_BOOL* result) {
    if (!result) return E_POINTER;
    *result = VARIANT_FALSE;
    if (!other) return E_INVALIDARG;
    const ComPtr<IUnknown> same = InterfaceOf(other, BaseIid());
    if (!same) return S_FALSE;

    // Equals may look at only the part that its own class knows, so both sides are asked.
    VARIANT_BOOL equal = VARIANT_FALSE;
    const HRESULT status = CompareWith(same.get(), &equal);
    return SUCCEEDED(status) && equal ? AskWhetherEqual(*same, result) : status;
}

HRESULT PersistentObject::CloneContent(IUnknown** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guard([&] { *out = Query<IUnknown>(MakeClone(VARIANT_TRUE)).detach(); });
}

void PersistentObject::CopyRows(IUnknown& target, bool deep) {
    for (const Row& row : Rows()) {
        if (row.copy) row.copy(*this, target, deep);
    }
}

bool PersistentObject::CompareRows(IUnknown& other) {
    for (const Row& row : Rows()) {
        if (row.compare && !row.compare(*this, other)) return false;
    }
    return true;
}

}  // namespace quorvel
