#include "core/runtime/text_encoding.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

TEST(TextEncoding, RecognisesWellFormedUTF8) {
  const struct {
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"\xC2\xA3 100", true},           // pound sign
      {"\xE2\x82\xAC", true},           // euro sign
      {"\xF0\x9F\x98\x80", true},       // four bytes
      {"\xF4\x8F\xBF\xBF", true},       // U+10FFFF
      {"\xA3 100", false},              // the cp1252 pound sign on its own
      {"\xC0\x80", false},              // overlong NUL
      {"\xE0\x80\xAF", false},          // overlong "/"
      {"\xED\xA0\x80", false},          // a surrogate
      {"\xF4\x90\x80\x80", false},      // past U+10FFFF
      {"\xE2\x82", false},              // cut short
      {"\xE2\x28\xAC", false},          // bad continuation
      {"\xF8\x88\x80\x80\x80", false},  // five-byte form
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUTF8(c.bytes), c.valid) << c.bytes;
}

TEST(TextEncoding, ConvertsWindowsBytes) {
  EXPECT_EQ(CP1252ToUTF8("\xA3\x80\x9F\x81 \xE9\xFF"), "\u00A3\u20AC\u0178\u0081 \u00E9\u00FF");
  EXPECT_EQ(DecodeWindowsText("\xEF\xBB\xBF\xC2\xA3"), "\u00A3");  // mark dropped, UTF-8 kept
  EXPECT_EQ(DecodeWindowsText("\xA3 5"), "\u00A3 5");
  EXPECT_EQ(DecodeWindowsText("\xEF\xBB\xBF\xA3"), "\u00A3");
  EXPECT_EQ(DecodeWindowsText("caf\xC3\xA9 \xE9"), "caf\u00C3\u00A9 \u00E9");  // all or nothing
}

}  // namespace
}  // namespace brantor
