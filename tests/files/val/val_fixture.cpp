/*
 * Builds ".val" bytes in memory and reads them back into a model, so tests can state a file as
 * fields at offsets. A body is filled field by field, wrapped in a record header and appended to
 * the file's bytes, which then go through the record splitter and the reader.
 */
#include "files/val/val_fixture.h"

#include <gtest/gtest.h>

#include <bit>

#include "core/model/container/data.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_time.h"
#include "files/val/val_reader.h"
#include "files/val/val_records.h"

namespace brantor::testing {

ValFileBuilder& ValFileBuilder::Record(std::uint16_t type, const std::string& body) {
  // The length counts the 8 header bytes too, and it has 16 bits, so a body over 65527 bytes would
  // wrap it.
  return RecordWithLength(type, static_cast<std::uint16_t>(body.size() + 8), body);
}

ValFileBuilder& ValFileBuilder::RecordWithLength(std::uint16_t type, std::uint16_t length,
                                                 const std::string& body) {
  ValBody header(8);
  header.Int16(0, static_cast<std::int16_t>(type)).Int16(2, static_cast<std::int16_t>(length));
  header.Text(4, "\xAA\xBB\xCC\xDD");
  bytes_ += header.Bytes() + body;
  return *this;
}

ValBody& ValBody::Put(std::size_t offset, std::uint64_t value, std::size_t width) {
  // Lowest byte first: 20100315, hex 0132B4DB, is stored as DB B4 32 01. A field that runs past
  // the body makes at() throw.
  for (std::size_t i = 0; i < width; ++i) bytes_.at(offset + i) = static_cast<char>(value >> 8 * i);
  return *this;
}

ValBody& ValBody::Int16(std::size_t offset, std::int16_t value) {
  return Put(offset, static_cast<std::uint16_t>(value), 2);
}

ValBody& ValBody::Int32(std::size_t offset, std::int32_t value) {
  return Put(offset, static_cast<std::uint32_t>(value), 4);
}

ValBody& ValBody::Double(std::size_t offset, double value) {
  return Put(offset, std::bit_cast<std::uint64_t>(value), 8);
}

ValBody& ValBody::Text(std::size_t offset, std::string_view text) {
  // Writes no terminator; the zero body supplies it. A shorter text put over a longer one
  // therefore keeps the old tail.
  for (std::size_t i = 0; i < text.size(); ++i) bytes_.at(offset + i) = text[i];
  return *this;
}

ValBody& AreaRow(ValBody& body, std::size_t row, std::string_view floor,
                 std::string_view description, double area, double rate, double erv) {
  // The columns lie end to end with room for 30 rows: 1786 + 16 * 30 is 2266, where descriptions
  // start. Row 30 would write into the next column without at() noticing.
  return body.Text(1786 + 16 * row, floor)
      .Text(2266 + 32 * row, description)
      .Double(3226 + 8 * row, area)
      .Double(3466 + 8 * row, rate)
      .Double(3706 + 8 * row, erv);
}

void ExpectAmountThenERVStep(const VRentalProfile& profile) {
  EXPECT_FALSE(profile.Auto);
  const int first = profile.IndexOfDate(EncodeDate(2010, 12, 25));
  const int second = profile.IndexOfDate(EncodeDate(2015, 12, 25));
  // A date that is not in the profile must stop here, before its index is used to fetch a row.
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_EQ(profile.GetRow(first).Event, TRentEvent::Step);
  EXPECT_EQ(profile.GetRow(first).Basis, TRentBasis::Amount);
  EXPECT_EQ(profile.GetRow(first).Amount, 12000);
  EXPECT_EQ(profile.GetRow(second).Event, TRentEvent::Step);
  EXPECT_EQ(profile.GetRow(second).Basis, TRentBasis::ERV);
}

VProperty& ReadValModel(const std::string& bytes, VData& data) {
  VValRecords records;
  EXPECT_TRUE(ReadValRecords(bytes, records));
  VValReader(records).Read(data);
  return *data.Model.Portfolio.Properties.GetItem(0);
}

}  // namespace brantor::testing
