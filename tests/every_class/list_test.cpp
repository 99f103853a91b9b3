// The contract of the ordered collections.

#include "tests/every_class/any_list.h"
#include "tests/every_class/every_class.h"

namespace quorvel::test {
namespace {

using Objects = std::vector<ComPtr<IUnknown>>;

Variant Named(const char* name) { return Variant(BstrFromUtf8(name)); }

// An item of the host's that empties the list as soon as the call reaches it, before it answers.
ComPtr<IUnknown> Meddling(const AnyObject& real, const IID& iid, const char* call, const AnyList& emptied) {
    // The lambda refers to `emptied` and does not hold it, so that list must outlive the item
    // returned here.
    SpyOn spy(real, iid);
    spy.DoFirstOn(call, [&emptied] { Require(emptied.RemoveAll(), "RemoveAll"); });
    return spy.get();
}

// The walks over a list that call its items.
enum class Walk { kFindIndexOf, kEquals, kCopyTo, kItemByName };

// Runs one walk and returns its bare status. `wanted` matters to FindIndexOf alone, and `other` to
// Equals and CopyTo alone. The lookup by name asks for a name that no item has, so a match cannot
// end it before the list runs out.
HRESULT Take(Walk walk, const AnyList& list, const AnyList& other, const AnyObject& wanted) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    LONG index = -1;
    ComPtr<IUnknown> item;
    switch (walk) {
        case Walk::kFindIndexOf:
            return list.FindIndexOf(wanted, &index);
        case Walk::kEquals:
            return Try(list.object(), &IZOLObject::Equals, other.object(), &equal);
        case Walk::kCopyTo:
            return Try(list.object(), &IZOLObject::CopyTo, other.object(), kDeep);
        case Walk::kItemByName:
            return list.GetItem(Named("no such name"), item.put());
    }
    // Reached by none of the four walks, each of which returns from its case.
    return E_UNEXPECTED;
}

// A list of three items that differ.
struct Three {
    // Takes a and b from a list that Fill filled, and makes c as a new object with its defaults.
    // What a copy or the XML would lose is left out of the filling, so that copies of the items
    // can equal them. The members are initialized in the order of their declaration, so
    // `itemClass` and `list` are ready before the body uses them.
    explicit Three(const Class& info) : itemClass(*ClassesThatFit(*info.ItemType()).front()), list(info.New()) {
        const AnyList filled(info.New());
        Fill(filled.object(), {.depth = 2, .leaveOut = kNotInXml | kNotCopied});
        a = filled.Items().at(0);
        b = filled.Items().at(1);
        c = itemClass.New();
        for (const auto& item : {a, b, c}) Require(list.Add(item), "Add");
    }

    // The items by their letters: "-" is null and "?" any other object.
    std::string Spell(const Objects& items) const {
        std::string letters;
        for (const auto& item : items) {
            // Letters go by identity and not by equality, so a clone of a is "?". Null is tested
            // first.
            letters += !item ? '-' : IsSame(item, a) ? 'a' : IsSame(item, b) ? 'b' : IsSame(item, c) ? 'c' : '?';
        }
        return letters;
    }
    std::string Spell() const { return Spell(list.Items()); }

