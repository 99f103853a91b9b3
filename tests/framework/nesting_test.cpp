// How deep objects go on each road: a load takes them as deep as a document may hold them, and saves, clones and
// compares take them as much deeper as getters can make children below the deepest.

#include <set>
#include <vector>

#include "framework/nesting.h"
#include "host/writer_base.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// Export options in one another's format options, `depth` objects in all, the innermost one of the class given.
std::string Nested(int depth, const std::string& innermost = "ExportOptions") {
    std::string body;
    for (int level = depth; level > 1; --level) {
        const std::string type = level == depth ? innermost : "ExportOptions";
        body = "<ExportOptions xsi:type='VelloraReports." + type + "'>" + body + "</ExportOptions>";
    }
    return Xml("ExportOptions", body);
}

// The same chain of export options, put together by a host.
ComPtr<IZOLExportOptions> Chain(int depth) {
    auto outer = New<IZOLExportOptions, ExportOptions>();
    for (int level = 1; level < depth; ++level) {
        auto record = New<IZOLExportOptions, ExportOptions>();
        Put(record, &IZOLExportOptions::put_FormatOptions, outer);
        outer = record;
    }
    return outer;
}

HRESULT CompareStatus(const AnyObject& a, const AnyObject& b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    return As<IZOLObject>(a)->Equals(As<IZOLObject>(b).get(), &equal);
}

HRESULT CloneStatus(const AnyObject& object) {
    ComPtr<IZOLObject> clone;
    return As<IZOLObject>(object)->Clone(VARIANT_TRUE, clone.put());
}

// A host's writer that writes each child as it comes, and counts no depth of its own. With `once`, it gives an object
// that it has written before as a reference to that content, which it does not write again.
class RecursingWriter final : public host::WriterBase {
public:
    explicit RecursingWriter(bool once) : once_(once) {}

