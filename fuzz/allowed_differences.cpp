#include "fuzz/allowed_differences.h"

#include <set>
#include <vector>

#include "framework/bstr.h"
#include "framework/variant_util.h"
#include "host/factory.h"
#include "host/writer_base.h"
#include "quorvel.h"

namespace quorvel::fuzz {
namespace {

// A string or a child, as an object hands it to the writer.
struct Written {
    Bstr name;
    Bstr text;
    ComPtr<IUnknown> child;
    bool inGroup;  // such as a formula entry: not a member of its own
};

class Listener final : public host::WriterBase {
public:
    std::vector<Written> written;

    STDMETHODIMP WriteStartElement(BSTR, ISXmlContext*, LONG) override {
        ++groups_;
        return S_OK;
    }
    STDMETHODIMP WriteEndElement(BSTR, ISXmlContext*) override {
        --groups_;
        return S_OK;
    }
    STDMETHODIMP WriteString(BSTR name, BSTR value, ISXmlContext*, LONG) override { return Keep(name, value, {}); }
    STDMETHODIMP WriteLong(BSTR, LONG, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteULong(BSTR, ULONG, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteDouble(BSTR, double, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteBool(BSTR, VARIANT_BOOL, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteEncryptedString(BSTR, BSTR, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteObject(BSTR name, IVQXmlSerialize* value, ISXmlContext*, LONG) override {
        return Keep(name, nullptr, ComPtr<IUnknown>(value));
    }
    STDMETHODIMP WriteVariant(BSTR name, VARIANT value, ISXmlContext*, LONG) override {
        return IsObjectVarType(value.vt) ? Keep(name, nullptr, ComPtr<IUnknown>(value.punkVal)) : S_OK;
    }

private:
    HRESULT Keep(BSTR name, BSTR text, ComPtr<IUnknown> child) {
        return Guard([&] {
            written.push_back({Bstr::CopyOf(name), Bstr::CopyOf(text), std::move(child), groups_ > 0});
        });
    }

    int groups_ = 0;
};

std::vector<Written> WrittenBy(IUnknown* object) {
    Listener listener;
    if (const auto serializable = TryQuery<IVQXmlSerialize>(object)) {
        Check(serializable->WriteElementMap(&listener, nullptr));
    }
    return std::move(listener.written);
}

// Each object of the tree once, with what it writes. Lazy children that were never made are not in it.
template <class Visit>
void ForEachObject(IUnknown* root, Visit visit) {
    std::set<IUnknown*> seen;
    std::vector<ComPtr<IUnknown>> visited;  // so that no address in seen can come back as another object
    std::vector<ComPtr<IUnknown>> waiting{Query<IUnknown>(root)};
    while (!waiting.empty()) {
        const ComPtr<IUnknown> object = std::move(waiting.back());
        waiting.pop_back();
        if (!seen.insert(object.get()).second) continue;
        visited.push_back(object);
        const std::vector<Written> written = WrittenBy(object.get());
        for (const Written& value : written) {
            if (value.child) waiting.push_back(Query<IUnknown>(value.child));
        }
        visit(object.get(), written);
    }
}

// What an object of the same class, as a reader makes it, writes under the name; null if nothing.
Written FirstWrittenByANewOne(IUnknown* object, TextView name) {
    Bstr progId;
    Check(Query<IVQXmlSerialize>(object)->GetProgID(progId.put()));
    host::ObjectFactory factory;
    for (Written& value : WrittenBy(factory.Create<IUnknown>(progId.view()).get())) {
        if (value.name.view() == name && !value.inGroup) return std::move(value);
    }
    return {};
}

}  // namespace

void DropEntriesWithoutFormula(IUnknown* root) {
    ForEachObject(root, [](IUnknown* object, const std::vector<Written>& written) {
        const auto formulas = TryQuery<IZOLConditionFormulas>(object);
        if (!formulas) return;
        // The writer gives each entry that holds a formula as its tag, then the formula: the event road's reading.
        LONG count = 0;
        Check(formulas->get_Count(&count));
        if (static_cast<std::size_t>(count) == written.size() / 2) return;
        const auto handler = Query<IVQSAXEventHandler>(object);
        Check(formulas->RemoveAll());
        for (std::size_t i = 0; i + 1 < written.size(); i += 2) {
            Check(handler->OnStringValue(OLESTR("Formula/ID"), written[i].text.get()));
            Check(handler->OnObjectValue(OLESTR("Formula/Value"), written[i + 1].child.get()));
        }
    });
}

void TakeTheClassValueForEachNull(IUnknown* root) {
    ForEachObject(root, [](IUnknown* object, const std::vector<Written>& written) {
        for (const Written& value : written) {
            if (value.text || value.child || value.inGroup) continue;
            const Written start = FirstWrittenByANewOne(object, value.name.view());
            const auto handler = Query<IVQSAXEventHandler>(object);
            const OLECHAR* const path = value.name.view().data();
            if (start.child) Check(handler->OnObjectValue(path, start.child.get()));
            if (start.text) Check(handler->OnStringValue(path, start.text.get()));
        }
    });
}

void CoupleBoldToWeight(IUnknown* root) {
    ForEachObject(root, [](IUnknown* object, const std::vector<Written>&) {
        const auto font = TryQuery<IZOLFont>(object);
        if (!font) return;
        SHORT weight = 0;
        Check(font->get_Weight(&weight));
        Check(font->put_Weight(weight));
    });
}

void KeepOnlyTheKindsACopyCarries(IUnknown* root) {
    host::ObjectFactory factory;
    ForEachObject(root, [&](IUnknown* object, const std::vector<Written>&) {
        const auto reportObject = TryQuery<IZOLReportObject>(object);
        if (!reportObject) return;
        Bstr progId;
        Check(Query<IVQXmlSerialize>(object)->GetProgID(progId.put()));
        const auto target = factory.Create<IZOLReportObject>(progId.view());
        VqReportObjectKindEnum loaded{}, carried{};
        Check(reportObject->get_Kind(&loaded));
        Check(target->put_Kind(loaded));
        Check(target->get_Kind(&carried));
        // Only a load can give a kind-specific object another kind; the event road sets it alone.
        if (carried != loaded) {
            Check(Query<IVQSAXEventHandler>(object)->OnStringValue(
                OLESTR("Kind"), FirstWrittenByANewOne(object, OLESTR("Kind")).text.get()));
        }
    });
}

}  // namespace quorvel::fuzz
