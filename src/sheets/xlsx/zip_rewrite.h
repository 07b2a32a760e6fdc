#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace brantor {

// The zip package with the parts named replaced by, or added with, the bytes given, and without
// the parts removed names (those it has); every other part is copied as it is stored. Raises
// EVError when the bytes are no zip archive or the package cannot be written.
std::string ReplaceZipParts(std::string_view package,
                            const std::map<std::string, std::string>& parts,
                            const std::set<std::string>& removed = {});

}  // namespace brantor
