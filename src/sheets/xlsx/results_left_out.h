#pragma once

#include <map>
#include <string>
#include <vector>

namespace brantor {

// Takes the stored results out of formula cells of a workbook file just written, for the cells
// whose result the program cannot work out: the library it writes with stores one with every
// formula, 0 when told none, and a reader that shows stored results would show that false 0
// rather than work the formula out. cellsBySheet names the cells ("E22") of each sheet, by its
// number from 1, in the order the sheet holds them. Raises EVError when the file cannot be read
// or saved, or does not hold such a cell.
void LeaveOutStoredResults(const std::string& fileName,
                           const std::map<int, std::vector<std::string>>& cellsBySheet);

}  // namespace brantor
