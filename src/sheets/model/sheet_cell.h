#pragma once

#include <cstdint>

namespace brantor {

enum class TCellKind : std::uint8_t { Empty, Text, Number, Formula };

// One cell of a worksheet. Texts and styles are held by the sheet and named by index, so that a
// sheet of a million cells stays small. An empty cell may still carry a style.
struct SheetCell {
  double Number = 0;        // the value of a number cell, the cached result of a formula
  std::uint32_t Text = 0;   // the text of a text cell, the formula of a formula cell
  std::uint32_t Style = 0;  // 0 is the plain style
  std::int32_t Column = 0;
  TCellKind Kind = TCellKind::Empty;
  bool HasResult = false;  // a formula cell's Number is its result
};

}  // namespace brantor