    const Class& itemClass;
    const AnyList list;
    ComPtr<IUnknown> a, b, c;
};

// The list starts as "abc". Inserting c at 0 gives "cabc", and inserting a at 4, which equals the
// count, appends it. Adding null ends with "cabca-". Removing position 1 leaves "cbca-", and the
// two puts at 0 and 4 turn that into "-bcab".
TEST_P(EveryList, IsEditedByPosition) {
    const Three three(info());
    const AnyList& list = three.list;
    EXPECT_OK(list.Insert(Variant(0), three.c));
    EXPECT_OK(list.Insert(Variant(4), three.a));
    EXPECT_OK(list.Add(nullptr));
    EXPECT_EQ(three.Spell(), "cabca-");
    EXPECT_OK(list.Remove(Variant(1)));
    EXPECT_OK(list.PutItem(Variant(0), nullptr));
    EXPECT_OK(list.PutItem(Variant(4), three.b));
    // A capacity that is negative, or smaller than the five items held, is accepted and drops
    // nothing.
    for (LONG capacity : {-5, 0, 1, 100}) EXPECT_OK(list.EnsureCapacity(capacity));
    EXPECT_EQ(three.Spell(), "-bcab");
    EXPECT_OK(list.RemoveAll());
    EXPECT_EQ(three.Spell(), "");
}

TEST_P(EveryList, RefusesPositionsOutsideIt) {
    const Three three(info());
    for (LONG position : {-1, 3}) {
        // Starts out as a borrowed pointer that is not null, to show that a failing GetItem clears
        // its result.
        IUnknown* item = three.a.get();
        EXPECT_STATUS(three.list.GetItem(Variant(position), &item), DISP_E_BADINDEX);
        EXPECT_EQ(item, nullptr);
        EXPECT_STATUS(three.list.PutItem(Variant(position), three.a), DISP_E_BADINDEX);
        EXPECT_STATUS(three.list.Remove(Variant(position)), E_INVALIDARG);
    }
    // With three items, 3 is a valid place to insert, at the end, though not to get, put or
    // remove. The first position refused here is therefore 4.
    for (LONG position : {-1, 4}) EXPECT_STATUS(three.list.Insert(Variant(position), three.a), E_INVALIDARG);
    EXPECT_STATUS(three.list.EnsureCapacity(0x40000000), E_OUTOFMEMORY);
    EXPECT_EQ(three.Spell(), "abc");
}

TEST_P(EveryList, TakesNamesAndAnyNumberWhereItsIndexIsAVariant) {
    const Three three(info());
    const AnyList& list = three.list;
    if (!list.TakesNames()) return;
    // Gets the item at a raw VARIANT and gives its letter, or the text of the failing status.
    // `borrowed` is only a bitwise copy of an index that belongs to the caller, so it must be
    // detached before its destructor could free what the index refers to.
    const auto at = [&](const VARIANT& index) {
        ComPtr<IUnknown> item;
        Variant borrowed;
        *borrowed.put() = index;
        const HRESULT status = list.GetItem(borrowed, item.put());
        (void)borrowed.detach();
        return SUCCEEDED(status) ? three.Spell({item}) : StatusText(status);
    };
    const auto real = [](double number) {
        VARIANT value{};
        value.vt = VT_R8;
        value.dblVal = number;
        return value;
    };
    // An empty VARIANT counts as position 0. A fraction is cut off and not rounded: 1.9 finds b at
    // position 1, where rounding would find c at 2.
    EXPECT_EQ(at(VARIANT{}), "a");
    EXPECT_EQ(at(real(1.9)), "b");
    // 4294967296 is 2 to the power of 32. Cut to 32 bits it would be 0 and find a, so it has to
    // fail instead.
    EXPECT_TRUE(at(real(4294967296.0)).starts_with("0x8"));
    // By reference, but to a null pointer.
    VARIANT dangling{};
    dangling.vt = VT_I4 | VT_BYREF;
    EXPECT_EQ(at(dangling), StatusText(E_POINTER));

    // a and b now share a name, and a null item goes in front of them. A search by name has to
    // pass over the null and then settle on a, the first of the two.
    for (const auto& item : {three.a, three.b}) ClassOfObject(item).PropertyNamed("Name").Put(item, Named("Twin"));
    ASSERT_OK(list.Insert(Variant(0), nullptr));
    Bstr name = BstrFromUtf8("Twin");
    BSTR text = name.get();
    VARIANT byReference{};
    byReference.vt = VT_BSTR | VT_BYREF;
    byReference.pbstrVal = &text;
    EXPECT_EQ(at(byReference), "a");
    EXPECT_EQ(at(Named("").get()), "c");
    // Names are compared with regard to case, so "twin" does not find "Twin". A string of digits
    // is still a name, so "1" does not find position 1.
    for (const char* unknown : {"twin", "1"}) {
        EXPECT_EQ(at(Named(unknown).get()), StatusText(E_INVALIDARG)) << unknown;
        EXPECT_STATUS(list.PutItem(Named(unknown), three.a), E_INVALIDARG);
        EXPECT_STATUS(list.Insert(Named(unknown), three.a), E_INVALIDARG);
        EXPECT_STATUS(list.Remove(Named(unknown)), E_INVALIDARG);
    }

    // Each call acts on the first item with the name. From "-abc", the insert puts c before a and
    // gives "-cabc". The remove takes a, which leaves "-cbc", and the put then replaces b, by now
    // the first "Twin", with null.
    EXPECT_OK(list.Insert(Named("Twin"), three.c));
    EXPECT_EQ(three.Spell(), "-cabc");
    EXPECT_OK(list.Remove(Named("Twin")));
    EXPECT_OK(list.PutItem(Named("Twin"), nullptr));
    EXPECT_EQ(three.Spell(), "-c-c");
}

// The list is "-bcb" when it is searched. A clone of b is found at 1 and not at 3, so the search
// goes by equality, passes over null and stops at the first match. a has been replaced, so looking
// for it gives S_FALSE and resets the index to -1.
TEST_P(EveryList, FindsTheFirstEqualItem) {
    const Three three(info());
    ASSERT_OK(three.list.PutItem(Variant(0), nullptr));
    ASSERT_OK(three.list.Add(three.b));
    LONG index = 0;
    EXPECT_OK(three.list.FindIndexOf(Clone(three.b), &index));
    EXPECT_EQ(index, 1);
    EXPECT_STATUS(three.list.FindIndexOf(three.a, &index), S_FALSE);
    EXPECT_EQ(index, -1);
    EXPECT_STATUS(three.list.FindIndexOf(three.b, nullptr), E_POINTER);
}

// A list holds each item that it calls, and goes on as its Count, read once, and its Item say: a position that the
// list has lost meanwhile fails as Item fails, and a search passes over it.
TEST_P(EveryList, HoldsWhatItCallsWhileAHostsItemEmptiesAList) {
    // `list` has two items when the walk starts, and the first call to the host's item empties it.
    // Equals, CopyTo and the search by name then go on to position 1, which is gone, and fail as
    // Item does. FindIndexOf succeeds, since the very comparison that emptied the list answers
    // that the items are equal.
    static constexpr struct {
        Walk walk;
        const char* call;  // of the host's item: the one looked for, else the first of `list`
        HRESULT expected;
    } kCases[] = {
        {Walk::kFindIndexOf, "Equals", S_OK},
        {Walk::kEquals, "Equals", DISP_E_BADINDEX},
        {Walk::kCopyTo, "Clone", DISP_E_BADINDEX},
        {Walk::kItemByName, "get_Name", DISP_E_BADINDEX},
    };
    const Parameter& itemType = *info().ItemType();
    const ComPtr<IUnknown> model = ClassesThatFit(itemType).front()->New();
    for (const auto& meddling : kCases) {
        SCOPED_TRACE(meddling.call);
        const AnyList list(info().New()), other(info().New());
        // A list that takes only numbers has no walk by name to test.
        if (meddling.walk == Walk::kItemByName && !list.TakesNames()) continue;

        // Every item equals every other, and the host's item in `list` is held by nothing else.
        const auto host = [&] { return Meddling(Clone(model), itemType.iid, meddling.call, list); };
        const ComPtr<IUnknown> wanted = meddling.walk == Walk::kFindIndexOf ? host() : nullptr;
        // The host's item goes first in `list`, unless it is the one looked for, which is never
        // added. The next line brings both lists to two items, so that Equals has items to compare
        // and CopyTo has something to replace.
        Require(list.Add(wanted ? Clone(model) : host()), "Add");
        for (const AnyList* each : {&list, &other, &other}) Require(each->Add(Clone(model)), "Add");

        EXPECT_STATUS(Take(meddling.walk, list, other, wanted), meddling.expected);
    }
}

// A script passes a name by reference, and a host's item may change that variable while the list reads its name.
TEST_P(EveryList, LooksForTheNameAsItWasGiven) {
    const AnyList list(info().New());
    if (!list.TakesNames()) return;
    const Class& itemClass = *ClassesThatFit(*info().ItemType()).front();
    Bstr given = BstrFromUtf8("Wanted");
    BSTR variable = given.get();
    SpyOn first(AnyObject(itemClass.New()), info().ItemType()->iid);
    // The first item does not have the wanted name, so the search must go on to the second after
    // the variable has changed. A list that reads the variable again for each item would then look
    // for "Changed", and one that kept only the old pointer would read a string that has been
    // replaced.
    first.DoFirstOn("get_Name", [&] {
        given = BstrFromUtf8("Changed");
        variable = given.get();
    });
    const auto wanted = itemClass.New();
    itemClass.PropertyNamed("Name").Put(wanted, Named("Wanted"));
    for (const auto& item : {first.get(), ComPtr<IUnknown>(wanted)}) Require(list.Add(item), "Add");

    VARIANT byReference{};
    byReference.vt = VT_BSTR | VT_BYREF;
    byReference.pbstrVal = &variable;
    Variant index;
    *index.put() = byReference;
    ComPtr<IUnknown> found;
    EXPECT_OK(list.GetItem(index, found.put()));
    (void)index.detach();
    EXPECT_TRUE(IsSame(found, wanted));
}

// The enumerator is taken from "a-bc", and the list is emptied before the first Next. All that
// follows must therefore come from the enumerator's own references.
TEST_P(EveryList, EnumeratesASnapshot) {
    const Three three(info());
    ASSERT_OK(three.list.Insert(Variant(1), nullptr));
    const auto all = As<IEnumVARIANT>(info().PropertyNamed("_NewEnum").Get(three.list.object()).get().punkVal);
    ASSERT_OK(three.list.RemoveAll());

    const auto next = [&](const ComPtr<IEnumVARIANT>& enumerator, ULONG count, HRESULT expected) {
        std::vector<VARIANT> values(count);
        ULONG fetched = 0;
        EXPECT_STATUS(enumerator->Next(count, values.data(), &fetched), expected);
        Objects items;
        for (ULONG i = 0; i < fetched; ++i) {
            EXPECT_EQ(values[i].vt, VT_DISPATCH);
            // Next gives its caller a reference to each item, which attach takes over without
            // adding another. A null item arrives as VT_DISPATCH with a null pointer.
            items.push_back(ComPtr<IUnknown>::attach(values[i].pdispVal));
        }
        return three.Spell(items);
    };
    EXPECT_EQ(next(all, 2, S_OK), "a-");
    // The clone starts where the original stands, at position 2, and then moves by itself. The
    // original asks for three items, gets the two that are left and S_FALSE, while the clone can
    // still skip b and fetch c.
    const auto rest = Get(all, &IEnumVARIANT::Clone);
    EXPECT_EQ(next(all, 3, S_FALSE), "bc");
    EXPECT_OK(rest->Skip(1));
    EXPECT_EQ(next(rest, 1, S_OK), "c");
    EXPECT_OK(all->Reset());
    EXPECT_EQ(next(all, 1, S_OK), "a");
    // After the reset and one Next, three items are left, so a skip of four falls short.
    EXPECT_STATUS(all->Skip(4), S_FALSE);
}

TEST_P(EveryList, CopiesAndComparesInOrderWithNullItemsInPlace) {
    const Three three(info());
    const auto& list = three.list.object();
    ASSERT_OK(three.list.Insert(Variant(1), nullptr));
    // A shallow clone holds the very same items. The deep one below holds new objects, spelled
    // "?", with null still in second place.
    EXPECT_EQ(three.Spell(AnyList(Clone(list, kShallow)).Items()), "a-bc");
    const AnyList other(Clone(list));
    EXPECT_EQ(three.Spell(other.Items()), "?-??");
    EXPECT_TRUE(IsCopyOf(other.object(), list));

    // Asks in both directions, since a comparison that walks only one list's items could miss what
    // the other has beyond them.
    const auto differs = [&] { return !AreEqual(list, other.object()) && !AreEqual(other.object(), list); };
    ASSERT_OK(other.Remove(Variant(3)));
    EXPECT_TRUE(differs()) << "shorter";
    ASSERT_OK(other.Add(nullptr));
    EXPECT_TRUE(differs()) << "null for an item";
    // The last two items of `other` become c and b, where the list has b and c. Both lists then
    // have four items with null in the same place, so only the order can tell them apart.
    ASSERT_OK(other.PutItem(Variant(2), three.c));
    ASSERT_OK(other.PutItem(Variant(3), three.b));
    EXPECT_TRUE(differs()) << "another order";
}

// The list becomes a, b, c, a and a clone of a. The same object twice and an equal but separate
// one must both arrive as items in their own places. Null joins only after the run under every
// flag, and then travels with the default options.
TEST_P(EveryList, TravelsWithNullRepeatedAndEqualItems) {
    const Three three(info());
    ASSERT_OK(three.list.Add(three.a));
    ASSERT_OK(three.list.Add(Clone(three.a)));
    for (const Arrival& arrival : RoundTripsUnderEveryFlag(three.list.object())) {
        ASSERT_TRUE(IsCopyOf(arrival.object, three.list.object())) << arrival.route;
    }
    ASSERT_OK(three.list.Insert(Variant(1), nullptr));
    for (const Arrival& arrival : RoundTrips(three.list.object())) {
        ASSERT_TRUE(IsCopyOf(arrival.object, three.list.object())) << arrival.route;
    }
}

TEST_P(EveryList, LoadsItsItemElementsInPlaceOfWhatItHeld) {
    static const std::map<std::string, std::string> kItemElements = {
        {"Areas", "Area"},           {"ExcelViewInfos", "ViewInfo"},    {"ParagraphElements", "Element"},
        {"Paragraphs", "Paragraph"}, {"ReportObjects", "ReportObject"}, {"ReportPartIDs", "ReportPartID"},
        {"Sections", "Section"},     {"SubreportLinks", "Link"},        {"TabStops", "TabStop"},
    };
    for (const auto load : {TryLoadDom, TryLoadEvents}) {
        SCOPED_TRACE(load == TryLoadDom ? "DOM" : "events");
        const Three three(info());
        const Names names = SavedNames(three.list.object());
        // A class with a sibling is not in the table, so its element name is taken from the save
        // itself. The check below then shows only that all three items use one name.
        const std::string item = info().sibling ? names.at(0) : kItemElements.at(info().name);
        EXPECT_EQ(names, Names(3, item));

        const auto element = [&](const std::string& progId) { return "<" + item + " xsi:type=\"" + progId + "\"/>"; };
        // An empty item element makes a null item, an element of another name is skipped, and one
        // with a type makes a new object. Together they give "-?", with nothing left of a, b and
        // c.
        const std::string items = "<" + item + "/><Other/>" + element(three.itemClass.progId);
        EXPECT_OK(load(Xml(info().name, items), three.list.object()));
        EXPECT_EQ(three.Spell(), "-?");

        // A property bag can be created but is not an item of the list. The load fails, and as the
        // earlier items are gone by then, the list ends up empty.
        const std::string stranger = ClassNameOf(New<IUnknown, PropertyBag>());
        EXPECT_STATUS(load(Xml(info().name, element(stranger)), three.list.object()), E_NOINTERFACE);
        EXPECT_EQ(three.Spell(), "");
    }
}

}  // namespace
}  // namespace quorvel::test
