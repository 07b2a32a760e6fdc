/*
 * Rewrites one worksheet inside the bytes of an .xlsx package and gives back the new bytes.
 * PatchWorksheet finds or adds the sheet's part, lets StyleSheet and SheetRows edit the style and
 * cell XML in place, then serializes just the parts marked changed and hands them to the zip
 * rewriter. The helpers share pugixml node handles into documents that PatchWorksheet owns, so
 * those documents must outlive them. Order matters: old formulas are unshared and their results
 * dropped before new cells go in, and the styles' changed flag is read after the last cell is
 * written.
 */
#include "sheets/xlsx/worksheet_patch.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <pugixml.hpp>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "sheets/model/cell_reference.h"
#include "sheets/model/sheet_name.h"
#include "sheets/model/worksheet.h"
#include "sheets/xlsx/calculation_chain.h"
#include "sheets/xlsx/edited_part.h"
#include "sheets/xlsx/escaped_text.h"
#include "sheets/xlsx/formula_results.h"
#include "sheets/xlsx/package_parts.h"
#include "sheets/xlsx/shared_formulas.h"
#include "sheets/xlsx/zip_package.h"
#include "sheets/xlsx/zip_rewrite.h"

namespace brantor {

namespace {

constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRelationshipNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
// The root of a relationships part uses this namespace, while kRelationshipNamespace is the one a
// sheet entry's id attribute is bound to in the workbook part. The two are not interchangeable.
constexpr const char* kPackageRelationshipNamespace =
    "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kWorksheetType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kStylesType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kWorksheetContent =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kStylesContent =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr const char* kContentTypesPart = "[Content_Types].xml";
// Number formats below this id are the ones every workbook knows.
constexpr unsigned kFirstCustomFormat = 164;

[[noreturn]] void RaiseUnchangeable(const std::string& reason) {
  RaiseError("The workbook cannot be changed: " + reason);
}

// A new document with its declaration and root element.
pugi::xml_node NewDocument(pugi::xml_document& document, const char* root, const char* xmlns) {
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";
  pugi::xml_node element = document.append_child(root);
  element.append_attribute("xmlns") = xmlns;
  return element;
}

// The comparison takes the whole element name, so a root written with a namespace prefix is
// refused, and so is a document with no root. Callers that accept a missing part must therefore
// call NewDocument first.
pugi::xml_node RootOf(pugi::xml_document& document, const char* name, const std::string& part) {
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != name) {
    RaiseUnchangeable("\"" + part + "\" is not as expected");
  }
  return root;
}

// The child of that name, made in its place in order (the names that come first, in schema
// order) when it is missing.
pugi::xml_node ChildInOrder(pugi::xml_node parent, const char* name,
                            std::initializer_list<const char*> before) {
  if (pugi::xml_node child = parent.child(name)) return child;
  // Ends as the last child, in document order, whose name is among the earlier ones. With
  // sheetViews and cols present and sheetData missing, the new sheetData goes right after cols.
  // When none of the earlier names is there, the new child goes first.
  pugi::xml_node after;
  for (pugi::xml_node child : parent.children()) {
    for (const char* earlier : before) {
      if (std::string_view(child.name()) == earlier) after = child;
    }
  }
  return after ? parent.insert_child_after(name, after) : parent.prepend_child(name);
}

// Comments and stray text between the entries are passed over, because styles are referred to by
// their position among elements.
int ElementCount(pugi::xml_node section) {
  int count = 0;
  for (pugi::xml_node child = section.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) ++count;
  }
  return count;
}

void SetCount(pugi::xml_node section) {
  pugi::xml_attribute count = section.attribute("count");
  if (!count) count = section.append_attribute("count");
  count = ElementCount(section);
}

