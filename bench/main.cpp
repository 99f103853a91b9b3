// Times the library against a bare parse of the same document, prints the figures and writes them as JSON.
//
//     quorvel_bench [OUT.json] [--benchmark_filter=dom_load/5000/ ...]
//
// A filtered run, which is for profiling, prints the times alone. Fails when a figure is over its limit.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <ranges>
#include <vector>

#include "bench/operations.h"
#include "bench/pathological.h"
#include "host/errors.h"
#include "host/servers.h"

namespace quorvel::bench {
namespace {

struct Operation {
    std::string key;
    void (*run)(benchmark::State&, const Sample&);
    double limit;  // in bare parses
};

// A time's limit is 1.5 times what a quiet machine measures, which leaves room for the noise of a busy one. Growth is
// held to what linear allows, and memory, which no noise moves, to a little over its figure.
const Operation kBareParse{"bare_parse", BareParse, 1.0};
const Operation kOperations[] = {
    {"events_load", EventsLoad, 1.35}, {"dom_load", DomLoad, 1.5}, {"writer_save", WriterSave, 0.48},
    {"dom_save", DomSave, 1.5},        {"clone", Clone, 0.15},     {"equals", Equals, 0.26},
};
constexpr double kGrowthLimit = 1.5;
constexpr double kMemoryLimit = 0.75;
constexpr double kNoLimit = std::numeric_limits<double>::infinity();  // for a figure that is only for information

constexpr int kObjects = 5'000;
constexpr int kManyObjects = 50'000;

struct Case {
    int objects;
    bool contentReferences;

    auto operator<=>(const Case&) const = default;
};

constexpr Case kMainCase{kObjects, false};
constexpr Case kReferencesCase{kObjects, true};

const Operation& OperationOf(std::string_view key) { return *std::ranges::find(kOperations, key, &Operation::key); }

// Each road takes the pathological documents of its use at two sizes, and is measured against the report on the same
// road: a load of it, or a save with content references.
struct Road {
    std::string key;
    Pathological::Use use;
    const Operation& report;
    Case reportCase;
    void (*time)(benchmark::State& state, std::string_view xml);
};

template <Reader read>
void Loading(benchmark::State& state, std::string_view xml) {
    Load(state, read, xml);
}

template <Writer write>
void Saving(benchmark::State& state, std::string_view xml) {
    Save(state, write, xml);
}

using enum Pathological::Use;
const Road kRoads[] = {
    {"events", kRead, OperationOf("events_load"), kMainCase, Loading<host::LoadWithEvents>},
    {"dom", kRead, OperationOf("dom_load"), kMainCase, Loading<host::LoadWithDom>},
    {"writer", kSaved, OperationOf("writer_save"), kReferencesCase, Saving<host::SaveWithWriter>},
    {"dom", kSaved, OperationOf("dom_save"), kReferencesCase, Saving<host::SaveWithDom>},
};

auto RoadsOf(const Pathological& document) {
    return kRoads | std::views::filter([&document](const Road& road) { return road.use == document.use; });
}

constexpr std::size_t kSmallDocument = 1'000'000;
constexpr std::size_t kLargeDocument = 10 * kSmallDocument;
// Some documents load in a millisecond or two, which a busy moment can double; a median of five is seldom moved by it.
constexpr int kDocumentRepetitions = 5;
constexpr double kWorstCaseLimit = 10.0;  // in the report's time per byte on the same road

const Sample& SampleOf(Case which) {
    static std::map<Case, Sample> samples;
    return samples.try_emplace(which, which.objects, host::Options{.contentReferences = which.contentReferences})
        .first->second;
}

const std::string& DocumentOf(const Pathological& document, std::size_t bytes) {
    static std::map<std::pair<std::string, std::size_t>, std::string> documents;
    const auto [place, isNew] = documents.try_emplace({document.key, bytes});
    if (isNew) place->second = document.make(bytes);
    return place->second;
}

std::string NameOf(const Operation& operation, Case which) {
    return operation.key + (which.contentReferences ? "/references/" : "/") + std::to_string(which.objects);
}

std::string NameOf(const Pathological& document, const Road& road, std::size_t bytes) {
    return std::string(document.key) + '/' + road.key + '/' + std::to_string(bytes / 1'000'000) + "MB";
}

void Register(const std::string& name, int repetitions, auto run) {
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(repetitions);
}

void Register(const Operation& operation, Case which) {
    Register(NameOf(operation, which), which.objects == kObjects ? 15 : 5,
             [&operation, which](benchmark::State& state) { operation.run(state, SampleOf(which)); });
}

void Register(const Pathological& document, const Road& road, std::size_t bytes) {
    Register(NameOf(document, road, bytes), kDocumentRepetitions,
             [&document, &road, bytes](benchmark::State& state) { road.time(state, DocumentOf(document, bytes)); });
}

// Prints and keeps the median processor time of each benchmark.
class Medians : public benchmark::ConsoleReporter {
public:
    Medians() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
            ConsoleReporter::ReportRuns({run});
        }
    }

