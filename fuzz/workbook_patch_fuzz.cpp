// Workbook update: the user's workbook file, any bytes, patched with a data sheet that clears a
// block of the old one; what comes out reads back as a workbook holding that sheet, with the old
// sheet's other cells as they were, and no formula holding a result.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/worksheet_patch.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

constexpr const char* kSheet = "ORVANE Brantor Data";

Worksheet DataSheet() {
  Worksheet sheet;
  sheet.SetNumber(3, 2, 40633);
  sheet.SetNumberFormat(3, 2, "mmm-yyyy");
  sheet.SetFontStyle(3, 2, kBold);
  sheet.SetText(1, 3, "Gross Rent & <more>\x01_x0041_");
  sheet.SetNumber(3, 3, 1234.5);
  sheet.SetNumberFormat(3, 3, "#,##0");
  return sheet;
}

bool Cleared(CellReference at) {
  return at.Row == 1 || (at.Row <= 4 && at.Column <= 4);
}

const Worksheet* DataSheetOf(const Workbook& workbook) {
  for (int i = 0; i < workbook.SheetCount(); ++i) {
    if (SameText(workbook.Sheet(i).Name(), kSheet)) return &workbook.Sheet(i);
  }
  return nullptr;
}

bool HasFormulas(const Worksheet& sheet) {
  bool formulas = false;
  sheet.ForEachCell(
      [&](int, const SheetCell& cell) { formulas = formulas || cell.Kind == TCellKind::Formula; });
  return formulas;
}

// The old sheet's cells that were neither cleared nor written over read as they did. Where the
// sheet has formulas, a figure may have been the result of one, filled from another cell or
// over a range, which goes, or a formula filled from a cell that goes, which it then reads as.
void CheckKept(const Worksheet& old, const Worksheet& patched, const Worksheet& written) {
  const bool formulas = HasFormulas(old);
  old.ForEachCell([&](int row, const SheetCell& cell) {
    if (Cleared({cell.Column, row}) || written.CellAt(cell.Column, row) != nullptr) return;
    const SheetCell* kept = patched.CellAt(cell.Column, row);
    if (cell.Kind == TCellKind::Empty) return;
    const bool result = formulas && cell.Kind != TCellKind::Formula &&
                        (kept == nullptr || kept->Kind == TCellKind::Formula);
    if (result) return;
    Check(kept != nullptr && kept->Kind == cell.Kind, "a cell of the user's stays");
    if (cell.Kind == TCellKind::Number) {
      Check(kept->Number == cell.Number || (std::isnan(kept->Number) && std::isnan(cell.Number)),
            "a number of the user's stays");
    } else {
      Check(patched.TextOf(*kept) == old.TextOf(cell), "a text of the user's stays");
    }
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Worksheet kData = DataSheet();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string patched;
  try {
    patched = PatchWorksheet(bytes, kSheet, kData, Cleared);
  } catch (const EVError&) {
    return 0;
  }
  // A patched workbook may still be one the reader refuses for its other parts; when it reads,
  // the data sheet is there with its cells.
  Workbook back;
  try {
    back = ReadWorkbook(patched);
  } catch (const EVError&) {
    return 0;
  }
  for (int i = 0; i < back.SheetCount(); ++i) {
    back.Sheet(i).ForEachCell([](int, const SheetCell& cell) {
      Check(cell.Kind != TCellKind::Formula || !cell.HasResult, "no formula holds a result");
    });
  }
  const Worksheet* sheet = DataSheetOf(back);
  if (sheet == nullptr) return 0;
  const SheetCell* cell = sheet->CellAt(3, 3);
  Check(cell != nullptr && cell->Number == 1234.5, "the data sheet's number reads back");
  Check(sheet->CellAt(1, 3) != nullptr &&
            sheet->TextOf(*sheet->CellAt(1, 3)) == "Gross Rent & <more>\x01_x0041_",
        "the data sheet's text reads back");
  try {
    const Workbook old = ReadWorkbook(bytes);
    if (const Worksheet* before = DataSheetOf(old)) CheckKept(*before, *sheet, kData);
  } catch (const EVError&) {
  }
  return 0;
}