    STDMETHODIMP WriteStartElement(BSTR, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteEndElement(BSTR, ISXmlContext*) override { return S_OK; }
    STDMETHODIMP WriteObject(BSTR, IVQXmlSerialize* value, ISXmlContext*, LONG) override {
        return value ? Write(*value) : S_OK;
    }
    STDMETHODIMP WriteVariant(BSTR name, VARIANT value, ISXmlContext* context, LONG) override {
        return IsObjectVarType(value.vt) ? WriteObject(name, TryQuery<IVQXmlSerialize>(value.punkVal).get(), context, 0)
                                         : S_OK;
    }
    STDMETHODIMP WriteString(BSTR, BSTR, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteEncryptedString(BSTR, BSTR, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteLong(BSTR, LONG, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteULong(BSTR, ULONG, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteDouble(BSTR, double, ISXmlContext*, LONG) override { return S_OK; }
    STDMETHODIMP WriteBool(BSTR, VARIANT_BOOL, ISXmlContext*, LONG) override { return S_OK; }

    HRESULT Write(IVQXmlSerialize& object) {
        if (once_ && !written_.insert(TryQuery<IUnknown>(&object).get()).second) return S_OK;
        return object.WriteElementMap(this, nullptr);
    }

private:
    const bool once_;
    std::set<IUnknown*> written_;
};

HRESULT WriteStatus(const AnyObject& object, bool once = false) {
    return MakeObject<RecursingWriter>(once)->Write(*As<IVQXmlSerialize>(object));
}

constexpr host::Options kReferences{.contentReferences = true};

struct Road {
    const char* name;
    int limit;
    HRESULT (*statusAt)(int depth);
};

TEST(Nesting, EveryRoadGoesToItsLimitAndNoFurther) {
    const Road roads[] = {
        {"DOM load", kMaxObjectDepth, [](int depth) { return TryLoadDom(Nested(depth)); }},
        {"event load", kMaxObjectDepth, [](int depth) { return TryLoadEvents(Nested(depth)); }},
        {"DOM save", kMaxNestingDepth, [](int depth) { return TrySaveDom(Chain(depth)); }},
        {"writer save", kMaxNestingDepth, [](int depth) { return TrySaveWriter(Chain(depth)); }},
        {"DOM save by reference", kMaxNestingDepth, [](int depth) { return TrySaveDom(Chain(depth), kReferences); }},
        {"writer save by reference", kMaxNestingDepth,
         [](int depth) { return TrySaveWriter(Chain(depth), kReferences); }},
        {"a host's writer that recurses", kMaxNestingDepth, [](int depth) { return WriteStatus(Chain(depth)); }},
        {"clone", kMaxNestingDepth, [](int depth) { return CloneStatus(Chain(depth)); }},
        {"compare", kMaxNestingDepth, [](int depth) { return CompareStatus(Chain(depth), Chain(depth)); }},
    };
    for (const Road& road : roads) {
        EXPECT_OK(road.statusAt(road.limit)) << road.name;
        EXPECT_STATUS(road.statusAt(road.limit + 1), E_UNEXPECTED) << road.name;
    }
}

TEST(Nesting, WhatLoadsAtTheLimitTravelsEveryRoadAndStillSavesWhenCloneAndEqualsHaveMadeChildren) {
    // A chart makes its style, which has text options, whose fonts make their font. A report document makes objects of
    // another server, whose own children come to be there too.
    for (const std::string innermost : {"ChartObject", "ReportDocument"}) {
        SCOPED_TRACE(innermost);
        const std::string xml = Nested(kMaxObjectDepth, innermost);
        for (const auto& options : {LoadDom<IZOLExportOptions>(xml), LoadEvents<IZOLExportOptions>(xml)}) {
            for (const std::string& saved : {SaveDom(options), SaveWriter(options)}) {
                EXPECT_TRUE(AreEqual(options, LoadDom<IZOLExportOptions>(saved)));
                EXPECT_TRUE(AreEqual(options, LoadEvents<IZOLExportOptions>(saved)));
            }
            const auto clone = Clone(options);
            EXPECT_TRUE(AreEqual(options, clone));
            for (const auto& saved : {options, clone}) {
                EXPECT_OK(TrySaveDom(saved));
                EXPECT_OK(TrySaveWriter(saved));
            }
        }
    }
}

// A class whose objects can hold another object in a variant.
struct Holder {
    const char* name;
    ComPtr<IUnknown> (*make)();
    void (*hold)(const AnyObject& holder, const Variant& held);
    HRESULT saved;  // the status of either save of a chain or a circle
};

// The totaller's node counts travel in no XML, a document's timestamp in both.
const Holder kHolders[] = {
    {"totaller request", [] { return New<IUnknown, TotallerRequestContext>(); },
     [](const AnyObject& holder, const Variant& held) {
         Put(holder, &IZOLTotallerRequestContext::put_MaxNodeCounts, held);
     },
     S_OK},
    {"report document", [] { return New<IUnknown, ReportDocument>(); },
     [](const AnyObject& holder, const Variant& held) { Put(holder, &IZOLDocument::put_Timestamp, held); },
     E_UNEXPECTED},
};

// Each holds the next; the last holds nothing.
std::vector<ComPtr<IUnknown>> VariantChain(const Holder& holder, int length) {
    std::vector<ComPtr<IUnknown>> chain(length);
    for (auto& link : chain) link = holder.make();
    for (int index = 0; index + 1 < length; ++index) holder.hold(chain[index], Variant(chain[index + 1]));
    return chain;
}

TEST(Nesting, ChainsAndCirclesThroughVariantsEndACompareWithAStatus) {
    for (const Holder& holder : kHolders) {
        SCOPED_TRACE(holder.name);
        const auto first = VariantChain(holder, 20'000), second = VariantChain(holder, 20'000);
        const auto circle = VariantChain(holder, 2);
        holder.hold(circle[1], Variant(circle[0]));

        EXPECT_STATUS(CompareStatus(first.front(), second.front()), E_UNEXPECTED);
        EXPECT_STATUS(CompareStatus(circle[0], circle[1]), E_UNEXPECTED);
        for (const auto& shape : {first.front(), circle[0]}) {
            EXPECT_OK(CloneStatus(shape));  // which shares the object in the variant
            EXPECT_STATUS(TrySaveDom(shape), holder.saved);
            EXPECT_STATUS(TrySaveWriter(shape), holder.saved);
            EXPECT_STATUS(WriteStatus(shape), holder.saved);
        }
        holder.hold(circle[1], Variant());
    }
}

// The last link of the circle is one level past the limit, but it is only a reference to the first one's content.
TEST(Nesting, AHostsWriterGoesToTheLimitWithTheContentThatItWrites) {
    const auto innermost = New<IZOLExportOptions, ExportOptions>();
    auto outermost = innermost;
    for (int level = 1; level < kMaxNestingDepth; ++level) {
        auto record = New<IZOLExportOptions, ExportOptions>();
        Put(record, &IZOLExportOptions::put_FormatOptions, outermost);
        outermost = record;
    }
    Put(innermost, &IZOLExportOptions::put_FormatOptions, outermost);
    EXPECT_OK(WriteStatus(outermost, true));
    EXPECT_STATUS(WriteStatus(outermost), E_UNEXPECTED);
    Put(innermost, &IZOLExportOptions::put_FormatOptions, nullptr);
}

TEST(Nesting, AReportThatHoldsItselfIsRefusedByEverySave) {
    const auto report = New<IZOLReportDocument, ReportDocument>();
    Put(report, &IZOLDocument::put_Timestamp, Variant(As<IUnknown>(report)));
    EXPECT_STATUS(TrySaveDom(report), E_UNEXPECTED);
    EXPECT_STATUS(TrySaveWriter(report), E_UNEXPECTED);
    EXPECT_STATUS(WriteStatus(report), E_UNEXPECTED);
    Put(report, &IZOLDocument::put_Timestamp, Variant());
}

}  // namespace
}  // namespace quorvel::test