    double Of(const std::string& name) const { return times_.at(name); }
    double Of(const Operation& operation, Case which) const { return Of(NameOf(operation, which)); }

private:
    std::map<std::string, double> times_;
};

struct Figure {
    std::string key;
    double value;
    double limit;
};

// Each document's time per byte at both sizes, against the report's on the same road; then the worst of them.
void AddPathologicalFigures(const Medians& times, std::vector<Figure>& figures) {
    double worst = 0;
    double worstGrowth = 0;
    for (const Pathological& document : PathologicalDocuments()) {
        for (const Road& road : RoadsOf(document)) {
            const double reportPerByte = times.Of(road.report, road.reportCase) / SampleOf(road.reportCase).xml.size();
            const auto perByte = [&](std::size_t bytes) {
                return times.Of(NameOf(document, road, bytes)) / DocumentOf(document, bytes).size() / reportPerByte;
            };
            const double small = perByte(kSmallDocument);
            const double large = perByte(kLargeDocument);
            figures.push_back({NameOf(document, road, kSmallDocument), small, kNoLimit});
            figures.push_back({NameOf(document, road, kLargeDocument), large, kNoLimit});
            worst = std::max(worst, large);
            worstGrowth = std::max(worstGrowth, large / small);
        }
    }
    figures.push_back({"worst_case", worst, kWorstCaseLimit});
    figures.push_back({"worst_growth", worstGrowth, kGrowthLimit});
}

std::vector<Figure> FiguresOf(const Medians& times) {
    std::vector<Figure> figures;
    double growth = 0;
    for (const Operation& operation : kOperations) {
        figures.push_back(
            {operation.key, times.Of(operation, kMainCase) / times.Of(kBareParse, kMainCase), operation.limit});
        for (const bool references : {false, true}) {
            const auto perObject = [&](int objects) { return times.Of(operation, {objects, references}) / objects; };
            growth = std::max(growth, perObject(kManyObjects) / perObject(kObjects));
        }
    }
    figures.push_back({"growth", growth, kGrowthLimit});
    const Sample& sample = SampleOf(kMainCase);
    figures.push_back({"memory", static_cast<double>(HeapOfLoadedReport(sample)) / sample.xml.size(), kMemoryLimit});
    AddPathologicalFigures(times, figures);
    return figures;
}

bool IsWithinLimit(const Figure& figure) { return figure.value <= figure.limit; }

void PrintTable(const std::vector<Figure>& figures) {
    std::printf(
        "\n%d objects, %.1f MB of XML; the allocator keeps its pages between runs. A document's figures, and the worst "
        "case, are its time per byte against the report's on the same road.\n\n%-22s %8s %8s\n",
        kObjects, SampleOf(kMainCase).xml.size() / 1e6, "key", "measured", "at most");
    for (const Figure& figure : figures) {
        std::printf("%-22s %8.2f", figure.key.c_str(), figure.value);
        if (figure.limit != kNoLimit) std::printf(" %8.2f%s", figure.limit, IsWithinLimit(figure) ? "" : "  OVER");
        std::printf("\n");
    }
}

void WriteJson(const std::vector<Figure>& figures, const std::string& path) {
    std::ofstream file(path);
    const char* separator = "{\n";
    for (const Figure& figure : figures) {
        file << std::exchange(separator, ",\n") << "  \"" << figure.key << "\": " << figure.value;
    }
    if (!(file << "\n}\n" << std::flush)) throw std::runtime_error("Cannot write " + path);
}

// Left alone, the allocator keeps the pages of a small run for the next one and returns those of a large run to the
// system. Growth would then compare a run without page faults to one with them, and measure the kernel.
void KeepHeapPages() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

bool Run(const char* jsonPath) {
    KeepHeapPages();
    host::RegisterServers();
    Register(kBareParse, kMainCase);
    for (const Operation& operation : kOperations) {
        for (const bool references : {false, true}) {
            for (const int objects : {kObjects, kManyObjects}) Register(operation, {objects, references});
        }
    }
    for (const Pathological& document : PathologicalDocuments()) {
        for (const Road& road : RoadsOf(document)) {
            for (const std::size_t bytes : {kSmallDocument, kLargeDocument}) Register(document, road, bytes);
        }
    }
    Medians times;
    benchmark::RunSpecifiedBenchmarks(&times);
    if (!benchmark::GetBenchmarkFilter().empty()) return true;

    const std::vector<Figure> figures = FiguresOf(times);
    PrintTable(figures);
    if (jsonPath) WriteJson(figures, jsonPath);
    return std::ranges::all_of(figures, IsWithinLimit);
}

}  // namespace
}  // namespace quorvel::bench

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const char* const jsonPath = count > 1 ? arguments[1] : nullptr;
    return quorvel::host::Explained("Cannot run the benchmark", [&] { return quorvel::bench::Run(jsonPath) ? 0 : 1; });
} catch (const std::exception& error) {
    std::cerr << "quorvel_bench: " << error.what() << '\n';
    return 1;
}
