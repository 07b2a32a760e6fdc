#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ui/grid/grid_data_source.h"

namespace brantor {

// The first count names of an enumeration's display table as the choices 0, 1, ...
template <std::size_t N>
TEnumChoices NamedChoices(const std::array<std::string_view, N>& names, std::size_t count = N) {
  TEnumChoices choices;
  for (std::size_t value = 0; value < count && value < N; ++value)
    choices.push_back(
        {static_cast<int>(value),
         QString::fromUtf8(names[value].data(), static_cast<qsizetype>(names[value].size()))});
  return choices;
}

}  // namespace brantor
