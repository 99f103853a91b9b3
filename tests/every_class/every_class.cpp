#include "tests/every_class/every_class.h"

#include "tests/servers.h"

namespace quorvel::test {
namespace {

bool BothServersAreIdle() {
    SetErrorInfo(0, nullptr);
    return LibraryServer().canUnloadNow() == S_OK && SiblingServer().canUnloadNow() == S_OK;
}

auto ClassesThat(bool (*qualifies)(const Class&)) {
    std::vector<const Class*> classes;
    for (const Class& info : Classes()) {
        if (qualifies(info)) classes.push_back(&info);
    }
    return testing::ValuesIn(classes);
}

bool IsAny(const Class&) { return true; }
bool IsUsableList(const Class& info) { return info.ItemType() && !ClassesThatFit(*info.ItemType()).empty(); }

}  // namespace

INSTANTIATE_TEST_SUITE_P(, EveryClass, ClassesThat(IsAny), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, EveryList, ClassesThat(IsUsableList), testing::PrintToStringParamName());

void ClassTest::SetUp() { wasIdle_ = BothServersAreIdle(); }

void ClassTest::TearDown() {
    if (!wasIdle_) return;
    EXPECT_TRUE(BothServersAreIdle()) << "an object was never released";
}

ComPtr<IUnknown> ClassTest::Filled(unsigned leaveOut) const {
    const ComPtr<IUnknown> object = info().New();
    Fill(object, {.depth = 2, .leaveOut = leaveOut});
    return object;
}

testing::AssertionResult IsCopyOf(const AnyObject& copy, const AnyObject& source) {
    if (IsSame(copy, source)) return testing::AssertionFailure() << "it is the same object";
    const std::string differences = Differences(ContentsOf(source), ContentsOf(copy));
    if (!differences.empty()) return testing::AssertionFailure() << differences;
    if (AreEqual(As<IZOLObject>(copy), source) && AreEqual(As<IZOLObject>(source), copy)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the getters agree, but Equals is false";
}

}  // namespace quorvel::test
