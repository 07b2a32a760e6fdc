#pragma once

#include <string_view>

namespace brantor {

// True when name holds only letters, digits, blanks, "-" and "_": a name the user gives that may
// become an ini section or a file name, where anything else could break the file or the path.
bool IsPlainName(std::string_view name);

}  // namespace brantor
