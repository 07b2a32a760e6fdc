#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brantor {

class VData;
class VProperty;
class VRentalProfile;

namespace testing {

// Builds ".val" bytes: the 136 bytes that open a file, then records, each with its 8-byte
// header (type and length little-endian, four unused bytes) and its body.
class ValFileBuilder {
 public:
  ValFileBuilder() : bytes_(136, '\0') {}
  // A record whose length field says exactly its header and body.
  ValFileBuilder& Record(std::uint16_t type, const std::string& body);
  // A record whose length field says length whatever the body that follows.
  ValFileBuilder& RecordWithLength(std::uint16_t type, std::uint16_t length,
                                   const std::string& body);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// A zero body of size bytes whose fields are put little-endian at their offsets.
class ValBody {
 public:
  explicit ValBody(std::size_t size) : bytes_(size, '\0') {}
  ValBody& Int16(std::size_t offset, std::int16_t value);
  ValBody& Int32(std::size_t offset, std::int32_t value);
  ValBody& Double(std::size_t offset, double value);
  ValBody& Text(std::size_t offset, std::string_view text);
  const std::string& Bytes() const { return bytes_; }

 private:
  ValBody& Put(std::size_t offset, std::uint64_t value, std::size_t width);
  std::string bytes_;
};

// Tenant body offsets of the event table's columns: a row's date and its value.
constexpr std::size_t EventAt(std::size_t row) {
  return 146 + 16 * row;
}
constexpr std::size_t ValueAt(std::size_t row) {
  return 306 + 32 * row;
}

// Row row of a tenant body's area table: its floor, description, area, rate and ERV.
ValBody& AreaRow(ValBody& body, std::size_t row, std::string_view floor,
                 std::string_view description, double area, double rate, double erv);

// Kept by hand, as the event rows 25/12/2010 at 12000 and 25/12/2015 at the ERV give it: a step
// to that amount, then a step to the ERV.
void ExpectAmountThenERVStep(const VRentalProfile& profile);

// The property data holds once the records of the ".val" bytes are read into it; the bytes must
// hold a property record.
VProperty& ReadValModel(const std::string& bytes, VData& data);

}  // namespace testing
}  // namespace brantor
