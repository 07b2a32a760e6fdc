#include "sheets/xlsx/workbook_writer.h"

#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "core/runtime/error.h"
#include "sheets/model/cell_reference.h"
#include "sheets/model/formula_result.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/escaped_text.h"
#include "sheets/xlsx/neutral_numbers.h"
#include "sheets/xlsx/results_left_out.h"

namespace brantor {

namespace {

// The longest text a cell holds, in bytes as the library counts it.
constexpr std::size_t kMaxCellText = 32767;

std::string_view CellText(std::string_view text) {
  if (text.size() <= kMaxCellText) return text;
  std::size_t end = kMaxCellText;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::uint8_t AlignmentOf(THorizontalAlignment alignment) {
  switch (alignment) {
    case THorizontalAlignment::Left:
      return LXW_ALIGN_LEFT;
    case THorizontalAlignment::Right:
      return LXW_ALIGN_RIGHT;
    case THorizontalAlignment::Centre:
      return LXW_ALIGN_CENTER;
    case THorizontalAlignment::General:
      break;
  }
  return LXW_ALIGN_NONE;
}

// One library format per distinct style, shared by every sheet of the workbook.
class Formats {
 public:
  explicit Formats(lxw_workbook* book) : book_(book) {}

  lxw_format* For(const CellStyle& style) {
    if (style == CellStyle{}) return nullptr;
    lxw_format*& format = formats_[style];
    if (format == nullptr) format = Make(style);
    return format;
  }

 private:
  lxw_format* Make(const CellStyle& style) {
    lxw_format* format = workbook_add_format(book_);
    if (format == nullptr) RaiseError("Out of memory for a cell format");
    if (!style.NumberFormat.empty()) format_set_num_format(format, style.NumberFormat.c_str());
    if (!style.FontName.empty()) format_set_font_name(format, style.FontName.c_str());
    if ((style.FontStyle & kBold) != 0) format_set_bold(format);
    if ((style.FontStyle & kItalic) != 0) format_set_italic(format);
    if ((style.FontStyle & kUnderline) != 0) format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (style.Fill != kNoFill) {
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, style.Fill);
    }
    if (style.Alignment != THorizontalAlignment::General) {
      format_set_align(format, AlignmentOf(style.Alignment));
    }
    if (style.Border) format_set_border(format, LXW_BORDER_THIN);
    return format;
  }

  lxw_workbook* book_;
  std::map<CellStyle, lxw_format*> formats_;
};

void Check(lxw_error error, const char* what) {
  if (error != LXW_NO_ERROR) RaiseError(std::string(what) + ": " + lxw_strerror(error));
}

// A text as a cell holds it.
std::string CellTextOf(std::string_view text) {
  return std::string(CellText(EscapeEscapes(text)));
}

// Writes the formula with its result; false, written with none the library can leave out, when
// the result is not known or is TRUE or FALSE, which the library cannot store.
bool WriteFormula(lxw_worksheet* sheet, lxw_row_t r, lxw_col_t c, const std::string& formula,
                  lxw_format* format, const std::optional<FormulaValue>& result) {
  lxw_error error = LXW_NO_ERROR;
  bool stored = true;
  if (const double* number = result ? std::get_if<double>(&*result) : nullptr) {
    error = worksheet_write_formula_num(sheet, r, c, formula.c_str(), format, *number);
  } else if (const auto* text = result ? std::get_if<std::string>(&*result) : nullptr) {
    const std::string shown = CellTextOf(*text);
    error = worksheet_write_formula_str(sheet, r, c, formula.c_str(), format, shown.c_str());
  } else {
    error = worksheet_write_formula(sheet, r, c, formula.c_str(), format);
    stored = false;
  }
  Check(error, "A formula cell");
  return stored;
}

// Writes the cell; false for a formula written without its result.
bool WriteCell(lxw_worksheet* sheet, const Worksheet& source, int row, const SheetCell& cell,
               lxw_format* format, FormulaResults& results) {
  const auto r = static_cast<lxw_row_t>(row - 1);
  const auto c = static_cast<lxw_col_t>(cell.Column - 1);
  switch (cell.Kind) {
    case TCellKind::Text: {
      const std::string text = CellTextOf(source.TextOf(cell));
      Check(worksheet_write_string(sheet, r, c, text.c_str(), format), "A text cell");
      break;
    }
    case TCellKind::Number:
      if (std::isfinite(cell.Number)) {
        Check(worksheet_write_number(sheet, r, c, cell.Number, format), "A number cell");
      } else {
        // A spreadsheet holds no infinity or NaN: the cell shows the error a formula would.
        Check(worksheet_write_string(sheet, r, c, "#NUM!", format), "A number cell");
      }
      break;
    case TCellKind::Formula:
      return WriteFormula(sheet, r, c, std::string(CellText(source.TextOf(cell))), format,
                          results.Of(cell));
    case TCellKind::Empty:
      if (format != nullptr) Check(worksheet_write_blank(sheet, r, c, format), "A blank cell");
      break;
  }
  return true;
}

// Answers the cells of formulas written without their results, in the order written.
std::vector<std::string> WriteSheet(lxw_workbook* book, Formats& formats, const Worksheet& source,
                                    const std::string& name) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
  if (sheet == nullptr) RaiseError("The sheet name \"" + name + "\" is refused");
  for (const auto& [col, width] : source.ColumnWidths()) {
    const auto c = static_cast<lxw_col_t>(col - 1);
    Check(worksheet_set_column(sheet, c, c, width, nullptr), "A column width");
  }
  std::vector<lxw_format*> byStyle;
  FormulaResults results(source);
  std::vector<std::string> withoutResults;
  source.ForEachCell([&](int row, const SheetCell& cell) {
    if (cell.Style >= byStyle.size()) byStyle.resize(cell.Style + 1, nullptr);
    lxw_format*& format = byStyle[cell.Style];
    if (format == nullptr) format = formats.For(source.StyleOf(cell));
    if (!WriteCell(sheet, source, row, cell, format, results)) {
      withoutResults.push_back(CellReferenceText({cell.Column, row}));
    }
  });
  return withoutResults;
}

// In constant-memory mode the library keeps each sheet's rows in an unlinked temporary file, and
// closes it only when it copies a sheet that has rows into the workbook: the file of an empty
// sheet, and those of every sheet of a workbook given up, stay open unless they are closed here.
void CloseRowFiles(lxw_workbook* book, bool emptySheetsOnly) {
  lxw_worksheet* sheet = nullptr;
  LXW_FOREACH_WORKSHEET(sheet, book) {
    const bool empty = sheet->dim_rowmin == LXW_ROW_MAX;
    if (sheet->optimize_tmpfile == nullptr || (emptySheetsOnly && !empty)) continue;
    std::fclose(sheet->optimize_tmpfile);
    sheet->optimize_tmpfile = nullptr;
    sheet->file = nullptr;
  }
}

}  // namespace

