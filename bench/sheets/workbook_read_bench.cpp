#include <benchmark/benchmark.h>

#include <string>

#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/zip_rewrite.h"

namespace brantor {
namespace {

// A zip archive of no parts: its end record alone.
const std::string kEmptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');

// A workbook of one sheet whose rows each hold their number in column A, listed from the first
// row to the last or, as some programs write them, from the last to the first.
std::string WorkbookOf(int rows, bool lastFirst) {
  std::string sheet = "<worksheet><sheetData>";
  for (int i = 1; i <= rows; ++i) {
    const std::string row = std::to_string(lastFirst ? rows + 1 - i : i);
    sheet += "<row r=\"" + row + "\"><c r=\"A" + row + "\"><v>" + row + "</v></c></row>";
  }
  sheet += "</sheetData></worksheet>";
  return ReplaceZipParts(kEmptyZip,
                         {{"xl/workbook.xml",
                           "<workbook><sheets><sheet name=\"Rows\" r:id=\"rId1\"/></sheets>"
                           "</workbook>"},
                          {"xl/_rels/workbook.xml.rels",
                           "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                           "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                          {"xl/worksheets/sheet1.xml", sheet}});
}

// Reads a workbook of range(0) rows, listed last first when range(1) is 1: the two orders should
// take about as long.
void BM_ReadWorkbook(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string bytes = WorkbookOf(rows, state.range(1) != 0);
  for (auto _ : state) {
    const Workbook workbook = ReadWorkbook(bytes);
    if (workbook.Sheet(0).LastRow() != rows) state.SkipWithError("Rows went missing");
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1024 * 1024);
}
BENCHMARK(BM_ReadWorkbook)
    ->ArgNames({"rows", "last_first"})
    ->ArgsProduct({{100'000, 1'000'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
