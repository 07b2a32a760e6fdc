#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brantor {

// A 16-byte identity: D1 unsigned 32-bit, D2 and D3 unsigned 16-bit, D4 eight bytes.
struct TGUID {
  std::uint32_t D1 = 0;
  std::uint16_t D2 = 0;
  std::uint16_t D3 = 0;
  std::array<std::uint8_t, 8> D4{};

  bool operator==(const TGUID&) const = default;
  bool IsNull() const { return *this == TGUID{}; }
};

inline constexpr TGUID kNullGUID{};

TGUID NewGUID();

// The 38-character registry form with braces, upper-case digits.
std::string GUIDToText(const TGUID& guid);

// Reads the registry form, digits in either case; false and guid unchanged otherwise.
bool TryTextToGUID(std::string_view text, TGUID& guid);

}  // namespace brantor
