#pragma once

#include <set>
#include <string>

#include "sheets/xlsx/edited_part.h"

namespace brantor {

// A workbook lists its formula cells in the order they were last worked out; a list that names
// cells no longer formulas may make the spreadsheet program refuse the workbook, and without
// one it makes it anew. Takes the list's relationship out of the workbook's relationships and
// its content type out of the package's (folder is the workbook part's); answers the parts to
// remove. A part that kept names, a relationships part, the content types and any part another
// relationship of the workbook names stay.
std::set<std::string> DropCalculationChain(EditedPart& workbookRelationships,
                                           EditedPart& contentTypes, const std::string& folder,
                                           const std::set<std::string>& kept);

}  // namespace brantor
