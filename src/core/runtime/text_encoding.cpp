/*
 * Tests bytes for well-formed UTF-8 and re-encodes Windows-1252 bytes as UTF-8. DecodeWindowsText
 * ties the two together: it drops a leading byte order mark, keeps the text as it is when it
 * validates, and otherwise converts it. The choice is made for the whole text, so a single
 * malformed sequence sends all of it through the code page table.
 */
#include "core/runtime/text_encoding.h"

#include <array>
#include <cstdint>

namespace brantor {

namespace {

constexpr std::string_view kUTF8ByteOrderMark = "\xEF\xBB\xBF";

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kCP1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, enough for the code page table, whose largest value is 0x2122; a code
// above 0xFFFF would not fit. 0x20AC becomes E2 82 AC.
void AppendUTF8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Length of the sequence a lead byte starts and the lowest code point it may encode, or 0.
struct SequenceShape {
  int length;
  char32_t minimum;
};

SequenceShape ShapeOf(std::uint8_t lead) {
  if (lead < 0x80) return {1, 0};
  if ((lead & 0xE0) == 0xC0) return {2, 0x80};
  if ((lead & 0xF0) == 0xE0) return {3, 0x800};
  if ((lead & 0xF8) == 0xF0) return {4, 0x10000};
  return {0, 0};
}

}  // namespace

bool IsValidUTF8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    const SequenceShape shape = ShapeOf(lead);
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is rejected without reading past it.
    if (shape.length == 0 || i + shape.length > bytes.size()) return false;
    // The mask keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    char32_t code = shape.length == 1 ? lead : lead & (0x7F >> shape.length);
    for (int k = 1; k < shape.length; ++k) {
      const auto next = static_cast<std::uint8_t>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The bytes C0 80 decode to 0, below the minimum 0x80 for two bytes, and so fail as overlong.
    if (code < shape.minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += shape.length;
  }
  return true;
}

std::string CP1252ToUTF8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    AppendUTF8(out, byte >= 0x80 && byte < 0xA0 ? kCP1252High[byte - 0x80] : char32_t{byte});
  }
  return out;
}

std::string DecodeWindowsText(std::string_view bytes) {
  // The mark goes first, or text that then proves not to be UTF-8 would begin with three converted
  // characters.
  if (bytes.starts_with(kUTF8ByteOrderMark)) bytes.remove_prefix(kUTF8ByteOrderMark.size());
  return IsValidUTF8(bytes) ? std::string(bytes) : CP1252ToUTF8(bytes);
}

}  // namespace brantor
