// How deep objects go on each road: a load takes them as deep as a document may hold them, and saves, clones and
// compares take them as much deeper as getters can make children below the deepest.

#include "framework/nesting.h"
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

}  // namespace
}  // namespace quorvel::test
