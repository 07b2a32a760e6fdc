#pragma once

#include <functional>

#include <pugixml.hpp>

#include "sheets/model/cell_reference.h"

namespace brantor {

// Calls visit with each cell element of a sheet's data and its place: the cell's own reference,
// else the column after the cell before it; the row's own number, else the one after the row
// before.
void ForEachCellElement(pugi::xml_node sheetData,
                        const std::function<void(CellReference, pugi::xml_node)>& visit);

}  // namespace brantor
