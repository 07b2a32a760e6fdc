/*
 * Runs the import as a user's file goes through it: bytes are written to a temporary folder,
 * ImportValFile reads them by name into data_, and the tests check its result, the model and the
 * errors recorded. Success must leave no error, and each refusal tested must return false and
 * report exactly one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/model/container/data.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "core/runtime/progress.h"
#include "files/val/val_fixture.h"
#include "files/val/val_loader.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::RecordingNotifier;
using testing::TempFolder;
using testing::ValBody;
using testing::ValFileBuilder;

// A property record with many fields set, to be overridden by further calls. The parts of the DCF
// lie apart: years at 1260, interval at 1262 and the extra months at 5610.
ValBody PropertyBody(std::int32_t valuationDate) {
  ValBody body(5620);
  body.Text(0, "Alpha House").Text(66, "P1").Int32(92, valuationDate).Text(96, "1 High St");
  body.Text(144, "Leeds").Text(288, "LS1 1AA").Text(1366, "Notes here");
  body.Text(592, "  Core  ").Text(672, "Retail").Int16(1232, 1);
  body.Int16(1260, 10).Int16(1262, 3).Int16(5610, 6).Double(1334, 8.5);
  body.Double(1300, 1000000.12345).Double(1308, 2000000).Double(3748, 6.25).Int16(3722, 1);
  return body;
}

class ValImport : public ::testing::Test {
 protected:
  // The stream is a temporary, so the file is flushed and closed at the end of that statement,
  // before the name is returned and the import opens it. A second call in the same test overwrites
  // the file.
  std::string Write(const std::string& bytes) {
    const std::string name = (folder_.Path() / "import.val").string();
    std::ofstream(name, std::ios::binary) << bytes;
    return name;
  }

  TempFolder folder_;
  // Not passed to the import, yet it collects the errors the import reports, so it has to exist
  // while the import runs.
  RecordingNotifier notifier_;
  VSilentProgress progress_;
  VData data_;
};

TEST_F(ValImport, BuildsThePropertyFromTheFirstPropertyRecord) {
  ValFileBuilder file;
  // The second property record comes last, with another name and a 2011 date, so taking the last
  // one or merging the two would show in the checks below.
  file.Record(0, PropertyBody(20100315).Bytes())
      .Record(2, ValBody(358).Text(0, "Shops ").Double(66, 6).Double(74, 7).Bytes())
      .Record(5, ValBody(212)
                     .Text(0, "Bank loan")
                     .Double(66, 500000)
                     .Double(74, 5.5)
                     .Int16(82, 5)
                     .Int32(84, 20100401)
                     .Int16(124, 2)
                     .Bytes())
      .Record(0, PropertyBody(20110101).Text(0, "Second").Bytes());
  ASSERT_TRUE(ImportValFile(Write(file.Bytes()), data_, progress_));
  const VPortfolio& master = data_.Model.Portfolio;
  ASSERT_EQ(master.Properties.GetCount(), 1);
  const VProperty& property = *master.Properties.GetItem(0);
  EXPECT_EQ(property.Name, "Alpha House");
  EXPECT_EQ(property.Ref, "P1");
  EXPECT_EQ(property.Date, EncodeDate(2010, 3, 15));
  EXPECT_EQ(property.Address.Street, "1 High St");
  EXPECT_EQ(property.Address.PostCode, "LS1 1AA");
  EXPECT_EQ(property.Notes, "Notes here");
  EXPECT_EQ(property.Dimensions, TAreaUnit::Metres);
  // 15/03/2010 plus 10 years and 6 months.
  EXPECT_EQ(property.DCF->ExitDate, EncodeDate(2020, 9, 15));
  EXPECT_EQ(property.DCF->Interval, 3);
  // Raw money counts ten-thousandths, so 1000000.1234 is 10000001234; rounding the half up would
  // end in 1235.
  EXPECT_EQ(property.Purchase.Gross, Money::FromRaw(10000001234));  // 1000000.1234|5 to even
  EXPECT_TRUE(property.UseSingleYield);
  EXPECT_EQ(property.SingleYield.Value, 6.25);
  EXPECT_EQ(property.ValuationSettings.YPMethod, TYPMethod::QuarterlyInAdvance);
  // The portfolio's own DCF has to take over the exit date of the imported property.
  EXPECT_EQ(master.DCF->ExitDate, property.DCF->ExitDate);
  ASSERT_EQ(property.CapProfiles.GetCount(), 1);
  EXPECT_EQ(property.CapProfiles.GetItem(0)->Name, "Shops");
  EXPECT_EQ(property.CapProfiles.GetItem(0)->Rate2.Value, 7);
  ASSERT_EQ(property.Finance.Loans.GetCount(), 1);
  const VLoan& loan = *property.Finance.Loans.GetItem(0);
  EXPECT_EQ(loan.LoanType, TLoanType::Amortised);
  EXPECT_EQ(loan.LoanValue, TLoanValue::Purchase);
  EXPECT_EQ(loan.StartDate, EncodeDate(2010, 4, 1));
  EXPECT_TRUE(notifier_.errors.empty());
}

TEST_F(ValImport, AReadOnlyFileOpens) {
  const std::string name =
      Write(ValFileBuilder().Record(0, PropertyBody(20100315).Bytes()).Bytes());
  // Takes away write permission after the file is written, so an import that opened it for writing
  // would fail for an ordinary user.
  std::filesystem::permissions(name, std::filesystem::perms::owner_read);
  EXPECT_TRUE(ImportValFile(name, data_, progress_));
}

TEST_F(ValImport, AMissingFileIsNamed) {
  // The folder exists but nothing is written under this name.
  const std::string name = (folder_.Path() / "gone.val").string();
  EXPECT_FALSE(ImportValFile(name, data_, progress_));
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_EQ(notifier_.errors[0], "File \"" + name + "\" not found");
}

TEST_F(ValImport, ADateOutOfRangeLeavesTheModelEmpty) {
  ValFileBuilder file;
  // The property record is good and comes before the bad one, so the failure arrives after there
  // was something to build; the model must still end up without a property. The loan's start date,
  // 100000101, means year 10000, one past the last year accepted.
  file.Record(0, PropertyBody(20100315).Bytes())
      .Record(5, ValBody(212).Text(0, "Loan").Int16(82, 4).Int32(84, 100000101).Bytes());
  EXPECT_FALSE(ImportValFile(Write(file.Bytes()), data_, progress_));
  EXPECT_EQ(data_.Model.Portfolio.Properties.GetCount(), 0);
  ASSERT_EQ(notifier_.errors.size(), 1u);
  // Searches for the text inside the message, so wording around it may change without breaking the
  // test.
  EXPECT_NE(notifier_.errors[0].find("ZDate out of range"), std::string::npos);
}

TEST_F(ValImport, AFileWithoutAPropertyIsRefused) {
  // The lone tenant record is well formed, so the refusal comes from the absence of a property
  // record and not from a damaged file.
  EXPECT_FALSE(ImportValFile(Write(ValFileBuilder().Record(1, ValBody(4350).Bytes()).Bytes()),
                             data_, progress_));
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find("Unable to read file"), std::string::npos);
}

}  // namespace
}  // namespace brantor
