#include "tests/every_class/contents.h"

#include "tests/every_class/any_list.h"
#include "tests/support/objects.h"
#include "tests/support/value_text.h"

namespace quorvel::test {
namespace {

void AddContents(const AnyObject& object, const std::string& prefix, Contents& contents) {
    for (const Member& member : MembersOf(object)) {
        const VARIANT& value = member.value.get();
        if (value.vt == VT_UNKNOWN && value.punkVal) {
            AddContents(value.punkVal, prefix + member.name + ".", contents);
        } else {
            contents[prefix + member.name] = ValueText(value);
        }
    }
}

}  // namespace

std::vector<Member> MembersOf(const AnyObject& object) {
    const Class& info = ClassOfObject(object);
    std::vector<Member> members;
    for (const Property& property : info.properties) {
        // An object that can only be got is a look-up or an enumerator.
        if (property.Is(kView) || (property.HoldsObject() && !property.putter)) continue;
        members.push_back({property.name(), property.Get(object), property.exception.traits});
    }
    if (info.ItemType()) {
        int index = 0;
        for (const ComPtr<IUnknown>& item : AnyList(object).Items()) {
            members.push_back({"Item(" + std::to_string(index++) + ")", Variant(item), kOrdinary});
        }
    }
    if (info.FormulaKindType()) {
        for (LONG kind : info.FormulaKindType()->members) {
            const ComPtr<IUnknown> formula = Get(object, &IZOLConditionFormulas::get_InternalItem, kind);
            if (formula) members.push_back({"Formula(" + std::to_string(kind) + ")", Variant(formula), kOrdinary});
        }
    }
    return members;
}

Contents ContentsOf(const AnyObject& object) {
    Contents contents;
    AddContents(object, "", contents);
    return contents;
}

std::string Differences(const Contents& expected, const Contents& actual) {
    if (expected == actual) return "";
    const auto at = [](const Contents& contents, const std::string& path) {
        return contents.contains(path) ? contents.at(path) : "nothing";
    };
    Contents paths = expected;
    paths.insert(actual.begin(), actual.end());
    std::string lines;
    int left = 8;
    for (const auto& [path, unused] : paths) {
        if (at(expected, path) == at(actual, path)) continue;
        lines += "\n  " + path + ": expected " + at(expected, path) + ", got " + at(actual, path);
        if (--left == 0) break;
    }
    return lines;
}

}  // namespace quorvel::test
