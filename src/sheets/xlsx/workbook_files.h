#pragma once

#include <string>

namespace brantor {

class VPaths;
class Workbook;

// Saves the workbook as fileName: it is written in full first, then takes the name at once, so
// a failed save leaves an earlier file of that name as it was. Raises EVError naming the file
// and the reason when it cannot be saved.
void SaveWorkbook(const Workbook& workbook, const std::string& fileName, const VPaths& paths);

// Writes the workbook for the desktop to open, named after title (what it holds, as the user
// knows it), in a folder of its own in the temporary folder, readable by the user alone; answers
// the file's name. The folder goes when it is a day old. Raises EVError when it cannot be
// written.
std::string WriteShownWorkbook(const Workbook& workbook, const std::string& title,
                               const VPaths& paths);

}  // namespace brantor
