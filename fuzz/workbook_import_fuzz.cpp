// Workbook import: an import template of any text over a workbook of fuzzed sheets and cells,
// through the analyser and the import into a model that must stay whole when the import fails.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/model/container/model.h"
#include "core/runtime/error.h"
#include "sheets/import/workbook_import.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_writer.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Names and headings the analyser and the built-in layouts look for, so that the fuzzer meets
// them without guessing them letter by letter.
const char* const kWords[] = {"Properties",
                              "Units",
                              "Tenants",
                              "Ref",
                              "PropertyRef",
                              "Tenant",
                              "County",
                              "ValuationDate",
                              "ID",
                              "LeaseStartDate",
                              "InitialVoidPeriod",
                              "BreakDate",
                              "BreakOption",
                              "TotalArea",
                              "#Category(Use)",
                              "Total",
                              "1.2.2008",
                              "6.5%",
                              "P1"};

std::string Text(FuzzedDataProvider& input) {
  // The range includes both ends and must match kWords: nineteen entries, indexes 0 to 18. A word
  // added to the list is not picked until the upper bound grows with it.
  if (input.ConsumeBool()) return kWords[input.ConsumeIntegralInRange<std::size_t>(0, 18)];
  return input.ConsumeRandomLengthString(24);
}

Workbook FuzzedWorkbook(FuzzedDataProvider& input) {
  Workbook workbook;
  const int sheets = input.ConsumeIntegralInRange(1, 3);
  for (int s = 0; s < sheets; ++s) {
    Worksheet& sheet = workbook.AddWorksheet();
    sheet.SetName(Text(input));
    const int cells = input.ConsumeIntegralInRange(0, 40);
    // A provider that has run dry returns the lowest value of each range, so without the second
    // condition the remaining rounds would just write cell 1,1 over and over.
    for (int c = 0; c < cells && input.remaining_bytes() > 0; ++c) {
      // Forty cells at most on a grid of 12 by 12 keep headings and values close enough to share
      // rows and columns. Two draws may hit the same cell, and then the later one writes over it.
      const int col = input.ConsumeIntegralInRange(1, 12);
      const int row = input.ConsumeIntegralInRange(1, 12);
      if (input.ConsumeBool()) {
        sheet.SetText(col, row, Text(input));
      } else {
        sheet.SetNumber(col, row, input.ConsumeFloatingPoint<double>());
        if (input.ConsumeBool())
          sheet.SetNumberFormat(col, row, input.ConsumeBool() ? "0%" : "d/m/yyyy");
      }
    }
  }
  return workbook;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const fuzz::Scratch scratch;
  const std::string folder = scratch.PathOf("ExcelImport");
  std::filesystem::create_directory(folder);
  // The template takes its bytes before the workbook does. When the flag is false the folder stays
  // empty, so the import also runs without any template file.
  if (input.ConsumeBool()) {
    fuzz::WriteFile(folder + "/template.xml", input.ConsumeRandomLengthString(2048));
  }
  const std::string fileName = scratch.PathOf("book.xlsx");
  // The workbook goes through a real file because the analyser takes a file name, which puts the
  // writer and the reader in the path as well.
  WriteWorkbookFile(FuzzedWorkbook(input), fileName);

  VModel model;
  // One known property marks the model's earlier state: a failed import that left something behind
  // shows up as a count other than 1 or as a different Ref.
  model.Portfolio.Properties.AddProperty().Ref = "Before";
  TExcelImport import(model, {folder});
  try {
    import.AnalyseWorkbook(fileName);
  } catch (const EVError&) {
    Check(model.Portfolio.Properties.GetCount() == 1, "a refused analysis leaves the model");
    return 0;
  }
  // Analysis refuses by throwing, whereas the import reports failure by returning false and
  // leaving messages. An EVError thrown by Import is not caught here and would end the run. After
  // a successful import the model is not checked, since its content depends on the input.
  if (!import.Import()) {
    Check(model.Portfolio.Properties.GetCount() == 1 &&
              model.Portfolio.Properties.GetItem(0)->Ref == "Before",
          "a failed import leaves the model as it was");
    Check(!import.Messages().empty(), "a failed import says why");
  }
  return 0;
}
