/*
 * Builds .val record streams byte by byte and checks what ReadValRecords, CollectValRecords and
 * VValRecord make of them. A record is an 8-byte header, holding a type number and a length that
 * counts the header too, followed by a body. The scan steps from record to record by that length,
 * and a body shorter than its type's size reads as zeros past its end. Fields are then read by
 * byte offset into the body, which is the first number passed to Double, Int16, Int32 and Text.
 */
#include "files/val/val_records.h"

#include <gtest/gtest.h>

#include "core/runtime/error.h"
#include "files/val/val_fixture.h"

namespace brantor {
namespace {

using testing::ValBody;
using testing::ValFileBuilder;

std::string Named(std::size_t size, const std::string& name) {
  return ValBody(size).Text(0, name).Bytes();
}

TEST(ValRecords, CollectsEachTypeAndSkipsTheOthers) {
  ValFileBuilder file;
  // The types are 0 property, 1 tenant, 2 captype, 3 lease and 5 cost; type 4 goes into no list.
  // Its bodies of 40 and 3 bytes must still be stepped over by their own lengths, or the records
  // behind them are lost.
  file.Record(0, Named(5620, "Alpha House"))
      .Record(4, std::string(40, 'x'))
      .Record(1, Named(4350, "Tenant 1"))
      .Record(3, Named(810, "Freehold"))
      .Record(5, Named(212, "Insurance"))
      .Record(2, Named(358, "Shops"))
      .Record(1, Named(4350, "Tenant 2"))
      .Record(4, std::string(3, 'y'))
      .Record(5, Named(212, "Loan"))
      .Record(0, Named(5620, "Second"));
  VValRecords records;
  ASSERT_TRUE(ReadValRecords(file.Bytes(), records));
  EXPECT_EQ(records.Properties.size(), 2u);
  EXPECT_EQ(records.Tenants.size(), 2u);
  EXPECT_EQ(records.Leases.size(), 1u);
  EXPECT_EQ(records.Costs.size(), 2u);
  EXPECT_EQ(records.Captypes.size(), 1u);
  EXPECT_EQ(records.Properties[0].Name(), "Alpha House");
  EXPECT_EQ(records.Tenants[1].Name(), "Tenant 2");
  EXPECT_EQ(records.Costs[1].Name(), "Loan");
}

TEST(ValRecords, AFileWithoutAPropertyRecordReadsFalse) {
  ValFileBuilder file;
  file.Record(1, Named(4350, "Tenant")).Record(3, Named(810, "Lease"));
  VValRecords records;
  EXPECT_FALSE(ReadValRecords(file.Bytes(), records));
  EXPECT_FALSE(ReadValRecords(std::string(100, '\0'), records));
}

TEST(ValRecords, AnOversizedRecordKeepsItsBodyAndTheNextRecordIsFound) {
  // The body is followed by 500 bytes of 0xFF that the record's length covers.
  const std::string body = ValBody(358).Text(0, "Wide").Double(226, 7.5).Bytes();
  ValFileBuilder file;
  file.Record(0, Named(5620, "P"))
      .RecordWithLength(2, 358 + 8 + 500, body + std::string(500, '\xFF'))
      .Record(2, Named(358, "Next"));
  // The first length is 358 + 8 + 500 = 866. A step of 366, the size of a plain captype, would
  // land in the 0xFF bytes and miss "Next".
  const std::vector<VValRecord> captypes = CollectValRecords(file.Bytes(), TValRecordType::Captype);
  ASSERT_EQ(captypes.size(), 2u);
  EXPECT_EQ(captypes[0].Name(), "Wide");
  EXPECT_EQ(captypes[0].Double(226), 7.5);
  EXPECT_EQ(captypes[1].Name(), "Next");
}

TEST(ValRecords, AShortOrTruncatedRecordIsZeroFilled) {
  ValFileBuilder file;
  // The length says 100 body bytes; the file ends 20 bytes into the last record's body.
  file.Record(5, ValBody(30).Text(0, "Short").Double(22, 1.25).Bytes())
      .RecordWithLength(5, 108, std::string("Cut\0abcdefghijklmnop", 20));
  const std::vector<VValRecord> costs = CollectValRecords(file.Bytes(), TValRecordType::Cost);
  ASSERT_EQ(costs.size(), 2u);
  // The double at 22 takes the last 8 of the 30 bytes given; offsets 66 and 210 lie past them and
  // read 0.
  EXPECT_EQ(costs[0].Double(22), 1.25);
  EXPECT_EQ(costs[0].Double(66), 0);
  EXPECT_EQ(costs[0].Int16(210), 0);
  EXPECT_EQ(costs[1].Name(), "Cut");
  EXPECT_EQ(costs[1].Double(204), 0);
}

TEST(ValRecords, ScanStopsAtACutHeaderAZeroLengthOrAnEmptyMatchingRecord) {
  struct Case {
    const char* what;
    std::string tail;
  };
  // Without its first 136 bytes the built file starts at its record, so it can follow another
  // file's records. A scan that went on past a bad header would find this cost and return more
  // than one.
  const std::string cost = ValFileBuilder().Record(5, Named(212, "A")).Bytes().substr(136);
  const Case cases[] = {
      {"cut header", std::string("\x05\x00\x10", 3)},
      {"zero length", std::string("\x05\x00\x00\x00\x00\x00\x00\x00", 8) + cost},
      {"matching length 8", std::string("\x05\x00\x08\x00\x00\x00\x00\x00", 8) + cost},
  };
  for (const Case& c : cases) {
    const std::string bytes = ValFileBuilder().Record(5, Named(212, "First")).Bytes() + c.tail;
    const std::vector<VValRecord> costs = CollectValRecords(bytes, TValRecordType::Cost);
    ASSERT_EQ(costs.size(), 1u) << c.what;
    EXPECT_EQ(costs[0].Name(), "First") << c.what;
  }
}

TEST(ValRecords, FieldsAreLittleEndianUnalignedAndTextsWindows1252) {
  const std::string body = ValBody(212)
                               .Text(0, "Caf\xE9 \x80 ")
                               .Double(67, -2.5)
                               .Int16(83, -3)
                               .Int32(85, 20070315)
                               .Text(140, std::string(72, 'W'))
                               .Bytes();
  const VValRecord record(TValRecordType::Cost, body);
  EXPECT_EQ(record.Name(), "Caf\xC3\xA9 \xE2\x82\xAC ");
  EXPECT_EQ(record.Double(67), -2.5);
  EXPECT_EQ(record.Int16(83), -3);
  EXPECT_EQ(record.Int32(85), 20070315);
  // This text fills the body to its last byte, 140 + 72 = 212, with no terminator. Below, 150 + 72
  // = 222 and 205 + 8 = 213 run past the end and throw.
  EXPECT_EQ(record.Text(140, 72), std::string(72, 'W'));
  EXPECT_THROW(record.Text(150, 72), EVError);
  EXPECT_THROW(record.Double(205), EVError);
}

}  // namespace
}  // namespace brantor
