/*
 * Splits the file's bytes into records and decodes their fields. ReadValRecords walks the whole
 * file once for each type through CollectValRecords, which copies each matching body into a
 * VValRecord. From then on the records no longer depend on the file's bytes, and the number
 * getters all go through Unsigned, which checks the range first.
 */
#include "files/val/val_records.h"

#include <algorithm>
#include <bit>

#include "core/runtime/error.h"
#include "core/runtime/text_encoding.h"

namespace brantor {

namespace {

constexpr std::size_t kSkippedPrefix = 136;
// The type takes the first two bytes and the length the next two; the remaining four are not read.
constexpr std::size_t kHeaderSize = 8;

std::uint16_t U16At(std::string_view bytes, std::size_t offset) {
  // The casts to an unsigned byte keep a char of 0x80 or more from spreading its sign into the
  // high bits. The caller makes sure both bytes exist.
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                    static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

}  // namespace

std::size_t ValBodySize(TValRecordType type) {
  switch (type) {
    case TValRecordType::Property:
      return 5620;
    case TValRecordType::Tenant:
      return 4350;
    case TValRecordType::Captype:
      return 358;
    case TValRecordType::Lease:
      return 810;
    case TValRecordType::Cost:
      return 212;
  }
  throw EVError("Unknown record type");
}

VValRecord::VValRecord(TValRecordType type, std::string_view bytes)
    : type_(type), body_(ValBodySize(type), 0) {
  // A longer record keeps only what its type holds; the rest of it is skipped.
  std::copy_n(bytes.begin(), std::min(bytes.size(), body_.size()), body_.begin());
}

void VValRecord::CheckField(std::size_t offset, std::size_t width) const {
  // Testing the offset first keeps the subtraction from wrapping. In a lease body of 810 bytes, a
  // 2-byte field at 808 passes and one at 809 throws.
  if (offset > body_.size() || width > body_.size() - offset) {
    throw EVError("A field beyond the record's body was asked for");
  }
}

std::uint64_t VValRecord::Unsigned(std::size_t offset, std::size_t width) const {
  CheckField(offset, width);
  std::uint64_t value = 0;
  // Goes from the last byte down, so the bytes 2C 01 give 0x012C, which is 300.
  for (std::size_t i = width; i-- > 0;) value = value << 8 | body_[offset + i];
  return value;
}

std::int16_t VValRecord::Int16(std::size_t offset) const {
  return static_cast<std::int16_t>(Unsigned(offset, 2));
}

std::int32_t VValRecord::Int32(std::size_t offset) const {
  return static_cast<std::int32_t>(Unsigned(offset, 4));
}

double VValRecord::Double(std::size_t offset) const {
  return std::bit_cast<double>(Unsigned(offset, 8));
}

std::string VValRecord::Text(std::size_t offset, std::size_t width) const {
  CheckField(offset, width);
  const auto begin = body_.begin() + static_cast<std::ptrdiff_t>(offset);
  // A text that fills its width has no zero byte, and the search then stops at the width.
  const auto end = std::find(begin, begin + static_cast<std::ptrdiff_t>(width), 0);
  return CP1252ToUTF8(std::string(begin, end));
}

std::vector<VValRecord> CollectValRecords(std::string_view bytes, TValRecordType type) {
  std::vector<VValRecord> records;
  std::size_t position = kSkippedPrefix;
  // A length may carry position past the end, so that is tested before the subtraction, which
  // would otherwise wrap.
  while (position <= bytes.size() && bytes.size() - position >= kHeaderSize) {
    const std::uint16_t recordType = U16At(bytes, position);
    const std::size_t length = U16At(bytes, position + 2);
    // A zero length would never move position on, and the loop would not end.
    if (length == 0) break;
    if (recordType == static_cast<std::uint16_t>(type)) {
      if (length <= kHeaderSize) break;
      // A last record cut off by the end of the file is still kept, with the bytes there are.
      const std::size_t available = bytes.size() - position - kHeaderSize;
      records.emplace_back(
          type, bytes.substr(position + kHeaderSize, std::min(length - kHeaderSize, available)));
    }
    // The length counts the header too: a record at 136 with length 366 is followed by one at 502.
    position += length;
  }
  return records;
}

bool ReadValRecords(std::string_view bytes, VValRecords& records) {
  records.Properties = CollectValRecords(bytes, TValRecordType::Property);
  // On false the other lists are left as they were.
  if (records.Properties.empty()) return false;
  records.Leases = CollectValRecords(bytes, TValRecordType::Lease);
  records.Tenants = CollectValRecords(bytes, TValRecordType::Tenant);
  records.Captypes = CollectValRecords(bytes, TValRecordType::Captype);
  records.Costs = CollectValRecords(bytes, TValRecordType::Cost);
  return true;
}

}  // namespace brantor
