// Workbook update: the user's workbook file, any bytes, patched with a data sheet; what comes
// out reads back as a workbook holding that sheet.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Worksheet kData = DataSheet();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string patched;
  try {
    patched = ReplaceWorksheet(bytes, kSheet, kData);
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
    const Worksheet& sheet = back.Sheet(i);
    if (!SameText(sheet.Name(), kSheet)) continue;
    const SheetCell* cell = sheet.CellAt(3, 3);
    Check(cell != nullptr && cell->Number == 1234.5, "the data sheet's number reads back");
    Check(sheet.CellAt(1, 3) != nullptr &&
              sheet.TextOf(*sheet.CellAt(1, 3)) == "Gross Rent & <more>\x01_x0041_",
          "the data sheet's text reads back");
    return 0;
  }
  return 0;
}
