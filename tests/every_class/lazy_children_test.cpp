// Saves, copies and compares go deeper than a load by the most levels of children that an object comes to have without
// a put. Here every class is walked for that number.

#include "framework/nesting.h"
#include "tests/every_class/contents.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// A formula collection makes a formula when one is asked for.
void MakeFormula(const AnyObject& collection, const Class& info) {
    const Operation& get = *info.primary().Find("Formula", INVOKE_PROPERTYGET);
    ComPtr<IUnknown> formula;
    Require(CallSlot(As(collection, info.primary().iid).get(), get.slot, info.FormulaKindType()->members.front(),
                     formula.put()),
            info.name + ".Formula");
}

// Through every getter, which makes the children that it hands out on first use.
int LevelsBelow(const AnyObject& object) {
    const Class& info = ClassOfObject(object);
    if (info.FormulaKindType()) MakeFormula(object, info);
    int deepest = 0;
    for (const Member& member : MembersOf(object)) {
        const VARIANT& value = member.value.get();
        if (value.vt == VT_UNKNOWN && value.punkVal) deepest = std::max(deepest, 1 + LevelsBelow(value.punkVal));
    }
    return deepest;
}

TEST(LazyChildren, ReachAsManyLevelsBelowANewObjectAsSavesAllowBeyondALoad) {
    int deepest = 0;
    for (const Class& info : Classes()) deepest = std::max(deepest, LevelsBelow(info.New()));
    EXPECT_EQ(deepest, kLazyChildLevels);
}

}  // namespace
}  // namespace quorvel::test
