#pragma once

#include <pugixml.hpp>

namespace brantor {

// Takes the results that a sheet's formulas hold out of its data: those of the formula cells,
// and those of the cells an array or data table formula fills. Whatever opens the workbook then
// works them out from the figures it holds, where a result kept may be one of figures that are
// gone. True when there was any.
bool DropFormulaResults(pugi::xml_node sheetData);

}  // namespace brantor
