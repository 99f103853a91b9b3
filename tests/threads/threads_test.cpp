// Every test that uses threads, so that ThreadSanitizer needs only this program. The races over a first use depend on
// the order of the tests: nothing before them may have done the same.
#include <gtest/gtest.h>

#include <array>
#include <barrier>
#include <thread>

#include "host/xml.h"
#include "tests/servers.h"
#include "tests/support/assertions.h"
#include "tests/support/files.h"
#include "tests/support/objects.h"

namespace quorvel::test {
namespace {

constexpr std::size_t kThreads = 8;

class Threads : public testing::Test {
protected:
    // Starts the work on all threads at once, giving each its number, and waits for it.
    template <class Work>
    static void Race(Work work) {
        std::barrier start(kThreads);
        std::vector<std::jthread> threads;
        for (std::size_t number = 0; number < kThreads; ++number) {
            threads.emplace_back([&, number] {
                EXPECT_OK(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
                start.arrive_and_wait();
                EXPECT_NO_THROW(work(number));
                CoUninitialize();
            });
        }
    }

    const std::string sample_ = ReadSourceFile("examples/sales_report.xml");

private:
    void TearDown() override {
        EXPECT_OK(LibraryServer().canUnloadNow());
        EXPECT_OK(SiblingServer().canUnloadNow());
    }
};

Variant GetByName(IDispatch& object, Text name) {
    OLECHAR* names[] = {name.data()};
    DISPID id = DISPID_UNKNOWN;
    Require(object.GetIDsOfNames(IID_NULL, names, 1, 0, &id), "GetIDsOfNames");
    DISPPARAMS none{};
    Variant result;
    Require(object.Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, result.put(), nullptr, nullptr), "Invoke");
    return result;
}

TEST_F(Threads, GetTheSameClassFactory) {
    std::array<ComPtr<IClassFactory>, kThreads> factories;
    Race([&](std::size_t number) {
        for (int round = 0; round < 1000; ++round) {
            EXPECT_OK(LibraryServer().getClassObject(__uuidof(ConditionFormula), __uuidof(IClassFactory),
                                                     factories[number].put_void()));
        }
    });
    for (const auto& factory : factories) EXPECT_EQ(factory.get(), factories[0].get());
}

TEST_F(Threads, WorkOnReportsOfTheirOwn) {
    std::array<std::string, kThreads> saved;
    Race([&](std::size_t number) {
        const bool dom = number % 2 == 0;
        for (int round = 0; round < 3; ++round) {
            const auto report = New<IZOLReportDocument, ReportDocument>();
            dom ? host::LoadWithDom(sample_, report.get()) : host::LoadWithEvents(sample_, report.get());
            const auto clone = Clone(report);
            EXPECT_TRUE(AreEqual(report, clone));
            saved[number] = (dom ? host::SaveWithDom : host::SaveWithWriter)(clone.get(), {.contentReferences = true});
        }
    });
    for (std::size_t number = 2; number < kThreads; ++number) EXPECT_EQ(saved[number], saved[number % 2]);
}

// Reports of their own that share what puts let them share, none of whose children have been made yet.
TEST_F(Threads, CloneReportsThatShareTheirData) {
    const auto database = New<IZOLDatabase, Database>();
    const auto definition = New<IZOLDataDefinition, DataDefinition>();
    const auto exportOptions = New<IZOLExportOptions, ExportOptions>();
    Put(exportOptions, &IZOLExportOptions::put_FormatOptions,
        New<IZOLPDFExportFormatOptions, PDFExportFormatOptions>());
    std::array<ComPtr<IZOLReportDocument>, kThreads> reports;
    for (auto& report : reports) {
        report = New<IZOLReportDocument, ReportDocument>();
        Put(report, &IZOLDataDocument::put_Database, database);
        Put(report, &IZOLDataDocument::put_DataDefinition, definition);
        Put(report, &IZOLDocument::put_Timestamp, Variant(As<IUnknown>(exportOptions)));
    }
    Race([&](std::size_t number) { EXPECT_TRUE(AreEqual(Clone(reports[number]), reports[number])); });
}

// A getter that makes a child makes one, however many threads ask for it first.
TEST_F(Threads, GetTheSameNewChild) {
    const auto border = New<IZOLBorder, Border>();
    const auto text = New<IZOLChartTextOptions, ChartTextOptions>();
    const auto definition = New<IZOLDataDefinition, DataDefinition>();
    std::array<std::array<ComPtr<IUnknown>, 3>, kThreads> got;
    Race([&](std::size_t number) {
        got[number] = {As<IUnknown>(Get(border, &IZOLBorder::get_ConditionFormulas)),
                       As<IUnknown>(Get(text, &IZOLChartTextOptions::get_TitleFont)),
                       As<IUnknown>(Get(definition, &IZOLDataDefinition::get_SummaryFields))};
    });
    for (const auto& children : got) {
        for (std::size_t child = 0; child < children.size(); ++child)
            EXPECT_EQ(children[child].get(), got[0][child].get());
    }
}

// Whichever thread ends last destroys the report.
TEST_F(Threads, ShareReferencesToOneReport) {
    std::array<ComPtr<IZOLReportDocument>, kThreads> references;
    references.fill(As<IZOLReportDocument>(host::LoadWithEvents(sample_)));
    Put(references[0], &IZOLReportDocument::put_MajorVersion, 77);
    std::array<IMarshal*, kThreads> marshalers{};
    Race([&](std::size_t number) {
        const auto report = std::move(references[number]);
        for (int round = 0; round < 100; ++round) {
            const auto marshaler = As<IMarshal>(report);
            EXPECT_TRUE(IsSame(marshaler, report));
            marshalers[number] = marshaler.get();
            EXPECT_EQ(GetByName(*As<IDispatch>(report), OLESTR("MajorVersion")).get().lVal, 77);
        }
    });
    for (IMarshal* marshaler : marshalers) EXPECT_EQ(marshaler, marshalers[0]);
}

TEST_F(Threads, EachHaveTheirOwnErrorInformation) {
    const auto info = New<IErrorInfo, ExtendedErrorInfo>();
    SetErrorInfo(0, info.get());
    Race([&](std::size_t) {
        ComPtr<IErrorInfo> none;
        EXPECT_STATUS(GetErrorInfo(0, none.put()), S_FALSE);
        SetErrorInfo(0, info.get());  // left for the end of the thread to release
    });
    ComPtr<IErrorInfo> taken;
    EXPECT_OK(GetErrorInfo(0, taken.put()));
    EXPECT_EQ(taken.get(), info.get());
}

TEST_F(Threads, FreeTheStringsThatOthersMade) {
    // Each thread frees the strings that another made, of every small length and a few long ones, once that one has
    // ended, and makes its own where they were. What each thread keeps is freed when it ends.
    constexpr UINT kLengths = 300;
    std::array<std::array<BSTR, kLengths>, kThreads> made{};
    const auto textOf = [](std::size_t number, UINT length) {
        return Text(length, static_cast<OLECHAR>('a' + number));
    };
    Race([&](std::size_t number) {
        for (UINT length = 0; length < kLengths; ++length) {
            made[number][length] = SysAllocStringLen(textOf(number, length).c_str(), length);
        }
    });
    Race([&](std::size_t number) {
        const std::size_t other = (number + 1) % kThreads;
        for (UINT length = 0; length < kLengths; ++length) {
            EXPECT_EQ(ViewOf(made[other][length]), textOf(other, length));
            SysFreeString(made[other][length]);
        }
        for (int round = 0; round < 3; ++round) {
            for (UINT length = 0; length < kLengths; ++length) {
                const BSTR text = SysAllocStringLen(textOf(number, length).c_str(), length);
                EXPECT_EQ(ViewOf(text), textOf(number, length));
                EXPECT_EQ(text[length], 0);
                SysFreeString(text);
            }
        }
    });
}

}  // namespace
}  // namespace quorvel::test
