// Every property keeps its value through a put, a copy and each road.

#include "tests/every_class/every_class.h"

namespace quorvel::test {
namespace {

// The contents apart from one property and from those that are only computed.
Contents Without(Contents contents, const Class& info, const Property& changed) {
    // `changed` is recognized by its address, so it must be an element of `info.properties` and
    // not a copy. Properties without a putter are removed as well, since a computed value may
    // rightly follow the change.
    for (const Property& property : info.properties) {
        if (property.putter && &property != &changed) continue;
        // An entry belongs to the property named before its first dot, so removing "Font" also
        // removes "Font.Size". A key without a dot is compared whole.
        std::erase_if(contents, [&](const auto& entry) {
            return entry.first.substr(0, entry.first.find('.')) == property.name();
        });
    }
    return contents;
}

// Flags, and members of small enumerations, cannot all differ in one object. Changed one at a time, they show a row or
// an accessor that reaches the wrong member.
void CheckOneChange(const Class& info, const Property& property, const Variant& value) {
    SCOPED_TRACE(property.path + " = " + ValueText(value.get()));
    const auto object = info.New(), untouched = info.New();
    const Contents defaults = ContentsOf(untouched);
    // From here on `object` differs from `untouched` by this one put.
    ASSERT_OK(property.TryPut(object, value));

    const Variant got = property.Get(object);
    ASSERT_EQ(ValueText(got.get()), ValueText(value.get()));
    ASSERT_TRUE(!property.HoldsObject() || IsSame(got.get().punkVal, value.get().punkVal));

    const Contents contents = ContentsOf(object);
    if (contents == defaults) return;  // a child with nothing to fill
    // A coupled property may change others when it is put, so only the rest must leave every other
    // entry at its default.
    if (!property.Is(kCoupled)) {
        EXPECT_EQ(Differences(Without(defaults, info, property), Without(contents, info, property)), "");
    }
    // Equality has to notice the change unless the property is one that comparisons leave out.
    // Both directions are asked, as either object may be the one called.
    EXPECT_EQ(AreEqual(object, untouched), property.Is(kNotCompared));
    EXPECT_EQ(AreEqual(untouched, object), property.Is(kNotCompared));
    // What is not copied must show its default in the clone, and not some other value.
    EXPECT_EQ(Differences(property.Is(kNotCopied) ? defaults : contents, ContentsOf(Clone(object))), "") << "clone";

    // The same holds for what is not in the XML. Each save is read by the other kind of loader, so
    // the two roads cannot share a mistake unnoticed.
    const Contents& stored = property.Is(kNotInXml) ? defaults : contents;
    EXPECT_EQ(Differences(stored, ContentsOf(host::LoadWithEvents(SaveDom(object)))), "") << "DOM to events";
    EXPECT_EQ(Differences(stored, ContentsOf(host::LoadWithDom(SaveWriter(object)))), "") << "writer to DOM";
}

TEST_P(EveryClass, EachPropertyAloneIsStoredComparedCopiedAndSaved) {
    const auto object = info().New();
    for (const Property& property : info().properties) {
        if (!property.IsStored()) continue;
        // `object` is never put to, so the values differ from the defaults. Children leave out
        // what a copy or a save would lose, or the comparisons after those would fail for the
        // child's sake.
        for (const Variant& value : OtherValues(object, property, {.depth = 1, .leaveOut = kNotInXml | kNotCopied})) {
            CheckOneChange(info(), property, value);
        }
    }
}

// The put reports success, yet the object still equals a new one. A property of this kind needs at
// least one other value, or `at` throws.
TEST_P(EveryClass, IgnoredPutsChangeNothing) {
    const auto object = info().New();
    for (const Property& property : info().properties) {
        if (!property.Is(kPutIgnored)) continue;
        EXPECT_OK(property.TryPut(object, OtherValues(object, property, {}).at(0))) << property.path;
        EXPECT_TRUE(IsCopyOf(object, info().New())) << property.path;
    }
}

TEST_P(EveryClass, PuttingNullLetsGoOfAStringOrAChild) {
    for (const Property& property : info().properties) {
        if (!property.IsStored() || (!property.HoldsObject() && property.type().type != VT_BSTR)) continue;
        SCOPED_TRACE(property.path);
        const auto object = info().New();
        const std::vector<Variant> values = OtherValues(object, property, {.depth = 0});
        if (values.empty()) continue;
        // Something must be there first, or letting go of it would show nothing.
        property.Put(object, values[0]);
        // A property that refuses null keeps the child that it had, which the identity check below
        // confirms.
        EXPECT_STATUS(property.TryPut(object, Variant()), property.Is(kRefusesNull) ? E_POINTER : S_OK);
        if (property.HoldsObject()) {
            EXPECT_EQ(IsSame(property.Get(object).get().punkVal, values[0].get().punkVal), property.Is(kRefusesNull));
        } else {
            // The string must come back as a null pointer, which is more than being empty.
            EXPECT_EQ(property.Get(object).detach_text(), nullptr);
        }
    }
}

// Properties that are not in the XML are left at their defaults, since their values could not
// arrive.
TEST_P(EveryClass, TravelsFilledOverEveryPairOfRoadsUnderEveryFlag) {
    const auto object = Filled(kNotInXml);
    for (const Arrival& arrival : RoundTripsUnderEveryFlag(object)) {
        ASSERT_TRUE(IsCopyOf(arrival.object, object)) << arrival.route;
    }
}

// A new object may hold null strings and children, so it travels both with these written out and
// with them omitted.
TEST_P(EveryClass, TravelsNewOverEveryPairOfRoads) {
    for (bool omitNullValues : {false, true}) {
        const auto object = info().New();
        for (const Arrival& arrival : RoundTrips(object, {.omitNullValues = omitNullValues})) {
            ASSERT_TRUE(IsCopyOf(arrival.object, object)) << arrival.route;
        }
    }
}

}  // namespace
}  // namespace quorvel::test