// Raw output has no indentation of its own, so two nodes with the same content give the same text
// wherever they sit. FontId compares fonts this way.
std::string OuterXml(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

// The workbook's style sheet, to which the sheet's styles are added as they are met.
class StyleSheet {
 public:
  // Makes sure that entry 0 exists in the fonts, fills, borders, cellStyleXfs and cellXfs. XfFor
  // points new formats at fill 0, border 0 and xfId 0, and FontId copies font 0, so none of these
  // sections may be empty afterwards.
  explicit StyleSheet(pugi::xml_document& document, const std::string& part) {
    if (!document.document_element()) {
      NewDocument(document, "styleSheet", kMainNamespace);
      changed_ = true;
    }
    root_ = RootOf(document, "styleSheet", part);
    fonts_ = Section("fonts", {"numFmts"});
    if (ElementCount(fonts_) == 0) {
      pugi::xml_node font = fonts_.append_child("font");
      font.append_child("sz").append_attribute("val") = "11";
      font.append_child("name").append_attribute("val") = "Calibri";
    }
    // Spreadsheet programs reserve the first two fills for none and gray125, so an empty section
    // gets both, in that order.
    pugi::xml_node fills = Section("fills", {"numFmts", "fonts"});
    if (ElementCount(fills) == 0) {
      for (const char* pattern : {"none", "gray125"}) {
        fills.append_child("fill").append_child("patternFill").append_attribute("patternType") =
            pattern;
      }
    }
    pugi::xml_node borders = Section("borders", {"numFmts", "fonts", "fills"});
    if (ElementCount(borders) == 0) borders.append_child("border");
    pugi::xml_node cellStyleXfs = Section("cellStyleXfs", {"numFmts", "fonts", "fills", "borders"});
    if (ElementCount(cellStyleXfs) == 0) PlainXf(cellStyleXfs);
    cellXfs_ = Section("cellXfs", {"numFmts", "fonts", "fills", "borders", "cellStyleXfs"});
    if (ElementCount(cellXfs_) == 0) PlainXf(cellXfs_).append_attribute("xfId") = 0;
    for (pugi::xml_node section : {fonts_, fills, borders, cellStyleXfs, cellXfs_}) {
      const int count = ElementCount(section);
      // A missing count reads as -1, which no real count equals, so it is written as well.
      if (section.attribute("count").as_int(-1) != count) {
        SetCount(section);
        changed_ = true;
      }
    }
  }

  bool Changed() const { return changed_; }

  // Gives the index in cellXfs of a format with this number format and font, adding one if need
  // be. Index 0 means the default look, and WriteCell then leaves the style attribute out.
  unsigned XfFor(const CellStyle& style) {
    const unsigned format = NumberFormatId(style.NumberFormat);
    // The mask keeps to the three flags FontId has tags for, so other flags neither reach it nor
    // split the cache.
    const unsigned font = FontId(style.FontStyle & (kBold | kItalic | kUnderline));
    if (format == 0 && font == 0) return 0;
    const auto key = std::make_pair(format, font);
    if (const auto known = xfs_.find(key); known != xfs_.end()) return known->second;
    unsigned index = 0;
    for (pugi::xml_node xf : cellXfs_.children("xf")) {
      // Attributes that are missing read as 0, their default. An entry with a child, such as an
      // alignment, would bring along more than was asked for, so it is not reused.
      if (xf.attribute("numFmtId").as_uint() == format &&
          xf.attribute("fontId").as_uint() == font && xf.attribute("fillId").as_uint() == 0 &&
          xf.attribute("borderId").as_uint() == 0 && xf.attribute("xfId").as_uint() == 0 &&
          !xf.first_child()) {
        return xfs_[key] = index;
      }
      ++index;
    }
    pugi::xml_node xf = cellXfs_.append_child("xf");
    xf.append_attribute("numFmtId") = format;
    xf.append_attribute("fontId") = font;
    xf.append_attribute("fillId") = 0;
    xf.append_attribute("borderId") = 0;
    xf.append_attribute("xfId") = 0;
    if (format != 0) xf.append_attribute("applyNumberFormat") = 1;
    if (font != 0) xf.append_attribute("applyFont") = 1;
    SetCount(cellXfs_);
    changed_ = true;
    // The new entry is the last one, so its index is the count less one: with 3 formats before,
    // the count is now 4 and the index 3.
    return xfs_[key] = static_cast<unsigned>(ElementCount(cellXfs_) - 1);
  }

 private:
  // Use this rather than ChildInOrder for the style sheet's sections, since it also records that a
  // section was made. Otherwise the part might not be written back.
  pugi::xml_node Section(const char* name, std::initializer_list<const char*> before) {
    const bool had = root_.child(name);
    pugi::xml_node section = ChildInOrder(root_, name, before);
    changed_ = changed_ || !had;
    return section;
  }

  static pugi::xml_node PlainXf(pugi::xml_node section) {
    pugi::xml_node xf = section.append_child("xf");
    for (const char* name : {"numFmtId", "fontId", "fillId", "borderId"}) {
      xf.append_attribute(name) = 0;
    }
    return xf;
  }

  // The format code must match exactly to be reused. An empty code is format 0, the general one.
  unsigned NumberFormatId(const std::string& code) {
    if (code.empty()) return 0;
    pugi::xml_node formats = root_.child("numFmts");
    // Starting at 163 makes the first custom id 164. If the file already holds ids 164 and 170,
    // the next is 171; ids below 164 listed in the file do not pull it down.
    unsigned last = kFirstCustomFormat - 1;
    for (pugi::xml_node format : formats.children("numFmt")) {
      const unsigned id = format.attribute("numFmtId").as_uint();
      if (code == format.attribute("formatCode").value()) return id;
      last = std::max(last, id);
    }
    // With no earlier names given, the section becomes the root's first child, where the schema
    // wants it.
    if (!formats) formats = Section("numFmts", {});
    pugi::xml_node format = formats.append_child("numFmt");
    format.append_attribute("numFmtId") = last + 1;
    format.append_attribute("formatCode") = code.c_str();
    SetCount(formats);
    changed_ = true;
    return last + 1;
  }

  // The workbook's first font with the flags' styles.
  unsigned FontId(unsigned flags) {
    // Returns the index of a font equal to font 0 plus the flags' tags, appending it if there is
    // none. If font 0 already has all the tags, the answer is 0.
    if (flags == 0) return 0;
    pugi::xml_document scratch;
    pugi::xml_node font = scratch.append_copy(fonts_.child("font"));
    const std::array<std::pair<unsigned, const char*>, 3> kTags = {
        {{kBold, "b"}, {kItalic, "i"}, {kUnderline, "u"}}};
    for (const auto& [flag, tag] : kTags) {
      // Each tag goes in front of the one before, so bold with italic gives i, then b. The fixed
      // order matters because fonts are compared as text: the next update builds the same text and
      // finds this font again.
      if ((flags & flag) != 0 && !font.child(tag)) font.prepend_child(tag);
    }
    const std::string wanted = OuterXml(font);
    unsigned index = 0;
    for (pugi::xml_node existing : fonts_.children("font")) {
      if (OuterXml(existing) == wanted) return index;
      ++index;
    }
    fonts_.append_copy(font);
    SetCount(fonts_);
    changed_ = true;
    // After the loop, index equals the number of fonts there were, which is the position of the
    // one just appended.
    return index;
  }

  pugi::xml_node root_;
  pugi::xml_node fonts_;
  pugi::xml_node cellXfs_;
  // Indexes already found or made, by number format id and font index. It holds because entries
  // are only appended to cellXfs here, never moved or removed.
  std::map<std::pair<unsigned, unsigned>, unsigned> xfs_;
  bool changed_ = false;
};

// The text as the file holds it: escapes of its own kept apart, and the control characters XML
// cannot hold written as escapes; the XML library writes the markup characters.
std::string FileText(std::string_view text) {
  std::string written;
  // Escaping the text's own escapes comes first. Done afterwards, it would also alter the escapes
  // this loop writes for control characters.
  for (const char c : EscapeEscapes(text)) {
    // Read as unsigned, since a UTF-8 byte above 0x7F may be negative as a char and would then
    // pass for a control character.
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      // Holds seven characters and the terminator: the byte 0x01 becomes _x0001_.
      char escape[8];
      std::snprintf(escape, sizeof escape, "_x%04X_", code);
      written += escape;
    } else {
      written += c;
    }
  }
  return written;
}

