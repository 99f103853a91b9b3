// What is timed. Each operation checks its result against the source report, off the clock, and throws when it is
// wrong.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "bench/report.h"
#include "host/xml.h"

namespace quorvel::bench {

struct Sample {
    Sample(int objects, const host::Options& options);

    host::Options options;
    ComPtr<IZOLReportDocument> report;  // never compared, since Equals makes the children that are absent
    std::string xml;
};

// Expat with empty handlers: the yardstick.
void BareParse(benchmark::State& state, const Sample& sample);

void EventsLoad(benchmark::State& state, const Sample& sample);
void DomLoad(benchmark::State& state, const Sample& sample);
void WriterSave(benchmark::State& state, const Sample& sample);
void DomSave(benchmark::State& state, const Sample& sample);
void Clone(benchmark::State& state, const Sample& sample);
void Equals(benchmark::State& state, const Sample& sample);

// Any document, by either reading road; the result is checked only for being there.
using Reader = ComPtr<IUnknown> (*)(std::string_view xml);
void Load(benchmark::State& state, Reader read, std::string_view xml);

// Any document, loaded off the clock and saved with content references by either writing road; the result is checked
// only for not being empty.
using Writer = std::string (*)(IUnknown* object, const host::Options& options);
void Save(benchmark::State& state, Writer write, std::string_view xml);

// The bytes that the report holds once it is loaded, the allocator's overhead included.
std::size_t HeapOfLoadedReport(const Sample& sample);

}  // namespace quorvel::bench
