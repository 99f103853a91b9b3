// Whichever allocation fails, an operation reports it or still does its work. A leaked object fails these tests in any
// build, and any other leak under the sanitize preset.
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/xml.h"
#include "tests/out_of_memory/failing_allocator.h"
#include "tests/servers.h"
#include "tests/support/assertions.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"

namespace quorvel::test {
namespace {

using Report = ComPtr<IZOLReportDocument>;

// One trial is run for each allocation, so a shorter document means fewer trials.
constexpr host::Options kShortest{.omitNullValues = true, .contentReferences = true, .inheritVersions = true};

// The file is read once and kept, but the report is loaded anew on every call, so a trial may
// change its own.
Report SampleReport() {
    static const std::string xml = ReadSourceFile("examples/sales_report.xml");
    return As<IZOLReportDocument>(host::LoadWithEvents(xml));
}

std::string XmlOf(const AnyObject& object) { return host::SaveWithWriter(object.identity(), {.omitNullValues = true}); }

class OutOfMemory : public testing::TestWithParam<Shortage> {
protected:
    // Runs the trial with the first allocation failing, then the second, and so on until none is refused.
    template <class Trial>
    void ForEachAllocation(Trial trial) {
        // The trial has to call Succeeds, which sets refused_; without that call the loop would
        // not end. A step with three allocations is run with 0, 1, 2 and 3 granted. The last run
        // is not refused and ends the loop with granted_ at 4. A test failure ends it early, so
        // one fault is not reported for each allocation.
        for (granted_ = 0, refused_ = true; refused_ && !HasFailure(); ++granted_) {
            SCOPED_TRACE("after " + std::to_string(granted_) + " allocations");
            trial();
        }
        // A step that allocates nothing ends after its first run with granted_ at 1, and would
        // prove nothing.
        EXPECT_GT(granted_, 1u) << "no allocation was reached";
    }

    // The part of a trial that is short of memory. It throws, or returns a status. A failure has one of the given
    // statuses.
    template <class Step>
    bool Succeeds(Step step, std::initializer_list<HRESULT> shortages = {E_OUTOFMEMORY}) {
        HRESULT status;
        {
            // The allocator lives in this block alone, so the checks and messages after it have
            // memory again.
            const FailingAllocator allocator(granted_, GetParam());
            // An XmlError is turned into the status it carries before Guard makes one result of
            // what the step returns or throws.
            status = Guard([&] {
                try {
                    return step();
                } catch (const host::XmlError& error) {
                    Fail(error.status);
                }
            });
            // This has to be read while the allocator still lives, and it decides whether
            // ForEachAllocation goes on.
            refused_ = allocator.HasRefused();
        }
        // A failure counts only if an allocation was refused. The reverse is allowed: a step may
        // be refused memory and still succeed, and the caller then checks that its result is
        // complete.
        if (FAILED(status)) {
            EXPECT_TRUE(refused_);
            EXPECT_TRUE(std::ranges::find(shortages, status) != shortages.end()) << StatusText(status);
        }
        return SUCCEEDED(status);
    }

    void TryLoad(ComPtr<IUnknown> (*load)(std::string_view), std::initializer_list<HRESULT> shortages) {
        const std::string xml = host::SaveWithWriter(SampleReport().get(), kShortest);
        // The same loader makes the expected text with memory to spare, so a success under
        // shortage that lost part of the report shows up as a difference.
        const std::string expected = XmlOf(load(xml));
        ForEachAllocation([&] {
            ComPtr<IUnknown> loaded;
            if (!Succeeds([&] { loaded = load(xml); }, shortages)) return;
            EXPECT_EQ(XmlOf(loaded), expected);
        });
    }

    void TrySave(std::string (*save)(IUnknown*, const host::Options&)) {
        const Report report = SampleReport();
        const std::string expected = save(report.get(), kShortest);
        ForEachAllocation([&] {
            std::string xml;
            if (!Succeeds([&] { xml = save(report.get(), kShortest); })) return;
            EXPECT_EQ(xml, expected);
        });
    }

private:
    void SetUp() override {
        ASSERT_TRUE(std::getenv("OANOCACHE")) << "without it, freed strings are kept for reuse and never fail";
    }

    void TearDown() override {
        // The thread's error object is dropped first, so that nothing it holds counts as still in
        // use. Each server must then say that it can be unloaded, which is how a leaked object is
        // noticed.
        SetErrorInfo(0, nullptr);
        EXPECT_OK(LibraryServer().canUnloadNow());
        EXPECT_OK(SiblingServer().canUnloadNow());
    }

