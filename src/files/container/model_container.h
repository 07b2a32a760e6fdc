#pragma once

#include <string>

namespace brantor {

// A name ending in ".brm", in any letter case, is a zipped model file; any other holds the model
// document as plain XML.
bool IsZippedModelFile(const std::string& fileName);

// The single entry of a zipped model file: its name without folder and extension, then ".brx".
std::string ModelEntryName(const std::string& fileName);

// The name with its folder from the root, as messages show it.
std::string FullFileName(const std::string& fileName);

}  // namespace brantor
