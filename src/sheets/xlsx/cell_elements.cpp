/*
 * Walks a sheet's rows and cells in document order, working out the place of those that carry no
 * reference.
 */
#include "sheets/xlsx/cell_elements.h"

namespace brantor {

void ForEachCellElement(pugi::xml_node sheetData,
                        const std::function<void(CellReference, pugi::xml_node)>& visit) {
  int row = 0;
  for (pugi::xml_node rowNode : sheetData.children("row")) {
    row = rowNode.attribute("r").as_int(row + 1);
    CellReference at{0, row};
    for (pugi::xml_node c : rowNode.children("c")) {
      // After C5 a cell without a reference is D5; the first of a row is in column 1, as at starts
      // from column 0.
      if (!ParseCellReference(c.attribute("r").value(), at)) at = {at.Column + 1, row};
      visit(at, c);
    }
  }
}

}  // namespace brantor
