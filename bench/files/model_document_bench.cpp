// Writing and reading a model document of a large fund, against the XML library's own parse and
// save of the same document: what the model's reading and writing add to the bare XML work.
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "../engine/sample_fund.h"
#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/model/model_document.h"
#include "files/model/model_reader.h"
#include "files/model/model_versions.h"
#include "files/model/model_writer.h"

namespace brantor {
namespace {

// The resident set's high-water mark since the last reset, in kB; 0 where there is none.
double HighWaterKB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
  }
  return 0;
}

double ResidentKB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
  }
  return 0;
}

// Memory one run takes at its height beyond what was resident when it started.
class PeakMemory {
 public:
  PeakMemory() : startKB_(ResidentKB()) { std::ofstream("/proc/self/clear_refs") << "5"; }
  void Report(benchmark::State& state) const {
    state.counters["peak_MB"] = (HighWaterKB() - startKB_) / 1024;
  }

 private:
  double startKB_;
};

void BuildFund(VData& data, int properties) {
  std::unique_ptr<VPortfolio> fund = sample_fund::MakePortfolio(properties);
  data.Model.Portfolio.Name = fund->Name;
  data.Model.Portfolio.CurrencyCode = fund->CurrencyCode;
  data.Model.Portfolio.TakeAllProperties(*fund);
}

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
    BuildFund(data, properties);
    found = documents.emplace(properties, WriteDocument(data)).first;
  }
  return found->second;
}

void SetCounters(benchmark::State& state, const std::string& document) {
  state.counters["file_MB"] = static_cast<double>(document.size()) / (1024 * 1024);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * document.size()));
}

void BM_ModelWrite(benchmark::State& state) {
  VData data;
  BuildFund(data, static_cast<int>(state.range(0)));
  std::string document;
  PeakMemory memory;
  for (auto _ : state) {
    document = WriteDocument(data);
    benchmark::DoNotOptimize(document.data());
  }
  memory.Report(state);
  SetCounters(state, document);
}

void BM_ModelRead(benchmark::State& state) {
  const std::string& document = FundDocument(static_cast<int>(state.range(0)));
  VData data;
  PeakMemory memory;
  for (auto _ : state) {
    pugi::xml_document doc;
    doc.load_buffer(document.data(), document.size());
    VSilentProgress progress;
    VModelReader(doc.document_element(), model_versions::kCurrent, progress).Read(data);
    benchmark::DoNotOptimize(data.Model.Portfolio.Properties.GetCount());
  }
  memory.Report(state);
  SetCounters(state, document);
}

void BM_XMLParse(benchmark::State& state) {
  const std::string& document = FundDocument(static_cast<int>(state.range(0)));
  PeakMemory memory;
  for (auto _ : state) {
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(document.data(), document.size()));
  }
  memory.Report(state);
  SetCounters(state, document);
}

void BM_XMLSave(benchmark::State& state) {
  const std::string& document = FundDocument(static_cast<int>(state.range(0)));
  pugi::xml_document doc;
  doc.load_buffer(document.data(), document.size());
  PeakMemory memory;
  for (auto _ : state) {
    std::string saved = Save(doc);
    benchmark::DoNotOptimize(saved.data());
  }
  memory.Report(state);
  SetCounters(state, document);
}

// 1,000 properties of 20 units each, and a tenth of that to see how time grows.
BENCHMARK(BM_ModelWrite)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelRead)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLParse)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XMLSave)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
