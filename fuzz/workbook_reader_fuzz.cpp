// Workbook files: the reader over any bytes or over a package of fuzzed parts, and what it
// reads written out and read back.
#include <fuzzer/FuzzedDataProvider.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "sheets/import/cell_value_text.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/workbook_writer.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Every text and number of first is in second as it was; a number may differ in its last
// digit, since a file holds 16 significant digits.
void CheckSameValues(const Worksheet& first, const Worksheet& second) {
  first.ForEachCell([&](int row, const SheetCell& cell) {
    if (cell.Kind != TCellKind::Text && cell.Kind != TCellKind::Number) return;
    const SheetCell* back = second.CellAt(cell.Column, row);
    Check(back != nullptr, "a written cell reads back");
    if (cell.Kind == TCellKind::Text) {
      const std::string_view text = first.TextOf(cell);
      Check(text.size() > 32767 || second.TextOf(*back) == text, "a text reads back");
    } else if (std::isfinite(cell.Number)) {
      Check(back->Kind == TCellKind::Number &&
                std::fabs(back->Number - cell.Number) <= 1e-15 * std::fabs(cell.Number),
            "a number reads back");
    }
  });
}

// A package of the parts a workbook is read from, each stored as the input gives it, so that
// the fuzzer reaches the XML readers rather than the inflater.
std::string PackageOf(FuzzedDataProvider& input) {
  static const char* const kParts[] = {
      "_rels/.rels",          "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
      "xl/sharedStrings.xml", "xl/styles.xml",   "xl/worksheets/sheet1.xml"};
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(target);
  zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
  std::vector<std::string> contents;
  contents.reserve(std::size(kParts));
  for (const char* part : kParts) {
    contents.push_back(input.ConsumeRandomLengthString(4096));
    zip_source_t* entry =
        zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
    const zip_int64_t at = zip_file_add(archive, part, entry, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_STORE, 0);
  }
  zip_close(archive);
  std::string bytes;
  zip_source_open(target);
  zip_source_seek(target, 0, SEEK_END);
  bytes.resize(static_cast<std::size_t>(zip_source_tell(target)));
  zip_source_seek(target, 0, SEEK_SET);
  zip_source_read(target, bytes.data(), bytes.size());
  zip_source_close(target);
  zip_source_free(target);
  zip_error_fini(&error);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string bytes =
      input.ConsumeBool() ? input.ConsumeRemainingBytesAsString() : PackageOf(input);
  Workbook read;
  try {
    read = ReadWorkbook(bytes);
  } catch (const EVError&) {
    return 0;
  }
  // Every cell as the import reads it: dates of any number and format, percentages.
  for (int i = 0; i < read.SheetCount(); ++i) {
    const Worksheet& sheet = read.Sheet(i);
    sheet.ForEachCell([&](int row, const SheetCell& cell) {
      const std::string text = CellValueText(read, sheet, cell.Column, row);
      Check(cell.Kind != TCellKind::Text || text == sheet.TextOf(cell), "a text reads as it is");
      ShowsPercent(sheet, cell.Column, row);
    });
  }
  const fuzz::Scratch scratch;
  const std::string fileName = scratch.PathOf("back.xlsx");
  WriteWorkbookFile(read, fileName);
  const Workbook back = ReadWorkbook(fuzz::ReadFile(fileName));
  Check(back.SheetCount() == std::max(read.SheetCount(), 1), "every sheet reads back");
  for (int i = 0; i < read.SheetCount(); ++i) CheckSameValues(read.Sheet(i), back.Sheet(i));
  return 0;
}
