#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace brantor {

enum class THorizontalAlignment : std::uint8_t { General, Left, Right, Centre };

// Font style flags, combined as the renderers combine them (3 is bold italic).
inline constexpr unsigned kBold = 1;
inline constexpr unsigned kItalic = 2;
inline constexpr unsigned kUnderline = 4;

inline constexpr std::uint32_t kNoFill = 0xFFFFFFFF;

// How a cell looks: its number format, font and fill. Cells share their styles.
struct CellStyle {
  std::string NumberFormat;      // empty: General
  std::string FontName;          // empty: the workbook's default font
  unsigned FontStyle = 0;        // kBold, kItalic, kUnderline
  std::uint32_t Fill = kNoFill;  // 0xRRGGBB of a solid fill
  THorizontalAlignment Alignment = THorizontalAlignment::General;
  bool Border = false;  // a thin line all round

  auto operator<=>(const CellStyle&) const = default;
};

// The colour of an index of the spreadsheet's standard palette of 56 (35 is light green, 36
// light yellow, 37 pale blue); kNoFill for an index outside it.
std::uint32_t PaletteColour(int colourIndex);

}  // namespace brantor