void WriteWorkbookFile(const Workbook& workbook, const std::string& fileName) {
  // The library prints every number, width and size under the C library's locale.
  const NeutralNumbers neutral;
  // Rows are written in order, so the library can put each away as the next begins.
  lxw_workbook_options options{
      .constant_memory = LXW_TRUE, .tmpdir = nullptr, .use_zip64 = LXW_FALSE};
  lxw_workbook* book = workbook_new_opt(fileName.c_str(), &options);
  if (book == nullptr) RaiseError("Cannot write \"" + fileName + "\": out of memory");
  std::map<int, std::vector<std::string>> withoutResults;  // by sheet number, from 1
  try {
    Formats formats(book);
    const std::vector<std::string> names = workbook.SheetNames();
    for (int i = 0; i < workbook.SheetCount(); ++i) {
      std::vector<std::string> cells =
          WriteSheet(book, formats, workbook.Sheet(i), names[static_cast<std::size_t>(i)]);
      if (!cells.empty()) withoutResults.emplace(i + 1, std::move(cells));
    }
  } catch (const EVError& error) {
    CloseRowFiles(book, false);
    lxw_workbook_free(book);
    RaiseError("Cannot write \"" + fileName + "\": " + error.what());
  }
  CloseRowFiles(book, true);
  const lxw_error closed = workbook_close(book);
  if (closed != LXW_NO_ERROR) {
    RaiseError("Cannot write \"" + fileName + "\": " + lxw_strerror(closed));
  }
  try {
    LeaveOutStoredResults(fileName, withoutResults);
  } catch (const EVError& error) {
    RaiseError("Cannot write \"" + fileName + "\": " + error.what());
  }
}

}  // namespace brantor
