#pragma once

#include <string>
#include <string_view>

namespace brantor {

// Replaces a file's whole content so that readers see either the old file or the new one, never
// a part: the bytes go to a unique temporary file in the same folder, reach the disk, and then
// take the file's name. A symbolic link is followed, so the file it points to is replaced.
// Raises EVError naming the file when the save fails; the old file is then left as it was.
void SaveFileAtomically(const std::string& fileName, std::string_view bytes);
// Removes the temporary files that saves of fileName left beside it when they were killed
// before their rename: regular files named as SaveFileAtomically names them, untouched for a
// minute, so that a save still running elsewhere keeps its own. Nothing is reported.
void RemoveSaveLeftovers(const std::string& fileName);

}  // namespace brantor
