#pragma once

// Look-ups in the tables of a type library.

#include <quorvel_platform/dispatch_tables.h>

namespace quorvel::typeinfo {

// The first member that matches, among a type's own and then among those that it inherits.
template <class Predicate>
const Member* FindMember(const Library& library, TypeIndex type, Predicate matches) {
    for (; type != kNoType; type = library.types[type].base) {
        for (const Member& member : library.types[type].members) {
            if (matches(member)) return &member;
        }
    }
    return nullptr;
}

// The number of members, inherited ones included.
inline UINT SlotCount(const Library& library, TypeIndex type) {
    if (type == kNoType) return 0;
    return SlotCount(library, library.types[type].base) + library.types[type].members.size();
}

inline const Member& MemberInSlot(const Library& library, TypeIndex type, UINT slot) {
    const TypeIndex base = library.types[type].base;
    const UINT inherited = SlotCount(library, base);
    return slot < inherited ? MemberInSlot(library, base, slot) : library.types[type].members[slot - inherited];
}

inline const Parameter* ResultOf(const Member& member) {
    const bool hasResult = !member.parameters.empty() && member.parameters.back().flags & PARAMFLAG_FRETVAL;
    return hasResult ? &member.parameters.back() : nullptr;
}

// The parameters that a late-bound caller supplies.
inline std::span<const Parameter> ArgumentsOf(const Member& member) {
    return member.parameters.first(member.parameters.size() - (ResultOf(member) ? 1 : 0));
}

inline bool IsPut(const Member& member) { return member.kind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF); }

inline bool IsObject(VARTYPE vt) { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }

// The generator admits only whole numbers and truth values as defaults.
inline VARIANT DefaultOf(const Parameter& parameter) {
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = parameter.defaultValue;
    if (parameter.vt != VT_VARIANT) VariantChangeType(&value, &value, 0, parameter.vt);
    return value;
}

}  // namespace quorvel::typeinfo