std::string NumberText(double value) {
  // Without a precision, to_chars gives the shortest text that reads back as the same double,
  // whatever the locale: 0.1 stays 0.1. The longest such text has 24 characters, so the buffer is
  // big enough.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Writes cell, as the sheet holds it, into the empty element c; false when it holds nothing the
// file keeps.
bool WriteCell(pugi::xml_node c, const Worksheet& sheet, CellReference at, const SheetCell& cell,
               StyleSheet& styles) {
  const bool finite = std::isfinite(cell.Number);
  // A number the file cannot hold leaves the cell empty.
  const bool empty = cell.Kind == TCellKind::Empty || (cell.Kind == TCellKind::Number && !finite);
  const unsigned style = styles.XfFor(sheet.StyleOf(cell));
  // Nothing has been added to c yet at this point, so the caller must take the bare element away
  // again. An empty cell with a style is kept, as its look is worth storing.
  if (empty && style == 0) return false;
  c.append_attribute("r") = CellReferenceText(at).c_str();
  if (style != 0) c.append_attribute("s") = style;
  if (empty) return true;
  switch (cell.Kind) {
    case TCellKind::Text: {
      c.append_attribute("t") = "inlineStr";
      pugi::xml_node text = c.append_child("is").append_child("t");
      text.append_attribute("xml:space") = "preserve";
      text.text() = FileText(sheet.TextOf(cell)).c_str();
      return true;
    }
    case TCellKind::Number:
      c.append_child("v").text() = NumberText(cell.Number).c_str();
      return true;
    case TCellKind::Formula: {
      std::string_view formula = sheet.TextOf(cell);
      // The file holds formulas without their leading equals sign.
      if (formula.starts_with('=')) formula.remove_prefix(1);
      c.append_child("f").text() = FileText(formula).c_str();
      // A result that is missing or not finite leaves the formula without a value. The schema
      // wants f before v.
      if (cell.HasResult && finite) c.append_child("v").text() = NumberText(cell.Number).c_str();
      return true;
    }
    case TCellKind::Empty:
      return true;
  }
  return true;
}

// The rows of a sheet's data by number, each with its cells by column, every row and cell
// given the reference the file may leave implied.
class SheetRows {
 public:
  // Indexes the rows and cells while checking that both strictly ascend, which the later
  // insertions rely on to find their place. It raises an error rather than sorting what is out of
  // order.
  SheetRows(pugi::xml_node sheetData, const std::string& part) : sheetData_(sheetData) {
    int row = 0;
    for (pugi::xml_node node : sheetData.children("row")) {
      const pugi::xml_attribute number = node.attribute("r");
      // A row without a number follows the one before: after row 5 it is row 6. A number that
      // cannot be parsed reads as 0 and is refused below.
      row = number ? number.as_int() : row + 1;
      if (row < 1 || row > kMaxSheetRows || (!rows_.empty() && row <= rows_.rbegin()->first)) {
        RaiseUnchangeable("\"" + part + "\" has its rows out of order");
      }
      if (!number) node.append_attribute("r") = row;
      Row& cells = rows_[row];
      cells.node = node;
      int column = 0;
      for (pugi::xml_node c : node.children("c")) {
        // Starts as the implied place, one column right of the last cell, and is overwritten when
        // the cell has a reference. After C3, a cell with none is D3.
        CellReference at{column + 1, row};
        const pugi::xml_attribute reference = c.attribute("r");
        if (reference &&
            (!ParseCellReference(reference.value(), at) || at.Row != row || at.Column <= column)) {
          RaiseUnchangeable("\"" + part + "\" has a cell at \"" + reference.value() + "\"");
        }
        // Written out because an implied place depends on the cells before it, and adding or
        // removing one of those would shift this cell.
        if (!reference) c.append_attribute("r") = CellReferenceText(at).c_str();
        column = at.Column;
        cells.byColumn[column] = c;
      }
    }
  }

  // Takes away each cell for which clears answers true.
  void Clear(const std::function<bool(CellReference)>& clears) {
    for (auto& [row, cells] : rows_) {
      for (auto cell = cells.byColumn.begin(); cell != cells.byColumn.end();) {
        if (clears({cell->first, row})) {
          cells.node.remove_child(cell->second);
          // Erasing answers the next cell, so the loop steps on without touching the erased entry.
          // Rows left empty stay until Tidy.
          cell = cells.byColumn.erase(cell);
          cells.changed = true;
        } else {
          ++cell;
        }
      }
    }
  }

  // The element of the cell at, empty, made in its place in order.
  pugi::xml_node EmptyCell(CellReference at) {
    Row& cells = RowAt(at.Row);
    cells.changed = true;
    // The first cell at or right of the column. In a row with A and D, column 3 finds D, and the
    // new cell goes before it.
    const auto next = cells.byColumn.lower_bound(at.Column);
    if (next != cells.byColumn.end() && next->first == at.Column) {
      pugi::xml_node old = next->second;
      // A fresh element takes the old one's place, so that no attribute, formula or value of the
      // old cell lives on. It goes in before the old one is removed, as that marks the position.
      pugi::xml_node c = cells.node.insert_child_before("c", old);
      cells.node.remove_child(old);
      return next->second = c;
    }
    pugi::xml_node c = next != cells.byColumn.end()
                           ? cells.node.insert_child_before("c", next->second)
                           : AfterLastCell(cells.node);
    cells.byColumn.emplace_hint(next, at.Column, c);
    return c;
  }

  // Meant to undo EmptyCell for the same cell. It leaves the changed flag alone because EmptyCell
  // has set it already, and calling it for a row that does not exist would create that row.
  void Remove(CellReference at) {
    Row& cells = RowAt(at.Row);
    const auto found = cells.byColumn.find(at.Column);
    if (found == cells.byColumn.end()) return;
    cells.node.remove_child(found->second);
    cells.byColumn.erase(found);
  }

  // Rows whose cells changed lose their hint of the columns they span, which may no longer
  // hold; those left with no cells and nothing of their own go.
  void Tidy() {
    for (auto& [row, cells] : rows_) {
      if (!cells.changed) continue;
      cells.node.remove_attribute("spans");
      // The one attribute allowed is r, which the constructor or RowAt has set on every row. A row
      // with a height or a style of its own has more and stays. The spans hint has to go before
      // this count.
      if (cells.byColumn.empty() && !cells.node.first_child() &&
          std::distance(cells.node.attributes_begin(), cells.node.attributes_end()) == 1) {
        // The entry in rows_ stays behind with a handle to a removed node, so Tidy must be the
        // last call on this object.
        sheetData_.remove_child(cells.node);
      }
    }
  }

 private:
  struct Row {
    pugi::xml_node node;
    std::map<int, pugi::xml_node> byColumn;
    bool changed = false;
  };

  Row& RowAt(int row) {
    const auto next = rows_.lower_bound(row);
    if (next != rows_.end() && next->first == row) return next->second;
    pugi::xml_node node = next != rows_.end()
                              ? sheetData_.insert_child_before("row", next->second.node)
                              : sheetData_.append_child("row");
    node.append_attribute("r") = row;
    // A new row counts as changed from the start, so Tidy takes it away if it ends up with no
    // cells.
    return rows_.emplace_hint(next, row, Row{node, {}, true})->second;
  }

  // After the row's last cell, before whatever else the row holds.
  static pugi::xml_node AfterLastCell(pugi::xml_node row) {
    // Searches backwards because a row may hold other elements after its cells, and a cell placed
    // behind those would break the schema's order.
    pugi::xml_node last = row.last_child();
    while (last && std::string_view(last.name()) != "c") last = last.previous_sibling();
    return last ? row.insert_child_after("c", last) : row.prepend_child("c");
  }

  pugi::xml_node sheetData_;
  std::map<int, Row> rows_;
};

// Puts the cells of sheet into the sheet part's document, after taking away the old cells that
// clears names; the rest of the document stays.
void PatchSheetData(pugi::xml_document& document, const std::string& part, const Worksheet& sheet,
                    const std::function<bool(CellReference)>& clears, StyleSheet& styles) {
  if (!document.document_element()) NewDocument(document, "worksheet", kMainNamespace);
  pugi::xml_node root = RootOf(document, "worksheet", part);
  // The used range it names may no longer be the sheet's; it is optional.
  root.remove_child("dimension");
  const pugi::xml_node sheetData = ChildInOrder(
      root, "sheetData", {"sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols"});
  // Built first, so that each row and cell has its reference written out before the formula steps
  // run. It keeps handles to the cell elements, so the steps that follow must not replace those
  // elements behind its back.
  SheetRows rows(sheetData, part);
  // Runs while the old cells are still there, since a shared formula's text sits in just one cell
  // of its group. The callback names the cells about to go, whether cleared or overwritten.
  UnshareFormulas(sheetData, [&](CellReference at) {
    return clears(at) || sheet.CellAt(at.Column, at.Row) != nullptr;
  });
  // Comes before the new cells are written; afterwards it would also strip the results WriteCell
  // stores with its formulas.
  DropFormulaResults(sheetData);
  rows.Clear(clears);
  sheet.ForEachCell([&](int row, const SheetCell& cell) {
    const CellReference at{cell.Column, row};
    // An old cell is replaced even when the sheet's cell turns out to hold nothing: EmptyCell puts
    // in a blank element, WriteCell answers false, and Remove takes it out.
    if (!WriteCell(rows.EmptyCell(at), sheet, at, cell, styles)) rows.Remove(at);
  });
  rows.Tidy();
}

// The prefix the workbook part binds to the relationships' namespace, bound as "r" when none.
std::string RelationshipPrefix(pugi::xml_node workbook, bool& changed) {
  for (pugi::xml_attribute attribute : workbook.attributes()) {
    const std::string_view name = attribute.name();
    if (name.starts_with("xmlns:") &&
        std::string_view(attribute.value()) == kRelationshipNamespace) {
      // Skips the six characters of xmlns: so that xmlns:r gives r.
      return std::string(name.substr(6));
    }
  }
  workbook.append_attribute("xmlns:r") = kRelationshipNamespace;
  changed = true;
  return "r";
}

// Asks the spreadsheet to recalculate every formula when it opens the workbook.
void AskFullCalculation(pugi::xml_node workbook, bool& changed) {
  pugi::xml_node calculation =
      ChildInOrder(workbook, "calcPr",
                   {"fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews",
                    "sheets", "functionGroups", "externalReferences", "definedNames"});
  pugi::xml_attribute full = calculation.attribute("fullCalcOnLoad");
  // Both spellings are true for an XML boolean. A file that has either already is not marked as
  // changed on this account.
  if (full && (std::string_view(full.value()) == "1" || std::string_view(full.value()) == "true")) {
    return;
  }
  if (!full) full = calculation.append_attribute("fullCalcOnLoad");
  full = "1";
  changed = true;
}

// A relationship of a new id; its id.
std::string AddRelationship(EditedPart& relationships, const Relationships& known, const char* type,
                            const std::string& target) {
  if (!relationships.Document.document_element()) {
    NewDocument(relationships.Document, "Relationships", kPackageRelationshipNamespace);
  }
  pugi::xml_node root = RootOf(relationships.Document, "Relationships", relationships.Name);
  std::string id;
  for (int n = 1;; ++n) {
    id = "rId" + std::to_string(n);
    // The ids in known were read before any change, so the root is searched too for those added
    // since. With rId1 and rId2 taken, a new sheet gets rId3 and new styles rId4.
    if (!known.byId.contains(id) && !root.find_child_by_attribute("Id", id.c_str())) break;
  }
  pugi::xml_node relationship = root.append_child("Relationship");
  relationship.append_attribute("Id") = id.c_str();
  relationship.append_attribute("Type") = type;
  relationship.append_attribute("Target") = target.c_str();
  relationships.Changed = true;
  return id;
}

void AddContentType(EditedPart& contentTypes, const std::string& part, const char* type) {
  pugi::xml_node root = RootOf(contentTypes.Document, "Types", contentTypes.Name);
  pugi::xml_node override = root.append_child("Override");
  // Part names in the content types start with a slash, while the zip entries' names do not.
  override.append_attribute("PartName") = ("/" + part).c_str();
  override.append_attribute("ContentType") = type;
  contentTypes.Changed = true;
}

// The parts of the workbook's sheets: its worksheets, and what its list of sheets names by any
// prefix, as some readers take it.
std::set<std::string> SheetParts(const Relationships& relationships, pugi::xml_node sheets) {
  std::set<std::string> parts;
  for (const auto& [id, type] : relationships.typeById) {
    if (type == "worksheet") parts.insert(relationships.byId.at(id));
  }
  for (pugi::xml_node entry : sheets.children("sheet")) {
    for (pugi::xml_attribute attribute : entry.attributes()) {
      // Takes any prefix, so an entry bound to the namespace under another name still leads to its
      // part. Ids that no relationship has are passed over.
      if (!std::string_view(attribute.name()).ends_with(":id")) continue;
      const auto part = relationships.byId.find(attribute.value());
      if (part != relationships.byId.end()) parts.insert(part->second);
    }
  }
  return parts;
}

// The other sheets without the results of their formulas, which may read the sheet written;
// those that hold none stay as they are.
void DropOtherFormulaResults(const ZipPackage& package, const std::set<std::string>& sheets,
                             const std::string& written,
                             std::map<std::string, std::string>& parts) {
  for (const std::string& part : sheets) {
    // The sheet being written has its results dropped in PatchSheetData, and parts that the
    // package lacks, such as a sheet just added, have nothing to drop.
    if (part == written || !package.Contains(part)) continue;
    pugi::xml_document document = ParsePart(package, part, true);
    if (DropFormulaResults(document.child("worksheet").child("sheetData"))) {
      parts[part] = PartXml(document);
    }
  }
}

// Numbers from 1 until a name is free: with sheet1.xml and sheet2.xml present, the stem ending in
// sheet gives sheet3.xml.
std::string UnusedPartName(const ZipPackage& package, const std::string& stem) {
  for (int n = 1;; ++n) {
    const std::string name = stem + std::to_string(n) + ".xml";
    if (!package.Contains(name)) return name;
  }
}

}  // namespace

