// Text of files that may come from Windows: UTF-8 with or without a mark, or Windows-1252.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/runtime/text_encoding.h"
#include "support/fuzz_support.h"

using namespace brantor;
using fuzz::Check;

namespace {

// Well-formed UTF-8 by the byte ranges of RFC 3629's grammar, independently of the decoder.
bool ReferenceUTF8(std::string_view text) {
  auto in = [](std::uint8_t byte, int low, int high) { return byte >= low && byte <= high; };
  for (std::size_t i = 0; i < text.size();) {
    // Past the end this gives 0, which lies in no continuation range, so a sequence cut short
    // fails its range test without a separate length check.
    const auto at = [&](std::size_t k) {
      return i + k < text.size() ? static_cast<std::uint8_t>(text[i + k]) : std::uint8_t{0};
    };
    const std::uint8_t b = at(0);
    // Zero stands for "no valid sequence here". For E2 82 AC the lead byte is in E1 to EC and both
    // others are in 80 to BF, so the length becomes 3.
    std::size_t length = 0;
    if (b <= 0x7F) {
      length = 1;
    } else if (in(b, 0xC2, 0xDF) && in(at(1), 0x80, 0xBF)) {
      length = 2;
    } else if ((b == 0xE0 && in(at(1), 0xA0, 0xBF)) ||
               (in(b, 0xE1, 0xEC) && in(at(1), 0x80, 0xBF)) ||
               (b == 0xED && in(at(1), 0x80, 0x9F)) ||
               (in(b, 0xEE, 0xEF) && in(at(1), 0x80, 0xBF))) {
      length = in(at(2), 0x80, 0xBF) ? 3 : 0;
    } else if ((b == 0xF0 && in(at(1), 0x90, 0xBF)) ||
               (in(b, 0xF1, 0xF3) && in(at(1), 0x80, 0xBF)) ||
               (b == 0xF4 && in(at(1), 0x80, 0x8F))) {
      length = in(at(2), 0x80, 0xBF) && in(at(3), 0x80, 0xBF) ? 4 : 0;
    }
    if (length == 0 || i + length > text.size()) return false;
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const bool valid = IsValidUTF8(bytes);
  Check(valid == ReferenceUTF8(bytes), "the decoder agrees with the grammar");

  const std::string decoded = DecodeWindowsText(bytes);
  Check(IsValidUTF8(decoded), "decoded text is UTF-8");
  std::string_view unmarked = bytes;
  if (unmarked.starts_with("\xEF\xBB\xBF")) unmarked.remove_prefix(3);
  // Only one mark is taken off before this comparison, so a second one counts as text and must
  // survive decoding.
  if (IsValidUTF8(unmarked)) Check(decoded == unmarked, "UTF-8 stays as it is");
  // Input with two marks decodes to text that still starts with one, and a second decoding would
  // remove that too, hence the exception.
  Check(DecodeWindowsText(decoded) == decoded || decoded.starts_with("\xEF\xBB\xBF"),
        "decoding twice changes nothing");

  const std::string windows = CP1252ToUTF8(bytes);
  Check(IsValidUTF8(windows), "Windows-1252 gives UTF-8");
  // In Windows-1252 the byte 41 stays one byte, while 80, the euro sign, becomes the three bytes
  // E2 82 AC. Empty input gives empty output and meets both bounds.
  Check(windows.size() >= bytes.size() && windows.size() <= 3 * bytes.size(),
        "one to three bytes for each");
  return 0;
}
