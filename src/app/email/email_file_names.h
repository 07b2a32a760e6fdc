#pragma once

#include <string>

namespace brantor {

// The name a property's own model file is mailed under: its name without any character a file
// name cannot hold (commas and full stops too), or "Untitled.brm" when nothing is left.
std::string PropertyMailFileName(const std::string& propertyName);
// The open model file's name without its folder, or "Untitled.brm" for a model with no file.
std::string ModelMailFileName(const std::string& modelFileName);

}  // namespace brantor
