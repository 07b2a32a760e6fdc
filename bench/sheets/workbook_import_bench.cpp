/*
 * Times the import of a generated two-sheet workbook into an empty model. WriteFund saves the
 * workbook once in a temporary folder, and ImportFund then reads that same file on every pass. One
 * import runs ahead of the timed loop: it gives the peak memory and stops the benchmark early if
 * the import fails. The clock starts only after it, so neither writing the file nor that first
 * import counts towards the time per row.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "../engine/peak_memory.h"
#include "../files/temporary_folder.h"
#include "../fund_sizes.h"
#include "core/model/container/model.h"
#include "sheets/import/workbook_import.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_writer.h"

namespace brantor {
namespace {

constexpr int kUnitsPerProperty = 20;

// Sheets "Properties" and "Units" as a valuer lays them out: properties rows with their
// valuation and category, each property's units with lease, rent, break, areas and rates.
void WriteFund(const std::string& fileName, int properties) {
  Workbook workbook;
  Worksheet& master = workbook.AddWorksheet();
  master.SetName("Properties");
  const char* const propertyHeadings[] = {"Ref",    "Name",          "Town",
                                          "County", "ValuationDate", "#Category(Region)"};
  // Columns and rows count from 1 and the array from 0, hence the col - 1. Row 1 holds the
  // headings, so the data starts at row 2.
  for (int col = 1; col <= 6; ++col) master.SetText(col, 1, propertyHeadings[col - 1]);
  // The first sheet's reference is still written through below, so it has to stay valid when this
  // second sheet is added.
  Worksheet& units = workbook.AddWorksheet();
  units.SetName("Units");
  const char* const unitHeadings[] = {
      "PropertyRef", "Ref",       "Tenant",      "LeaseStartDate", "LeaseExpiryDate", "CurrentRent",
      "ERV",         "BreakDate", "BreakOption", "TotalArea",      "CapRate1",        "GrowthRate"};
  for (int col = 1; col <= 12; ++col) units.SetText(col, 1, unitHeadings[col - 1]);
  // Runs on across the properties rather than starting again for each: P1's units fill rows 2 to
  // 21 and P2's begin at row 22.
  int unitRow = 2;
  for (int p = 0; p < properties; ++p) {
    const std::string ref = "P" + std::to_string(p + 1);
    const int row = p + 2;
    master.SetText(1, row, ref);
    master.SetText(2, row, "Property " + ref);
    master.SetText(3, row, "Town");
    master.SetText(4, row, "County");
    master.SetText(5, row, "31/12/2024");
    master.SetText(6, row, p % 2 == 0 ? "North" : "South");
    for (int u = 0; u < kUnitsPerProperty; ++u, ++unitRow) {
      // Repeats the Ref in column 1 of the property's own row, which is what ties the unit to it.
      units.SetText(1, unitRow, ref);
      units.SetText(2, unitRow, ref + "-" + std::to_string(u + 1));
      units.SetText(3, unitRow, "Tenant " + std::to_string(u));
      // The dates go in as text, day first, not as date cells.
      units.SetText(4, unitRow, "25/03/2020");
      units.SetText(5, unitRow, "24/03/2035");
      units.SetNumber(6, unitRow, 10000 + 250 * u);
      units.SetNumber(7, unitRow, 11000 + 250 * u);
      // Units 0, 3, 6 and so on to 18 have a break, 7 of the 20. The option in the next column
      // uses the same test, so date and option are filled or blank together.
      units.SetText(8, unitRow, u % 3 == 0 ? "24/03/2030" : "");
      units.SetText(9, unitRow, u % 3 == 0 ? "Tenant" : "");
      units.SetNumber(10, unitRow, 1500);
      units.SetNumber(11, unitRow, 0.065);
      // The rate is stored as a fraction and shown as 6.50%, while the growth rate beside it is a
      // plain 2.5.
      units.SetNumberFormat(11, unitRow, "0.00%");
      units.SetNumber(12, unitRow, 2.5);
    }
  }
  WriteWorkbookFile(workbook, fileName);
}

bool ImportFund(const std::string& fileName) {
  // A new model for each call, so repeated imports never pile up in one fund.
  VModel model;
  TExcelImport import(model, {});
  import.AnalyseWorkbook(fileName);
  return import.Import();
}

// Reads a workbook of range(0) properties and twenty units each into a model: the analysis
// and the whole import. The first import is the one whose memory is counted.
void BM_WorkbookImport(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const file_bench::TemporaryFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("No folder for the workbook");
    return;
  }
  const std::string fileName = folder.File("Fund.xlsx");
  WriteFund(fileName, properties);
  // Made once the file is written, just before the import it is to measure.
  const bench_memory::PeakMemory memory;
  if (!ImportFund(fileName)) {
    state.SkipWithError("The workbook was not imported");
    return;
  }
  const double peakKB = memory.PeakKB();
  const fund_sizes::ItemClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(ImportFund(fileName));
  // One row for the property and one for each unit, headings left out: 100 properties make 2,100
  // rows.
  const double rows = properties * (1.0 + kUnitsPerProperty);
  state.counters["units"] = properties * kUnitsPerProperty;
  state.counters["us/row"] = clock.PerItem(rows, state, fund_sizes::kMicroseconds);
  state.counters["peak_MB"] = peakKB / 1024;
  state.SetComplexityN(properties);
}
BENCHMARK(BM_WorkbookImport)->Apply(fund_sizes::OverFundSizes);

}  // namespace
}  // namespace brantor
