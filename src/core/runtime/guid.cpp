#include "core/runtime/guid.h"

#include <sys/random.h>
#include <uuid/uuid.h>

#include <array>
#include <cstddef>
#include <cstring>

namespace brantor {

namespace {

// The value of each character as a hexadecimal digit, -1 for a character that is not one. A
// table rather than comparisons: the digits of random identities defeat branch prediction, and a
// model's reading parses tens of thousands of them.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int c = '0'; c <= '9'; ++c)
    values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c)
    values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c)
    values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
  return values;
}();

// Reads `digits` hexadecimal digits starting at pos; false when any is not a digit.
bool ReadHex(std::string_view text, std::size_t pos, int digits, std::uint64_t& value) {
  value = 0;
  int invalid = 0;
  for (int i = 0; i < digits; ++i) {
    const int v = kHexValues[static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)])];
    invalid |= v;
    value = value * 16 + static_cast<std::uint64_t>(v & 0xF);
  }
  return invalid >= 0;
}

// Where each byte of D4 starts in the registry form.
constexpr std::size_t kD4Positions[8] = {20, 22, 25, 27, 29, 31, 33, 35};

// The system's random bytes for new identities, fetched many at a time: reading a large model or
// building a fund's cash flow makes hundreds of thousands of objects, and a system call for each
// was a quarter of a model's reading. Kept per thread, so no locking. The program starts other
// programs only by replacing a forked child at once, so no child draws from a copied buffer.
class TIdentityRandom {
 public:
  // False when the system gives no random bytes.
  bool Next(uuid_t bytes) {
    if (used_ == filled_) Refill();
    if (used_ == filled_) return false;
    std::memcpy(bytes, buffer_.data() + used_, sizeof(uuid_t));
    used_ += sizeof(uuid_t);
    return true;
  }

 private:
  void Refill() {
    const ssize_t got = getrandom(buffer_.data(), buffer_.size(), 0);
    used_ = 0;
    filled_ = got > 0 ? static_cast<std::size_t>(got) / sizeof(uuid_t) * sizeof(uuid_t) : 0;
  }

  std::array<unsigned char, 256 * sizeof(uuid_t)> buffer_{};
  std::size_t used_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace

TGUID NewGUID() {
  thread_local TIdentityRandom random;
  uuid_t bytes;
  if (random.Next(bytes)) {
    // A random identity (version 4) of the standard variant, as the system library makes one.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  } else {
    uuid_generate_random(bytes);
  }
  TGUID g;
  g.D1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | bytes[3];
  g.D2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  g.D3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) g.D4[i] = bytes[8 + i];
  return g;
}

std::string GUIDToText(const TGUID& g) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(38, '-');
  const auto put = [&](std::size_t pos, std::uint32_t value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
      text[pos + static_cast<std::size_t>(i)] = kDigits[value & 0xF];
      value >>= 4;
    }
  };
  text.front() = '{';
  put(1, g.D1, 8);
  put(10, g.D2, 4);
  put(15, g.D3, 4);
  for (int i = 0; i < 8; ++i) put(kD4Positions[i], g.D4[i], 2);
  text.back() = '}';
  return text;
}

bool TryTextToGUID(std::string_view text, TGUID& guid) {
  if (text.size() != 38 || text.front() != '{' || text.back() != '}' || text[9] != '-' ||
      text[14] != '-' || text[19] != '-' || text[24] != '-') {
    return false;
  }
  TGUID g;
  std::uint64_t v;
  if (!ReadHex(text, 1, 8, v)) return false;
  g.D1 = static_cast<std::uint32_t>(v);
  if (!ReadHex(text, 10, 4, v)) return false;
  g.D2 = static_cast<std::uint16_t>(v);
  if (!ReadHex(text, 15, 4, v)) return false;
  g.D3 = static_cast<std::uint16_t>(v);
  for (int i = 0; i < 8; ++i) {
    if (!ReadHex(text, kD4Positions[i], 2, v)) return false;
    g.D4[i] = static_cast<std::uint8_t>(v);
  }
  guid = g;
  return true;
}

}  // namespace brantor