    std::size_t granted_ = 0;
    bool refused_ = false;
};

INSTANTIATE_TEST_SUITE_P(, OutOfMemory, testing::Values(Shortage::kPassing, Shortage::kLasting),
                         [](const auto& info) { return info.param == Shortage::kPassing ? "Once" : "ForGood"; });

// First, so that the class factories and the type information are still to be made.
TEST_P(OutOfMemory, FirstUse) {
    ForEachAllocation([&] {
        ComPtr<ITypeInfo> type;
        if (!Succeeds([&] { return Create<IDispatch, ReportDocument>()->GetTypeInfo(0, 0, type.put()); })) return;
        EXPECT_TRUE(type);
    });
}

TEST_P(OutOfMemory, AStringMadeAgainIsAllocatedAgain) {
    // The freed string gives a cache, if one is active, a block to hand out again. One allocation
    // is then granted, so the next string passes and the last must fail. A reused block would not
    // be counted, and the last would succeed.
    SysFreeString(SysAllocString(OLESTR("a string, freed")));
    const FailingAllocator allocator(1, GetParam());
    SysFreeString(SysAllocString(OLESTR("the same size")));
    EXPECT_EQ(SysAllocString(OLESTR("once more, too")), nullptr);
}

TEST_P(OutOfMemory, DomLoad) { TryLoad(host::LoadWithDom, {E_OUTOFMEMORY}); }
// E_FAIL is allowed here because containers report a refused value that way on this road, as a
// later test shows.
TEST_P(OutOfMemory, EventLoad) { TryLoad(host::LoadWithEvents, {E_OUTOFMEMORY, E_FAIL}); }
TEST_P(OutOfMemory, DomSave) { TrySave(host::SaveWithDom); }
TEST_P(OutOfMemory, WriterSave) { TrySave(host::SaveWithWriter); }

TEST_P(OutOfMemory, Clone) {
    const Report report = SampleReport();
    // Both texts are taken before any shortage: the first to check a finished clone, the second to
    // show that failed attempts left the source unchanged.
    const std::string expected = XmlOf(Clone(report)), source = XmlOf(report);
    ForEachAllocation([&] {
        ComPtr<IZOLDocument> clone;
        if (Succeeds([&] { return report->Clone(VARIANT_TRUE, clone.put()); })) {
            EXPECT_EQ(XmlOf(clone), expected);
        } else {
            EXPECT_FALSE(clone);
        }
    });
    EXPECT_EQ(XmlOf(report), source);
}

// A compare makes the children that were never asked for, so each trial needs new reports.
TEST_P(OutOfMemory, Compare) {
    ForEachAllocation([&] {
        const Report report = SampleReport(), twin = SampleReport();
        for (const Report& each : {report, twin}) {
            Put(each, &IZOLReportDocument::put_Timestamp, Variant(New<IUnknown, Border>()));  // compared by content
        }
        VARIANT_BOOL equal = VARIANT_FALSE;
        if (Succeeds([&] { return report->Equals(twin.get(), &equal); })) {
            EXPECT_TRUE(equal);
        }
        // This runs after failures too. A compare that was cut short may have made some children
        // in one report and not in the other, and that must not make the two differ.
        EXPECT_TRUE(AreEqual(report, twin));
    });
}

// On the event road a container that cannot take a value says E_FAIL, where the DOM road says E_OUTOFMEMORY.
TEST_P(OutOfMemory, AContainerThatCannotTakeAnEventsValueSaysItFailed) {
    const struct {
        ComPtr<IUnknown> container;
        LPCOLESTR path;
        ComPtr<IUnknown> value;
    } cases[] = {
        {New<IUnknown, BorderConditionFormulas>(), OLESTR("Formula/Value"), New<IUnknown, ConditionFormula>()},
        {New<IUnknown, ReportObjects>(), OLESTR("ReportObject"), New<IUnknown, ReportObject>()},
    };
    for (const auto& [container, path, value] : cases) {
        const auto handler = As<IVQSAXEventHandler>(container);
        ForEachAllocation([&] {
            SAXValueType type = SAXValueNone;
            // The container is inside its element before the shortage begins, so taking the value
            // is the part that can fail. Succeeds does the checking, and its result is not needed.
            ASSERT_OK(handler->OnStartElement(OLESTR(""), nullptr, &type));
            Succeeds([&] { return handler->OnObjectValue(path, value.get()); }, {E_FAIL});
        });
    }
}

TEST_P(OutOfMemory, AStringPutKeepsTheOldValue) {
    // The new text is made outside the trials, so the allocations that are counted belong to
    // put_Text.
    const Bstr text = BstrFromUtf8("new");
    ForEachAllocation([&] {
        const auto formula = New<IZOLConditionFormula, ConditionFormula>();
        Put(formula, &IZOLConditionFormula::put_Text, "old");
        const bool succeeded = Succeeds([&] { return formula->put_Text(text.get()); });
        EXPECT_EQ(Get(formula, &IZOLConditionFormula::get_Text), succeeded ? "new" : "old");
    });
}

TEST_P(OutOfMemory, AStringGetHandsOutNull) {
    ForEachAllocation([&] {
        const auto formula = New<IZOLConditionFormula, ConditionFormula>();
        Put(formula, &IZOLConditionFormula::put_Text, "text");
        // The out value starts as something other than null, so a getter that fails without
        // writing to it is caught.
        BSTR out = "stale"_name.bstr();
        if (Succeeds([&] { return formula->get_Text(&out); })) {
            EXPECT_EQ(Bstr::attach(out), "text");
        } else {
            EXPECT_FALSE(out);
        }
    });
}

TEST_P(OutOfMemory, AChartStyleThatCannotMakeItsTextOptionsSaysSo) {
    const std::function<void(IZOLChartStyle*)> steps[] = {
        [](IZOLChartStyle* style) { host::LoadWithDom("<ChartStyle/>", style); },
        [](IZOLChartStyle* style) { Check(Query<IVQSAXEventHandler>(style)->OnEndElement(OLESTR("Other"))); },
    };
    for (const auto& step : steps) {
        ForEachAllocation([&] {
            const auto style = New<IZOLChartStyle, ChartStyle>();
            // The text options are taken away first, so the step has to make them again. A success
            // without them would mean that the failure was swallowed.
            Put(style, &IZOLChartStyle::put_TextOptions, nullptr);
            if (!Succeeds([&] { step(style.get()); })) return;
            EXPECT_TRUE(Get(style, &IZOLChartStyle::get_TextOptions));
        });
    }
}

}  // namespace
}  // namespace quorvel::test
