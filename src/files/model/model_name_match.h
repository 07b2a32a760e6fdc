#pragma once

#include <cstddef>
#include <utility>

namespace brantor {

// Whether name, ended by its NUL, is exactly expected, a name of the document known when
// compiled. Letter by letter in line against expected's letters, stopping at the first
// difference, so never past the end of a shorter name: the reader tests most element and
// attribute names against the one it expects there, and this costs less than a call.
template <std::size_t N>
constexpr bool HasName(const char* name, const char (&expected)[N]) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return ((name[I] == expected[I]) && ...);
  }(std::make_index_sequence<N>{});
}

}  // namespace brantor
