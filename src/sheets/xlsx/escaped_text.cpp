/*
 * Converts between plain text and the "_xHHHH_" form in which workbook texts hold characters. Both
 * directions find sequences with EscapeAt, so they agree on what counts as an escape.
 */
#include "sheets/xlsx/escaped_text.h"

namespace brantor {

namespace {

constexpr std::size_t kEscapeLength = 7;  // "_x0041_"

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The code of the escape at the start of text; -1 when there is none.
int EscapeAt(std::string_view text) {
  if (text.size() < kEscapeLength || text[0] != '_' || text[1] != 'x' || text[6] != '_') {
    return -1;
  }
  int code = 0;
  for (std::size_t i = 2; i < 6; ++i) {
    const int digit = HexValue(text[i]);
    if (digit < 0) return -1;
    code = code * 16 + digit;
  }
  return code;
}

void AppendUTF8(std::string& text, int code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    // Code 0xE9 becomes the bytes C3 A9. Four hexadecimal digits reach at most 0xFFFF, so three
    // bytes are the longest case.
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string EscapeEscapes(std::string_view text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (EscapeAt(text.substr(at)) >= 0) {
      // "_x0041_" becomes "_x005F_x0041_", which UnescapeText turns back into "_x0041_" and not
      // into "A".
      escaped += "_x005F_";  // the "_", and the rest reads as plain text
    } else {
      escaped += text[at];
    }
  }
  return escaped;
}

std::string UnescapeText(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const int code = EscapeAt(text.substr(at));
    if (code < 0) {
      plain += text[at];
      continue;
    }
    AppendUTF8(plain, code);
    // The loop's own step adds the seventh character. Decoded output is not scanned again, so an
    // underscore made here cannot start another escape.
    at += kEscapeLength - 1;
  }
  return plain;
}

}  // namespace brantor
