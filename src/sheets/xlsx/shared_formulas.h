#pragma once

#include <functional>

#include <pugixml.hpp>

#include "sheets/model/cell_reference.h"

namespace brantor {

// A formula filled down or across is held once, in the first cell of the fill, which the others
// refer to. Gives each cell that refers to the formula of a cell that goes (for which goes
// answers true) that formula as its own, moved to its place, so that it keeps it when the first
// cell is written over or cleared.
void UnshareFormulas(pugi::xml_node sheetData, const std::function<bool(CellReference)>& goes);

}  // namespace brantor
