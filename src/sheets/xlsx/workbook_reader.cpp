#include "sheets/xlsx/workbook_reader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "core/runtime/error.h"
#include "core/runtime/regular_file.h"
#include "core/runtime/text_conversions.h"
#include "sheets/model/cell_reference.h"
#include "sheets/xlsx/escaped_text.h"
#include "sheets/xlsx/other_file_kinds.h"
#include "sheets/xlsx/package_parts.h"
#include "sheets/xlsx/zip_package.h"

namespace brantor {

namespace {

// Column ranges wider than this set the default of the whole sheet, not a width of their own.
constexpr int kMaxWidthRange = 256;
// The most cells the sheets of one workbook may hold, however often a sheet is listed; far more
// than any workbook the program imports, and few enough to hold in memory.
constexpr std::size_t kMaxWorkbookCells = 10'000'000;

[[noreturn]] void RaiseUnreadable(const std::string& reason) {
  RaiseError("The workbook cannot be read: " + reason);
}

// The text of a string item: its own text, or its runs' texts joined; phonetic runs left out.
std::string StringItemText(const pugi::xml_node item) {
  if (const pugi::xml_node text = item.child("t")) return UnescapeText(text.text().get());
  std::string joined;
  for (const pugi::xml_node run : item.children("r")) joined += run.child("t").text().get();
  return UnescapeText(joined);
}

std::vector<std::string> ReadSharedStrings(const ZipPackage& package, const std::string& part) {
  const pugi::xml_document document = ParsePart(package, part, false);
  std::vector<std::string> strings;
  for (const pugi::xml_node item : document.child("sst").children("si")) {
    strings.push_back(StringItemText(item));
  }
  return strings;
}

// The formats every workbook knows without listing them.
std::string BuiltInNumberFormat(unsigned id) {
  static const std::map<unsigned, std::string> kFormats = {{1, "0"},
                                                           {2, "0.00"},
                                                           {3, "#,##0"},
                                                           {4, "#,##0.00"},
                                                           {9, "0%"},
                                                           {10, "0.00%"},
                                                           {11, "0.00E+00"},
                                                           {14, "mm-dd-yy"},
                                                           {15, "d-mmm-yy"},
                                                           {16, "d-mmm"},
                                                           {17, "mmm-yy"},
                                                           {18, "h:mm AM/PM"},
                                                           {19, "h:mm:ss AM/PM"},
                                                           {20, "h:mm"},
                                                           {21, "h:mm:ss"},
                                                           {22, "m/d/yy h:mm"},
                                                           {45, "mm:ss"},
                                                           {46, "[h]:mm:ss"},
                                                           {47, "mmss.0"},
                                                           {49, "@"}};
  const auto found = kFormats.find(id);
  return found == kFormats.end() ? "" : found->second;
}

std::uint32_t ColourOf(const pugi::xml_node colour) {
  const char* rgb = colour.attribute("rgb").value();
  if (*rgb == '\0') return kNoFill;
  return static_cast<std::uint32_t>(std::strtoul(rgb, nullptr, 16) & 0xFFFFFF);
}

THorizontalAlignment AlignmentOf(std::string_view horizontal) {
  if (horizontal == "left") return THorizontalAlignment::Left;
  if (horizontal == "right") return THorizontalAlignment::Right;
  if (horizontal == "center") return THorizontalAlignment::Centre;
  return THorizontalAlignment::General;
}

template <typename T>
T ItemOr(const std::vector<T>& items, unsigned index, T otherwise) {
  return index < items.size() ? items[index] : otherwise;
}

// The style of each cell format the sheets refer to, by index.
std::vector<CellStyle> ReadStyles(const ZipPackage& package, const std::string& part) {
  const pugi::xml_document document = ParsePart(package, part, false);
  const pugi::xml_node sheet = document.child("styleSheet");
  std::map<unsigned, std::string> numberFormats;
  for (const pugi::xml_node format : sheet.child("numFmts").children("numFmt")) {
    numberFormats[format.attribute("numFmtId").as_uint()] = format.attribute("formatCode").value();
  }
  struct Font {
    std::string name;
    unsigned style = 0;
  };
  std::vector<Font> fonts;
  for (const pugi::xml_node font : sheet.child("fonts").children("font")) {
    const auto on = [&](const char* name) {
      const pugi::xml_node flag = font.child(name);
      return flag && flag.attribute("val").as_bool(true);
    };
    fonts.push_back({font.child("name").attribute("val").value(),
                     (on("b") ? kBold : 0) | (on("i") ? kItalic : 0) | (on("u") ? kUnderline : 0)});
  }
  std::vector<std::uint32_t> fills;
  for (const pugi::xml_node fill : sheet.child("fills").children("fill")) {
    const pugi::xml_node pattern = fill.child("patternFill");
    fills.push_back(std::string_view(pattern.attribute("patternType").value()) == "solid"
                        ? ColourOf(pattern.child("fgColor"))
                        : kNoFill);
  }
  std::vector<bool> borders;
  for (const pugi::xml_node border : sheet.child("borders").children("border")) {
    borders.push_back(*border.child("left").attribute("style").value() != '\0');
  }
  std::vector<CellStyle> styles;
  for (const pugi::xml_node xf : sheet.child("cellXfs").children("xf")) {
    CellStyle style;
    const unsigned formatId = xf.attribute("numFmtId").as_uint();
    const auto custom = numberFormats.find(formatId);
    style.NumberFormat =
        custom != numberFormats.end() ? custom->second : BuiltInNumberFormat(formatId);
    const Font font = ItemOr(fonts, xf.attribute("fontId").as_uint(), Font{});
    style.FontName = font.name;
    style.FontStyle = font.style;
    style.Fill = ItemOr(fills, xf.attribute("fillId").as_uint(), kNoFill);
    style.Border = ItemOr(borders, xf.attribute("borderId").as_uint(), false);
    style.Alignment = AlignmentOf(xf.child("alignment").attribute("horizontal").value());
    styles.push_back(style);
  }
  return styles;
}

// The names of the first font, which cells without a font of their own show, is left out so
// that such cells read back with no font name, as they were written.
void DropDefaultFontName(std::vector<CellStyle>& styles) {
  if (styles.empty()) return;
  const std::string defaultFont = styles.front().FontName;
  for (CellStyle& style : styles) {
    if (style.FontName == defaultFont) style.FontName.clear();
  }
}

struct SharedParts {
  std::vector<std::string> strings;
  std::vector<CellStyle> styles;
};

// A cell of a sheet, for the messages that refuse it.
struct CellAt {
  const std::string& sheetName;
  CellReference at;
};

[[noreturn]] void RaiseBadCell(const CellAt& cell, const std::string& what) {
  RaiseUnreadable("the cell " + CellReferenceText(cell.at) + " of the sheet \"" + cell.sheetName +
                  "\" " + what);
}

// Decimal digits alone, as the file writes row numbers and indices; no sign, blank or exponent.
bool ReadWholeNumber(std::string_view text, int& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && text.front() != '-' && error == std::errc() && stop == end;
}

// The shared string a cell's value is the index of; a value that is no index of one is refused
// rather than read as some other string or as none.
const std::string& SharedString(const char* value, const SharedParts& shared, const CellAt& cell) {
  int index = 0;
  if (!ReadWholeNumber(value, index) || static_cast<std::size_t>(index) >= shared.strings.size()) {
    RaiseBadCell(cell, "refers to a shared text \"" + std::string(value) +
                           "\" that the workbook does not hold");
  }
  return shared.strings[static_cast<std::size_t>(index)];
}

void ReadCell(const pugi::xml_node cell, const CellAt& place, const SharedParts& shared,
              Worksheet& sheet) {
  const CellReference at = place.at;
  const std::string_view type = cell.attribute("t").value();
  const char* value = cell.child("v").text().get();
  const pugi::xml_node formula = cell.child("f");
  double number = 0;
  const bool numeric = TryTextToFloat(value, number);
  if (formula && *formula.text().get() != '\0') {
    const std::string text = std::string("=") + formula.text().get();
    if (numeric && (type.empty() || type == "n")) {
      sheet.SetFormulaWithResult(at.Column, at.Row, text, number);
    } else {
      sheet.SetFormula(at.Column, at.Row, text);
    }
  } else if (type == "s") {
    sheet.SetText(at.Column, at.Row, SharedString(value, shared, place));
  } else if (type == "inlineStr") {
    sheet.SetText(at.Column, at.Row, StringItemText(cell.child("is")));
  } else if (type == "str" || type == "e") {
    sheet.SetText(at.Column, at.Row, value);
  } else if (numeric) {
    sheet.SetNumber(at.Column, at.Row, number);
  }
  const pugi::xml_attribute style = cell.attribute("s");
  if (style && style.as_uint() < shared.styles.size()) {
    sheet.SetStyle(at.Column, at.Row, shared.styles[style.as_uint()]);
  }
}

// A file holds a column's width with the padding of the default font (5 pixels of a 7-pixel
// digit) included; the sheet holds the characters shown, as it was given them.
double CharacterWidth(double fileWidth) {
  const double pixels = std::round(fileWidth * 7);
  return pixels > 12 ? (pixels - 5) / 7 : pixels / 12;
}

void ReadColumnWidths(const pugi::xml_node columns, Worksheet& sheet) {
  for (const pugi::xml_node column : columns.children("col")) {
    const int first = column.attribute("min").as_int();
    const int last = column.attribute("max").as_int();
    if (first < 1 || last < first || last - first >= kMaxWidthRange) continue;
    for (int col = first; col <= last; ++col) {
      sheet.SetColumnWidth(col, CharacterWidth(TextToFloat(column.attribute("width").value())));
    }
  }
}

// A row's own number, else the one after the row before; none outside the largest sheet.
int RowNumber(const pugi::xml_node rowNode, int previous, const std::string& sheetName) {
  const pugi::xml_attribute number = rowNode.attribute("r");
  if (!number) {
    if (previous >= kMaxSheetRows) {
      RaiseUnreadable("the sheet \"" + sheetName + "\" has a row after row " +
                      std::to_string(kMaxSheetRows) + ", the last a sheet holds");
    }
    return previous + 1;
  }
  int row = 0;
  if (!ReadWholeNumber(number.value(), row) || row < 1 || row > kMaxSheetRows) {
    RaiseUnreadable("the sheet \"" + sheetName + "\" has a row numbered \"" + number.value() +
                    "\"");
  }
  return row;
}

// A cell's own place, else the column after the cell before in the row's own row.
CellReference CellPlace(const pugi::xml_node cell, int previousColumn, int row,
                        const std::string& sheetName) {
  const pugi::xml_attribute reference = cell.attribute("r");
  if (!reference) {
    if (previousColumn >= kMaxSheetColumns) {
      RaiseBadCell({sheetName, {previousColumn, row}},
                   "is followed by a cell beyond the last column");
    }
    return {previousColumn + 1, row};
  }
  CellReference at;
  if (!ParseCellReference(reference.value(), at)) {
    RaiseUnreadable("the sheet \"" + sheetName + "\" has a cell at \"" + reference.value() + "\"");
  }
  return at;
}

// The cell elements of a sheet's text, as the reader finds them: "<c" and a blank, "/" or ">".
// Those in comments count too, which only errs on the safe side.
std::size_t CellElementsIn(std::string_view xml) {
  std::size_t count = 0;
  for (std::size_t at = xml.find("<c"); at != std::string_view::npos; at = xml.find("<c", at + 2)) {
    const char next = at + 2 < xml.size() ? xml[at + 2] : '\0';
    if (next == ' ' || next == '/' || next == '>' || next == '\t' || next == '\n' || next == '\r') {
      ++count;
    }
  }
  return count;
}

// A cell element and the place the file gives it.
struct PlacedCell {
  CellReference at;
  pugi::xml_node node;
};

bool ComesBefore(CellReference a, CellReference b) {
  return a.Row < b.Row || (a.Row == b.Row && a.Column < b.Column);
}

// The sheet's cell elements in the order of their places, a place listed twice in the file's
// order. A file may list its rows, or a row its cells, in any order; the sheet is filled in
// order so that each cell is appended to it rather than inserted among those read.
std::vector<PlacedCell> CellsInOrder(const pugi::xml_node sheetData, const std::string& sheetName,
                                     std::size_t expected) {
  std::vector<PlacedCell> cells;
  cells.reserve(expected);
  bool inOrder = true;
  int row = 0;
  for (const pugi::xml_node rowNode : sheetData.children("row")) {
    row = RowNumber(rowNode, row, sheetName);
    CellReference at{0, row};
    for (const pugi::xml_node cell : rowNode.children("c")) {
      at = CellPlace(cell, at.Column, row, sheetName);
      inOrder = inOrder && (cells.empty() || !ComesBefore(at, cells.back().at));
      cells.push_back({at, cell});
    }
  }
  if (!inOrder) {
    std::stable_sort(cells.begin(), cells.end(), [](const PlacedCell& a, const PlacedCell& b) {
      return ComesBefore(a.at, b.at);
    });
  }
  return cells;
}

void ReadSheet(const ZipPackage& package, const std::string& part, const SharedParts& shared,
               Worksheet& sheet, std::size_t& cellsRead) {
  const std::string xml = RequiredPart(package, part);
  // Counted before the sheet's document is built: a sheet too many is refused at once.
  const std::size_t cellElements = CellElementsIn(xml);
  cellsRead += cellElements;
  if (cellsRead > kMaxWorkbookCells) {
    RaiseUnreadable("it holds more than " + std::to_string(kMaxWorkbookCells) +
                    " cells, more than the program reads");
  }
  const pugi::xml_document document = ParsePartXml(xml, part);
  const pugi::xml_node root = document.child("worksheet");
  const std::string name(sheet.Name());
  ReadColumnWidths(root.child("cols"), sheet);
  for (const PlacedCell& cell : CellsInOrder(root.child("sheetData"), name, cellElements)) {
    ReadCell(cell.node, {name, cell.at}, shared, sheet);
  }
}

}  // namespace

Workbook ReadWorkbook(std::string_view bytes) {
  RefuseOtherFileKinds(bytes);
  const ZipPackage package(bytes);
  const std::string workbookPart =
      FindPart(ReadRelationships(package, ""), "officeDocument", "xl/workbook.xml");
  const Relationships parts = ReadRelationships(package, workbookPart);
  const std::string folder = FolderOf(workbookPart);
  const std::string stringsPart = FindPart(parts, "sharedStrings", folder + "sharedStrings.xml");
  const std::string stylesPart = FindPart(parts, "styles", folder + "styles.xml");
  const pugi::xml_document document = ParsePart(package, workbookPart, true);
  std::vector<std::pair<std::string, std::string>> sheets;  // name, part
  std::vector<std::string> toRead{stringsPart, stylesPart};
  for (const pugi::xml_node entry : document.child("workbook").child("sheets").children("sheet")) {
    const std::string name = entry.attribute("name").value();
    const auto part = parts.byId.find(entry.attribute("r:id").value());
    if (part == parts.byId.end()) RaiseUnreadable("the sheet \"" + name + "\" has no part");
    sheets.emplace_back(name, part->second);
    toRead.push_back(part->second);
  }
  package.RefuseLargerReads(toRead);

  SharedParts shared{ReadSharedStrings(package, stringsPart), ReadStyles(package, stylesPart)};
  DropDefaultFontName(shared.styles);
  Workbook workbook;
  workbook.SetDate1904(
      document.child("workbook").child("workbookPr").attribute("date1904").as_bool());
  std::size_t cellsRead = 0;
  for (const auto& [name, part] : sheets) {
    Worksheet& sheet = workbook.AddWorksheet(kMaxSheetColumns);
    sheet.SetName(name);
    ReadSheet(package, part, shared, sheet, cellsRead);
  }
  return workbook;
}

Workbook ReadWorkbookFile(const std::string& fileName) {
  const VFileBytes file = ReadRegularFile(fileName);
  if (!file.Exists) RaiseError("\"" + fileName + "\" does not exist");
  if (!file.Error.empty()) RaiseError("Cannot read \"" + fileName + "\": " + file.Error);
  return ReadWorkbook(file.Bytes);
}

}  // namespace brantor
