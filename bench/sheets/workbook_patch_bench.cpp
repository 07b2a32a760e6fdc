#include <benchmark/benchmark.h>

#include <string>

#include "sheets/model/worksheet.h"
#include "sheets/xlsx/worksheet_patch.h"
#include "sheets/xlsx/zip_rewrite.h"

namespace brantor {
namespace {

// A zip archive of no parts: its end record alone.
const std::string kEmptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');

// A user's workbook of one sheet whose rows each hold a figure in A and, from B, an array formula
// over it with its stored results, as a spreadsheet program writes one entered as an array: in B
// alone, or filling B and C.
std::string WorkbookOf(int rows, bool twoCells) {
  std::string sheet = "<worksheet><sheetData>";
  for (int i = 1; i <= rows; ++i) {
    const std::string row = std::to_string(i);
    const std::string result = "<v>" + std::to_string(2 * i) + "</v>";
    sheet += "<row r=\"" + row + "\"><c r=\"A" + row + "\"><v>" + row + "</v></c><c r=\"B" + row +
             "\"><f t=\"array\" ref=\"B" + row + (twoCells ? ":C" + row : "") + "\">A" + row +
             "*{2,2}</f>" + result + "</c>";
    if (twoCells) sheet += "<c r=\"C" + row + "\">" + result + "</c>";
    sheet += "</row>";
  }
  sheet += "</sheetData></worksheet>";
  return ReplaceZipParts(
      kEmptyZip, {{"[Content_Types].xml", "<Types/>"},
                  {"_rels/.rels",
                   "<Relationships><Relationship Id=\"rId1\" Type=\"x/officeDocument\" "
                   "Target=\"xl/workbook.xml\"/></Relationships>"},
                  {"xl/workbook.xml",
                   "<workbook><sheets><sheet name=\"Figures\" r:id=\"rId1\"/></sheets></workbook>"},
                  {"xl/_rels/workbook.xml.rels",
                   "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                   "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                  {"xl/worksheets/sheet1.xml", sheet}});
}

// Writes one cell into a new sheet of a workbook whose other sheet holds range(0) array formulas,
// each two cells wide when range(1) is 1, all of whose results go: the cost should grow with the
// rows, not with their square.
void BM_PatchBesideArrayFormulas(benchmark::State& state) {
  const std::string bytes = WorkbookOf(static_cast<int>(state.range(0)), state.range(1) != 0);
  Worksheet data;
  data.SetNumber(1, 1, 1);
  for (auto _ : state) {
    const std::string patched =
        PatchWorksheet(bytes, "Data", data, [](CellReference) { return false; });
    benchmark::DoNotOptimize(patched.data());
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1024 * 1024);
}
BENCHMARK(BM_PatchBesideArrayFormulas)
    ->ArgNames({"rows", "two_cells"})
    ->ArgsProduct({{5'000, 20'000, 80'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
