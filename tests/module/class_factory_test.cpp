/*
 * Checks when a server's module may be unloaded and how its class factories answer requests,
 * including those they refuse. The tests take and drop one kind of reference at a time and read
 * canUnloadNow in between, where S_FALSE means that something still holds the module. They share
 * the loaded servers, so a reference left over from one test would falsify the answers in the
 * next.
 */
#include "tests/servers.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

ComPtr<IClassFactory> FormulaFactory() {
    ComPtr<IClassFactory> factory;
    EXPECT_OK(LibraryServer().getClassObject(__uuidof(ConditionFormula), __uuidof(IClassFactory), factory.put_void()));
    return factory;
}

TEST(ClassFactory, ReferencesServerLocksAndObjectsEachKeepTheModuleLoaded) {
    const auto canUnloadNow = LibraryServer().canUnloadNow;
    ASSERT_OK(canUnloadNow());

    auto factory = FormulaFactory();
    EXPECT_STATUS(canUnloadNow(), S_FALSE);
    factory = nullptr;
    EXPECT_OK(canUnloadNow());

    // The temporary factory is released at the end of the statement, so at the next check the
    // server lock alone keeps the module loaded. The unlock may come from a different factory,
    // because the count belongs to the server.
    EXPECT_OK(FormulaFactory()->LockServer(TRUE));
    EXPECT_STATUS(canUnloadNow(), S_FALSE);
    EXPECT_OK(FormulaFactory()->LockServer(FALSE));
    EXPECT_OK(canUnloadNow());

    ComPtr<IUnknown> object;
    EXPECT_OK(FormulaFactory()->CreateInstance(nullptr, __uuidof(IUnknown), object.put_void()));
    EXPECT_STATUS(canUnloadNow(), S_FALSE);
    object = nullptr;
    EXPECT_OK(canUnloadNow());
}

TEST(ClassFactory, EachServerCountsItsOwnLocks) {
    // Clears the thread's error object, since one that came from the sibling server would hold its
    // module and spoil the count.
    SetErrorInfo(0, nullptr);
    auto error = New<IErrorInfo, ExtendedErrorInfo>();
    EXPECT_STATUS(SiblingServer().canUnloadNow(), S_FALSE);
    EXPECT_OK(LibraryServer().canUnloadNow());
    error = nullptr;
    EXPECT_OK(SiblingServer().canUnloadNow());
}

TEST(ClassFactory, ARefusalHandsOutNullAndHoldsNoLock) {
    const auto getClassObject = LibraryServer().getClassObject;
    CLSID almost = __uuidof(ConditionFormula);
    // One flipped bit in the last byte makes sure that the lookup compares the whole identifier.
    almost.Data4[7] ^= 1;
    const std::tuple<CLSID, IID, HRESULT> requests[] = {
        {__uuidof(ConditionFormulas), __uuidof(IClassFactory), CLASS_E_CLASSNOTAVAILABLE},
        {__uuidof(ExtendedErrorInfo), __uuidof(IClassFactory), CLASS_E_CLASSNOTAVAILABLE},
        {almost, __uuidof(IClassFactory), CLASS_E_CLASSNOTAVAILABLE},
        {__uuidof(ConditionFormula), __uuidof(IDispatch), E_NOINTERFACE},
    };
    for (const auto& [clsid, iid, status] : requests) {
        // Starts out non-null, so a refusal that forgets to clear the pointer fails the check
        // below.
        void* out = &out;
        EXPECT_STATUS(getClassObject(clsid, iid, &out), status);
        EXPECT_EQ(out, nullptr);
    }
    EXPECT_STATUS(getClassObject(__uuidof(ConditionFormula), __uuidof(IClassFactory), nullptr), E_POINTER);

    void* out = &out;
    EXPECT_STATUS(FormulaFactory()->CreateInstance(FormulaFactory().get(), __uuidof(IDispatch), &out),
                  CLASS_E_NOAGGREGATION);
    EXPECT_EQ(out, nullptr);
    EXPECT_STATUS(FormulaFactory()->CreateInstance(nullptr, __uuidof(IClassFactory), &out), E_NOINTERFACE);
    EXPECT_STATUS(FormulaFactory()->CreateInstance(nullptr, __uuidof(IUnknown), nullptr), E_POINTER);
    EXPECT_OK(LibraryServer().canUnloadNow());
}

}  // namespace
}  // namespace quorvel::test
