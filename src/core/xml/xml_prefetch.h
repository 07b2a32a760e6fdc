#pragma once

#include <pugixml.hpp>

namespace brantor {

// Starts loading into the cache the memory element and everything under it were parsed into, so
// that a reader walking it next finds its nodes there instead of waiting for each in turn. Only
// a hint: nothing is read or changed, and an element laid out apart from its next sibling has a
// bounded stretch loaded.
void PrefetchElement(pugi::xml_node element);

}  // namespace brantor
