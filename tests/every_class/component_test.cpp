// What the component system expects of every class.

#include <algorithm>

#include "framework/com_object.h"
#include "tests/every_class/every_class.h"
#include "tests/servers.h"

namespace quorvel::test {
namespace {

std::vector<std::pair<std::string, IID>> KnownInterfaces() {
    std::vector<std::pair<std::string, IID>> known = {
        {"IDispatch", __uuidof(IDispatch)},
        {"IMarshal", __uuidof(IMarshal)},
        {"ISupportErrorInfo", __uuidof(ISupportErrorInfo)},
        {"ISPersistXml", __uuidof(ISPersistXml)},
        {"ISPersistXmlContentReference", __uuidof(ISPersistXmlContentReference)},
        {"IVQSAXEventHandler", __uuidof(IVQSAXEventHandler)},
        {"IVQXmlSerialize", __uuidof(IVQXmlSerialize)},
    };
    for (const Interface& each : Interfaces()) known.emplace_back(each.name, each.iid);
    return known;
}

TEST_P(EveryClass, AnswersTheInterfacesThatItListsAndNoOthers) {
    const auto object = info().New();
    for (const auto& [name, iid] : KnownInterfaces()) {
        void* found = &found;
        const HRESULT status = object->QueryInterface(iid, &found);
        EXPECT_STATUS(status, info().Lists(iid) ? S_OK : E_NOINTERFACE) << name;
        EXPECT_EQ(found != nullptr, SUCCEEDED(status)) << name;
        if (SUCCEEDED(status)) static_cast<IUnknown*>(found)->Release();
    }
    for (const IID& iid : {info().defaultInterface, __uuidof(IDispatch), __uuidof(IZOLObject), __uuidof(ISPersistXml),
                           __uuidof(IVQXmlSerialize), __uuidof(IVQSAXEventHandler)}) {
        EXPECT_EQ(std::ranges::count(info().listed, iid), 1);
    }
    EXPECT_EQ(info().Lists(__uuidof(IMarshal)), !info().Is(kNoMarshaler));
    EXPECT_STATUS(object->QueryInterface(__uuidof(IUnknown), nullptr), E_POINTER);
}

TEST_P(EveryClass, HasOneIdentityAndReachesEachInterfaceFromEachOther) {
    const auto object = info().New();
    for (const IID& from : info().listed) {
        const auto start = As(object, from);
        EXPECT_EQ(Query<IUnknown>(start).get(), object.get());
        for (const IID& to : info().listed) {
            ComPtr<IUnknown> reached;
            EXPECT_OK(start->QueryInterface(to, reached.put_void()));
        }
    }
}

struct Outer : ComObject<IUnknown> {
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        return iid == __uuidof(IUnknown) ? ComObject::QueryInterface(iid, out) : inner->QueryInterface(iid, out);
    }
    ULONG References() {
        AddRef();
        return Release();
    }

