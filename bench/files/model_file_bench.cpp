// Saving and opening a large fund as a model file, plain and zipped with a password, against the
// XML library's parse and the zip library's deflate and inflate of the same bytes: what the model
// file layer adds to the bare work.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/container/file_saver.h"
#include "files/container/model_file.h"
#include "files/container/model_reader_factory.h"
#include "files/container/prompts.h"
#include "fund_model.h"
#include "temporary_folder.h"

namespace brantor {
namespace {

using file_bench::TemporaryFolder;

constexpr const char* kPassword = "secret";

// The user who types the password whenever asked.
class TypedPassword : public VPasswordPrompt {
 public:
  bool PasswordRequired(std::string& password) override {
    password = kPassword;
    return true;
  }
};

class NoNewerVersion : public VNewerVersionPrompt {
 public:
  void NewerVersion(int /*version*/) override {}
};

std::string ReadBytes(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The model file of a fund of range(0) properties, saved under the extension, with the password
// on a zipped one; empty when it could not be saved.
std::string SaveFund(benchmark::State& state, const TemporaryFolder& folder,
                     const std::string& extension) {
  VData data;
  generated_fund::Generate(data.Model, static_cast<int>(state.range(0)));
  VSilentProgress progress;
  const std::string fileName = folder.File("Fund" + extension);
  return VFileSaver(progress).Save(fileName, data, kPassword) ? fileName : std::string();
}

bool SkipWithoutFolder(benchmark::State& state, const TemporaryFolder& folder) {
  if (!folder.Made()) state.SkipWithError("No temporary folder");
  return !folder.Made();
}

// The bytes of the fund's model file saved under the extension, for the bare libraries' work;
// empty, with the benchmark skipped, when it could not be saved.
std::string SavedFundBytes(benchmark::State& state, const std::string& extension) {
  const TemporaryFolder folder;
  if (SkipWithoutFolder(state, folder)) return {};
  const std::string fileName = SaveFund(state, folder, extension);
  if (fileName.empty()) state.SkipWithError("The model file was not saved");
  return fileName.empty() ? std::string() : ReadBytes(fileName);
}

void BM_SaveModelFile(benchmark::State& state, const std::string& extension) {
  const TemporaryFolder folder;
  if (SkipWithoutFolder(state, folder)) return;
  VData data;
  generated_fund::Generate(data.Model, static_cast<int>(state.range(0)));
  const std::string fileName = folder.File("Fund" + extension);
  VSilentProgress progress;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    if (!VFileSaver(progress).Save(fileName, data, kPassword)) {
      state.SkipWithError("The model file was not saved");
      return;
    }
  }
  file_bench::ReportFile(state, ReadBytes(fileName), memory);
}

// Each open is the user's: the held file is let go and taken again, and a zipped file first
// refuses the empty password and then takes the typed one.
void BM_OpenModelFile(benchmark::State& state, const std::string& extension) {
  const TemporaryFolder folder;
  if (SkipWithoutFolder(state, folder)) return;
  const std::string fileName = SaveFund(state, folder, extension);
  if (fileName.empty()) {
    state.SkipWithError("The model file was not saved");
    return;
  }
  TypedPassword password;
  NoNewerVersion newerVersion;
  VModelFile file(ModelDocumentReaders(), password, newerVersion);
  VData data;
  VSilentProgress progress;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    file.Close();
    if (!file.Open(fileName, data, progress)) {
      state.SkipWithError("The model file did not open");
      return;
    }
    benchmark::DoNotOptimize(data.Model.Portfolio.Properties.GetCount());
  }
  file_bench::ReportFile(state, ReadBytes(fileName), memory);
}

// The plain model file's bytes, parsed by the XML library alone.
void BM_BareXMLParse(benchmark::State& state) {
  const std::string document = SavedFundBytes(state, ".brx");
  if (document.empty()) return;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    pugi::xml_document doc;
    if (!doc.load_buffer(document.data(), document.size())) {
      state.SkipWithError("The document did not parse");
      return;
    }
    benchmark::DoNotOptimize(doc.document_element());
  }
  file_bench::ReportFile(state, document, memory);
}

// The plain model file's bytes deflated and encrypted into an archive in memory by the zip
// library alone.
std::string BareZip(const std::string& document) {
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, nullptr);
  zip_source_t* entry = zip_source_buffer(archive, document.data(), document.size(), 0);
  const zip_int64_t index = zip_file_add(archive, "Fund.brx", entry, 0);
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 0);
  zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, kPassword);
  std::string bytes;
  if (zip_close(archive) == 0 && zip_source_open(target) == 0) {
    zip_source_seek(target, 0, SEEK_END);
    bytes.resize(static_cast<size_t>(zip_source_tell(target)));
    zip_source_seek(target, 0, SEEK_SET);
    zip_source_read(target, bytes.data(), bytes.size());
    zip_source_close(target);
  }
  zip_source_free(target);
  return bytes;
}

// The archive's one entry decrypted and inflated by the zip library alone.
std::string BareUnzip(const std::string& archiveBytes) {
  zip_source_t* source =
      zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, nullptr);
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  zip_stat_t stat;
  zip_stat_index(archive, 0, 0, &stat);
  std::string document(static_cast<size_t>(stat.size), '\0');
  zip_file_t* entry = zip_fopen_index_encrypted(archive, 0, 0, kPassword);
  const zip_int64_t read = zip_fread(entry, document.data(), document.size());
  zip_fclose(entry);
  zip_discard(archive);
  if (read != static_cast<zip_int64_t>(document.size())) document.clear();
  return document;
}

void BM_BareZip(benchmark::State& state) {
  const std::string document = SavedFundBytes(state, ".brx");
  if (document.empty()) return;
  std::string archive;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    archive = BareZip(document);
    if (archive.empty()) {
      state.SkipWithError("The archive was not built");
      return;
    }
  }
  file_bench::ReportFile(state, archive, memory);
}

void BM_BareUnzip(benchmark::State& state) {
  const std::string archive = SavedFundBytes(state, ".brm");
  if (archive.empty()) return;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    const std::string document = BareUnzip(archive);
    if (document.empty()) {
      state.SkipWithError("The archive did not open");
      return;
    }
    benchmark::DoNotOptimize(document.data());
  }
  file_bench::ReportFile(state, archive, memory);
}

// 1,000 properties of 20 units each, and a tenth of that to see how time grows.
void FundSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"properties"})->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_SaveModelFile, brx, std::string(".brx"))->Apply(FundSizes);
BENCHMARK_CAPTURE(BM_SaveModelFile, brm, std::string(".brm"))->Apply(FundSizes);
BENCHMARK_CAPTURE(BM_OpenModelFile, brx, std::string(".brx"))->Apply(FundSizes);
BENCHMARK_CAPTURE(BM_OpenModelFile, brm, std::string(".brm"))->Apply(FundSizes);
BENCHMARK(BM_BareXMLParse)->Apply(FundSizes);
BENCHMARK(BM_BareZip)->Apply(FundSizes);
BENCHMARK(BM_BareUnzip)->Apply(FundSizes);

}  // namespace
}  // namespace brantor
