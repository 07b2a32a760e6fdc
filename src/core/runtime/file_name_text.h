#pragma once

#include <string>
#include <string_view>

namespace brantor {

// The text without any character a file name cannot hold on one of the desktops, nor full
// stops and commas, which would make it look like a name with an extension or a list; empty
// when nothing but blanks is left.
std::string FileNameText(std::string_view text);

}  // namespace brantor
