// Formula results: any text, one formula a line, in the cells A1, A2, ... of a sheet beside a
// few numbers, a text and an empty cell; every result is worked out, in the sheet's order and
// alone, and a number found is finite, as a file can hold it.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "sheets/model/formula_result.h"
#include "sheets/model/worksheet.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

constexpr int kMaxFormulas = 64;

void CheckShown(const std::optional<FormulaValue>& result) {
  if (const double* number = result ? std::get_if<double>(&*result) : nullptr) {
    Check(std::isfinite(*number), "a formula's number is finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Worksheet sheet;
  sheet.SetNumber(3, 5, 100.5);
  sheet.SetNumber(3, 6, 0);
  sheet.SetNumber(3, 7, 1e308);
  sheet.SetText(3, 8, "text");
  int rows = 0;
  while (!text.empty() && rows < kMaxFormulas) {
    const std::size_t end = text.find('\n');
    sheet.SetFormula(1, ++rows, text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  FormulaResults results(sheet);
  for (int row = 1; row <= rows; ++row) {
    const SheetCell& cell = *sheet.CellAt(1, row);
    CheckShown(results.Of(cell));
    CheckShown(FormulaResult(sheet, cell));
  }
  return 0;
}
