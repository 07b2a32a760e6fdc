#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// The record types of a ".val" file that are read; every other type is skipped.
enum class TValRecordType : std::uint16_t {
  Property = 0,
  Tenant = 1,
  Captype = 2,
  Lease = 3,
  Cost = 5
};

// The body bytes a record of type holds, whatever length the file gives it.
std::size_t ValBodySize(TValRecordType type);

// One record's body, always of its type's size: bytes the file did not give are zero, so every
// field reads within the body. Fields are little-endian and need not be aligned.
class VValRecord {
 public:
  VValRecord(TValRecordType type, std::string_view bytes);

  TValRecordType Type() const { return type_; }
  std::int16_t Int16(std::size_t offset) const;
  std::int32_t Int32(std::size_t offset) const;
  double Double(std::size_t offset) const;
  // The 8-bit characters up to the first zero byte or the width, as UTF-8 from Windows-1252.
  std::string Text(std::size_t offset, std::size_t width) const;
  std::string Name() const { return Text(0, 64); }

 private:
  void CheckField(std::size_t offset, std::size_t width) const;
  std::uint64_t Unsigned(std::size_t offset, std::size_t width) const;

  TValRecordType type_;
  std::vector<std::uint8_t> body_;
};

// The records of a ".val" file, type by type in file order.
struct VValRecords {
  std::vector<VValRecord> Properties;
  std::vector<VValRecord> Tenants;
  std::vector<VValRecord> Leases;
  std::vector<VValRecord> Costs;
  std::vector<VValRecord> Captypes;
};

// The records of one type in bytes, the whole file: after the 136 bytes that open it, records
// follow one another until a header is cut short or gives a length of 0.
std::vector<VValRecord> CollectValRecords(std::string_view bytes, TValRecordType type);

// False when the file holds no property record, as it then describes nothing.
bool ReadValRecords(std::string_view bytes, VValRecords& records);

}  // namespace brantor