    ComPtr<IUnknown> inner;
};

TEST_P(EveryClass, CanBeAggregated) {
    const auto outer = MakeObject<Outer>();
    const auto create = [&](const IID& iid) {
        return CoCreateInstance(info().clsid, outer.get(), CLSCTX_INPROC_SERVER, iid, outer->inner.put_void());
    };
    EXPECT_STATUS(create(info().defaultInterface), CLASS_E_NOAGGREGATION);
    ASSERT_OK(create(__uuidof(IUnknown)));
    EXPECT_EQ(Query<IUnknown>(outer->inner).get(), outer->inner.get());
    for (const IID& iid : info().listed) {
        const auto part = As(outer->inner, iid);
        EXPECT_EQ(outer->References(), 2u);
        EXPECT_TRUE(IsSame(part, outer));
    }

    Fill(outer, {.depth = 1, .leaveOut = kNotCopied});
    const Contents before = ContentsOf(outer);
    CopyTo(As<IZOLObject>(outer), outer);
    EXPECT_EQ(Differences(before, ContentsOf(Clone(As<IZOLObject>(outer)))), "");
    EXPECT_EQ(outer->References(), 1u);
}

TEST_P(EveryClass, KeepsItsServerLoadedWhileItLives) {
    const Server& server = info().sibling ? SiblingServer() : LibraryServer();
    ASSERT_OK(server.canUnloadNow()) << "an earlier test left an object alive";
    auto object = Clone(info().New());
    EXPECT_STATUS(server.canUnloadNow(), S_FALSE);
    object = nullptr;
    EXPECT_OK(server.canUnloadNow());
}

TEST_P(EveryClass, TellsItsNameAndVersion) {
    const auto object = info().New();
    EXPECT_TRUE(info().sibling || info().progId == "VelloraReports." + info().name) << info().progId;
    EXPECT_EQ(info().PropertyNamed("ClassName").Get(object).detach_text(), info().progId);
    EXPECT_EQ(Get(object, &IVQXmlSerialize::GetProgID), info().progId);
    EXPECT_EQ(Get(object, &IVQXmlSerialize::GetXmlVersion), "2");
    EXPECT_EQ(Get(object, &ISPersistXml::GetPersistFlag), TRUE);

    // Not every class registers its name, but none may lead to another class.
    CLSID registered;
    const bool found = SUCCEEDED(CLSIDFromProgID(FromUtf8(info().progId).c_str(), &registered));
    EXPECT_TRUE(!found || registered == info().clsid);
}

TEST_P(EveryClass, SupportsErrorInformationForItsOwnInterfaceAtMost) {
    const auto support = TryQuery<ISupportErrorInfo>(info().New());
    if (!support) return;
    for (const IID& iid : info().listed) {
        EXPECT_STATUS(support->InterfaceSupportsErrorInfo(iid), iid == info().defaultInterface ? S_OK : S_FALSE);
    }
}

TEST_P(EveryClass, RefusesNullOutParameters) {
    const auto object = Filled();
    void* const null = nullptr;
    for (const Interface* each : info().interfaces) {
        const auto self = As(object, each->iid);
        for (const Operation& getter : each->operations) {
            if (getter.kind != INVOKE_PROPERTYGET) continue;
            HRESULT status;
            if (getter.parameters.size() == 1) {
                status = CallSlot(self.get(), getter.slot, null);
            } else if (getter.parameters.front().type == VT_VARIANT) {
                status = CallSlot(self.get(), getter.slot, Variant(0).get(), null);
            } else {
                status = CallSlot(self.get(), getter.slot, LONG{0}, null);
            }
            const bool invalid = info().ExceptionFor(getter.name).traits & kNullOutIsInvalidArgument;
            EXPECT_STATUS(status, invalid ? E_INVALIDARG : E_POINTER) << each->name << "." << getter.name;
        }
    }

    ULONG count;
    IID* ids;
    EXPECT_STATUS(Try(object, &ISPersistXml::GetInterfaceIIDs, nullptr, &ids), E_POINTER);
    EXPECT_STATUS(Try(object, &ISPersistXml::GetInterfaceIIDs, &count, nullptr), E_POINTER);
    EXPECT_STATUS(Try(object, &ISPersistXml::GetProgID, nullptr), E_POINTER);
    EXPECT_STATUS(Try(object, &IVQXmlSerialize::GetProgID, nullptr), E_POINTER);
    EXPECT_STATUS(Try(object, &IVQXmlSerialize::GetXmlVersion, nullptr), E_POINTER);
    EXPECT_OK(Try(object, &ISPersistXml::GetPersistFlag, nullptr));
}

TEST_P(EveryClass, RefusesToTravelWithoutAnElementOrAWriter) {
    const auto object = info().New();
    for (const AnyObject& node : {AnyObject(nullptr), AnyObject(object)}) {
        EXPECT_STATUS(Try(object, &ISPersistXml::Save, node, TRUE, nullptr), E_INVALIDARG);
        EXPECT_STATUS(Try(object, &ISPersistXml::Load, node, nullptr), E_INVALIDARG);
    }
    EXPECT_STATUS(Try(object, &IVQXmlSerialize::WriteElementMap, nullptr, nullptr), E_INVALIDARG);
}

TEST_P(EveryClass, ReservedOperationsDoNothing) {
    const auto object = As(Filled(), info().defaultInterface);
    const Contents before = ContentsOf(object);
    const HRESULT expected = info().ExceptionFor("reserved").traits & kNotImplemented ? E_NOTIMPL : S_OK;
    for (const Operation& operation : info().primary().operations) {
        if (!SameName(operation.name.substr(0, 8), "reserved")) continue;
        EXPECT_STATUS(CallSlot(object.get(), operation.slot), expected) << operation.name;
    }
    EXPECT_EQ(Differences(before, ContentsOf(object)), "");
}

}  // namespace
}  // namespace quorvel::test
