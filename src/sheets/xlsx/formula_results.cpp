#include "sheets/xlsx/formula_results.h"

#include <string_view>
#include <vector>

#include "sheets/model/cell_reference.h"
#include "sheets/xlsx/cell_elements.h"

namespace brantor {

namespace {

struct CellRange {
  CellReference First;
  CellReference Last;

  bool Contains(CellReference at) const {
    return at.Column >= First.Column && at.Column <= Last.Column && at.Row >= First.Row &&
           at.Row <= Last.Row;
  }
};

// The ranges that array and data table formulas fill with their results.
std::vector<CellRange> FilledRanges(pugi::xml_node sheetData) {
  std::vector<CellRange> ranges;
  ForEachCellElement(sheetData, [&](CellReference, pugi::xml_node c) {
    const pugi::xml_node formula = c.child("f");
    const std::string_view type = formula.attribute("t").value();
    if (type != "array" && type != "dataTable") return;
    const std::string_view ref = formula.attribute("ref").value();
    const std::size_t colon = ref.find(':');
    CellRange range;
    if (!ParseCellReference(ref.substr(0, colon), range.First)) return;
    range.Last = range.First;
    if (colon != std::string_view::npos && !ParseCellReference(ref.substr(colon + 1), range.Last)) {
      return;
    }
    ranges.push_back(range);
  });
  return ranges;
}

}  // namespace

bool DropFormulaResults(pugi::xml_node sheetData) {
  const std::vector<CellRange> filled = FilledRanges(sheetData);
  bool dropped = false;
  ForEachCellElement(sheetData, [&](CellReference at, pugi::xml_node c) {
    bool result = static_cast<bool>(c.child("f"));
    for (const CellRange& range : filled) result = result || range.Contains(at);
    if (!result || std::string_view(c.attribute("t").value()) == "inlineStr") return;
    // The type and the metadata of the value go with it.
    for (const char* attribute : {"t", "vm"}) dropped = c.remove_attribute(attribute) || dropped;
    while (c.remove_child("v")) dropped = true;
  });
  return dropped;
}

}  // namespace brantor