std::string PatchWorksheet(std::string_view bytes, std::string_view sheetName,
                           const Worksheet& sheet,
                           const std::function<bool(CellReference)>& clears) {
  const ZipPackage package(bytes);
  const std::string workbookPart =
      FindPart(ReadRelationships(package, ""), "officeDocument", "xl/workbook.xml");
  const std::string folder = FolderOf(workbookPart);
  const Relationships relationships = ReadRelationships(package, workbookPart);

  EditedPart workbook{workbookPart, ParsePart(package, workbookPart, true)};
  EditedPart workbookRelationships{RelationshipsPartOf(workbookPart),
                                   ParsePart(package, RelationshipsPartOf(workbookPart), false)};
  EditedPart contentTypes{kContentTypesPart, ParsePart(package, kContentTypesPart, true)};
  pugi::xml_node root = RootOf(workbook.Document, "workbook", workbookPart);
  // Checked up front, so that a package with unexpected content types is refused even when no part
  // has to be added to them.
  RootOf(contentTypes.Document, "Types", kContentTypesPart);
  const std::string idName = RelationshipPrefix(root, workbook.Changed) + ":id";

  const std::string name = SheetNameOf(sheetName);
  pugi::xml_node sheets =
      ChildInOrder(root, "sheets",
                   {"fileVersion", "fileSharing", "workbookPr", "workbookProtection", "bookViews"});
  std::string sheetPart;
  unsigned lastSheetId = 0;
  for (pugi::xml_node entry : sheets.children("sheet")) {
    lastSheetId = std::max(lastSheetId, entry.attribute("sheetId").as_uint());
    // The first sheet of that name wins. The loop goes on after finding it, because lastSheetId
    // has to cover the whole list.
    if (!sheetPart.empty() || !SameText(entry.attribute("name").value(), name)) continue;
    const std::string id = entry.attribute(idName.c_str()).value();
    const auto type = relationships.typeById.find(id);
    // Other kinds of sheet, such as chart sheets, have no cells to write, so a match of another
    // type is an error rather than a reason to add a second sheet of the same name.
    if (type == relationships.typeById.end() || type->second != "worksheet") {
      RaiseUnchangeable("its sheet \"" + name + "\" is not a worksheet");
    }
    sheetPart = relationships.byId.at(id);
  }
  if (sheetPart.empty()) {
    sheetPart = UnusedPartName(package, folder + "worksheets/sheet");
    // The target is given relative to the workbook part's folder, so that folder is cut from the
    // front of the part's name.
    const std::string id = AddRelationship(workbookRelationships, relationships, kWorksheetType,
                                           sheetPart.substr(folder.size()));
    pugi::xml_node entry = sheets.append_child("sheet");
    entry.append_attribute("name") = name.c_str();
    // Sheet ids need not run without gaps: with 1 and 4 in use, the new sheet gets 5.
    entry.append_attribute("sheetId") = lastSheetId + 1;
    entry.append_attribute(idName.c_str()) = id.c_str();
    AddContentType(contentTypes, sheetPart, kWorksheetContent);
    workbook.Changed = true;
  }
  AskFullCalculation(root, workbook.Changed);

  std::string stylesPart = FindPart(relationships, "styles", "");
  const bool newStyles = stylesPart.empty();
  if (newStyles) {
    stylesPart = UnusedPartName(package, folder + "styles");
    AddRelationship(workbookRelationships, relationships, kStylesType,
                    stylesPart.substr(folder.size()));
    AddContentType(contentTypes, stylesPart, kStylesContent);
  }
  EditedPart styles{stylesPart, ParsePart(package, stylesPart, false)};
  // Fills in the basic sections when the part is new or lacks them. It holds handles into
  // styles.Document, which must stay alive until PatchSheetData is done.
  StyleSheet styleSheet(styles.Document, stylesPart);

  // Marked as changed from the start, as the target sheet is written back whatever its cells are.
  EditedPart worksheet{sheetPart, ParsePart(package, sheetPart, false), true};
  PatchSheetData(worksheet.Document, sheetPart, sheet, clears, styleSheet);
  std::map<std::string, std::string> parts;
  DropOtherFormulaResults(package, SheetParts(relationships, sheets), sheetPart, parts);
  // Names the parts about to be written, so that dropping the calculation chain cannot remove one
  // of them.
  std::set<std::string> kept = {workbookPart, stylesPart, sheetPart};
  for (const auto& [part, xml] : parts) kept.insert(part);
  // Has to come before the loop below, since it edits the relationships and content types that the
  // loop serializes.
  const std::set<std::string> removed =
      DropCalculationChain(workbookRelationships, contentTypes, folder, kept);
  // Read only now, because writing the cells may have added fonts, number formats or cell formats.
  styles.Changed = newStyles || styleSheet.Changed();
  // Parts not marked here and not in the map are left out of the rewrite, which is how they keep
  // their original bytes.
  for (EditedPart* part : {&workbook, &workbookRelationships, &contentTypes, &styles, &worksheet}) {
    if (part->Changed) parts[part->Name] = PartXml(part->Document);
  }
  return ReplaceZipParts(bytes, parts, removed);
}

}  // namespace brantor
