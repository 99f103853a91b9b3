#include "bench/operations.h"

#include <expat.h>
#include <malloc.h>

#include "framework/children.h"

namespace quorvel::bench {
namespace {

void Require(bool isRight) {
    if (!isRight) throw std::runtime_error("A result differs from the source report");
}

ComPtr<IZOLDocument> CloneOf(const Sample& sample) {
    ComPtr<IZOLDocument> clone;
    Check(sample.report->Clone(VARIANT_TRUE, clone.put()));
    return clone;
}

bool AreEqual(const ComPtr<IZOLDocument>& a, const ComPtr<IZOLDocument>& b) { return ObjectsEqual(a.get(), b.get()); }

bool Matches(const ComPtr<IUnknown>& report, const Sample& sample) {
    return host::SaveWithWriter(report.get(), sample.options) == sample.xml;
}

bool Matches(const std::string& xml, const Sample& sample) {
    return xml == sample.xml || Matches(host::LoadWithEvents(xml), sample);
}

// The result is checked and released after the clock has stopped.
void Time(benchmark::State& state, const Sample& sample, auto operation) {
    decltype(operation()) result;
    for (auto _ : state) result = operation();
    Require(Matches(result, sample));
}

std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

// Results are checked against the XML, so the XML is checked against a report that has been through none.
Sample::Sample(int objects, const host::Options& saveOptions)
    : options(saveOptions), report(MakeReport(objects)), xml(host::SaveWithWriter(report.get(), options)) {
    Require(AreEqual(MakeReport(objects), Query<IZOLDocument>(host::LoadWithEvents(xml))));
}

void BareParse(benchmark::State& state, const Sample& sample) {
    // Expat copies what it is given. Pieces stay in the cache, which makes the yardstick as quick as it can be.
    constexpr std::size_t kChunk = 1 << 20;
    for (auto _ : state) {
        const XML_Parser parser = XML_ParserCreate("UTF-8");
        XML_SetElementHandler(
            parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
        XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
        XML_Status status = XML_STATUS_OK;
        for (std::string_view rest = sample.xml; status == XML_STATUS_OK && !rest.empty();) {
            const std::string_view chunk = rest.substr(0, kChunk);
            rest.remove_prefix(chunk.size());
            status = XML_Parse(parser, chunk.data(), static_cast<int>(chunk.size()), rest.empty());
        }
        XML_ParserFree(parser);
        Require(status == XML_STATUS_OK);
    }
}

void EventsLoad(benchmark::State& state, const Sample& sample) {
    Time(state, sample, [&] { return host::LoadWithEvents(sample.xml); });
}

void DomLoad(benchmark::State& state, const Sample& sample) {
    Time(state, sample, [&] { return host::LoadWithDom(sample.xml); });
}

void WriterSave(benchmark::State& state, const Sample& sample) {
    Time(state, sample, [&] { return host::SaveWithWriter(sample.report.get(), sample.options); });
}

void DomSave(benchmark::State& state, const Sample& sample) {
    Time(state, sample, [&] { return host::SaveWithDom(sample.report.get(), sample.options); });
}

void Clone(benchmark::State& state, const Sample& sample) {
    Time(state, sample, [&] { return CloneOf(sample); });
}

// The first comparison of a pair, which is the slow one: it makes the empty collections of formulas on both sides.
void Equals(benchmark::State& state, const Sample& sample) {
    const auto a = CloneOf(sample);
    const auto b = CloneOf(sample);
    for (auto _ : state) Require(AreEqual(a, b));
}

void Load(benchmark::State& state, Reader read, std::string_view xml) {
    ComPtr<IUnknown> loaded;
    for (auto _ : state) loaded = read(xml);
    Require(static_cast<bool>(loaded));
}

void Save(benchmark::State& state, Writer write, std::string_view xml) {
    const ComPtr<IUnknown> object = host::LoadWithEvents(xml);
    std::string saved;
    for (auto _ : state) saved = write(object.get(), {.contentReferences = true});
    Require(!saved.empty());
}

std::size_t HeapOfLoadedReport(const Sample& sample) {
    const std::size_t before = HeapInUse();
    const auto report = host::LoadWithEvents(sample.xml);
    const std::size_t held = HeapInUse() - before;
    Require(Matches(report, sample));
    return held;
}

}  // namespace quorvel::bench
