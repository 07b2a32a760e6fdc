// Writing and reading a model document of a large fund, against the XML library's own parse and
// save of the same document: what the model's reading and writing add to the bare XML work.
#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>

#include "../fund_sizes.h"
#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/model/model_document.h"
#include "files/model/model_reader.h"
#include "files/model/model_versions.h"
#include "files/model/model_writer.h"
#include "fund_model.h"

namespace brantor {
namespace {

std::string Save(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out);
  return out.str();
}

std::string WriteDocument(VData& data) {
  pugi::xml_document doc;
  VSilentProgress progress;
  VModelWriter(NewModelDocument(doc), progress, std::to_string(model_versions::kCurrent))
      .Write(data);
  return Save(doc);
}

// The document of a fund of the given size, made once per size; the fund itself is gone, so
// that a read gives its objects the written identities.
const std::string& FundDocument(int properties) {
  static std::map<int, std::string> documents;
  auto found = documents.find(properties);
  if (found == documents.end()) {
    VData data;
    generated_fund::Generate(data.Model, properties);
    found = documents.emplace(properties, WriteDocument(data)).first;
  }
  return found->second;
}

void BM_ModelWrite(benchmark::State& state) {
  VData data;
  generated_fund::Generate(data.Model, static_cast<int>(state.range(0)));
  std::string document;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    document = WriteDocument(data);
    benchmark::DoNotOptimize(document.data());
  }
  file_bench::ReportFile(state, document, memory);
}

// What one open of the document took, in CPU seconds: the whole, and its parse alone.
struct OpenTimes {
  double whole = 0;
  double parse = 0;
};

// The document parsed and read into data, replacing the model read before, as opening a file in
// a running program does.
OpenTimes Open(const std::string& document, VData& data) {
  const double start = fund_sizes::ThreadSeconds();
  pugi::xml_document doc;
  doc.load_buffer(document.data(), document.size());
  const double parse = fund_sizes::ThreadSeconds() - start;
  VSilentProgress progress;
  VModelReader(doc.document_element(), model_versions::kCurrent, progress).Read(data);
  return {fund_sizes::ThreadSeconds() - start, parse};
}

// Warm: one untimed run before the timed ones, which reuse the memory it took, kept by the
// process as the program keeps it. The parse of the same opens is counted beside the whole
// (parse_ms), with what the reading adds over it (beyond_parse, in parses).
void BM_ModelRead(benchmark::State& state) {
  const std::string& document = FundDocument(static_cast<int>(state.range(0)));
  VData data;
  const bench_memory::PeakMemory memory;
  Open(document, data);
  OpenTimes total;
  for (auto _ : state) {
    const OpenTimes times = Open(document, data);
    total.whole += times.whole;
    total.parse += times.parse;
    benchmark::DoNotOptimize(data.Model.Portfolio.Properties.GetCount());
  }
  file_bench::ReportFile(state, document, memory);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["parse_ms"] = total.parse * 1e3 / runs;
  state.counters["beyond_parse"] = total.parse > 0 ? (total.whole - total.parse) / total.parse : 0;
}

// The bare parse, warm like the read.
void BM_XMLParse(benchmark::State& state) {
  const std::string& document = FundDocument(static_cast<int>(state.range(0)));
  const bench_memory::PeakMemory memory;
  pugi::xml_document().load_buffer(document.data(), document.size());
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(document.data(), document.size()));
  }
  file_bench::ReportFile(state, document, memory);
}

void BM_XMLSave(benchmark::State& state) {
  const std::string& document = FundDocument(static_cast<int>(state.range(0)));
  pugi::xml_document doc;
  doc.load_buffer(document.data(), document.size());
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    std::string saved = Save(doc);
    benchmark::DoNotOptimize(saved.data());
  }
  file_bench::ReportFile(state, document, memory);
}

// 1,000 properties of 20 units each, and a tenth of that to see how time grows.
BENCHMARK(BM_ModelWrite)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelRead)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLParse)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
