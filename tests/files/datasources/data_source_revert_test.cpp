/*
 * Checks that a revert swaps the model's properties for those in the listed data files, and leaves
 * the model as it is when none of them loads. Each test loads a model, lists files, reverts, and
 * then looks at the properties, the file statuses and the error log.
 */
#include "files/datasources/data_source_revert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/container/zip_archive.h"
#include "files/datasources/data_source_fixture.h"

namespace brantor::data_source_test {
namespace {

using Lines = std::vector<std::string>;

const FileProperty kAlpha{"Alpha", "P1", {{"Shop 1", "U1", 10000, 15000, "01/01/2011"}}};
const FileProperty kBeta{"Beta", "P2", {{"Office", "U3", 20000, 22000, "01/01/2014"}}};
const FileProperty kGamma{"Gamma", "P3", {{"Kiosk", "U9", 5000, 6000, "01/01/2015"}}};

class DataSourceRevertTest : public DataSourceFixture {
 protected:
  void Revert() { RevertDataSource(source_, Folder()); }
};

// The reverted properties belong to the model: they value and cash-flow once the files'
// temporary portfolios are gone.
TEST_F(DataSourceRevertTest, TheModelTakesThePropertiesOfEveryFileThatLoads) {
  LoadModel({kAlpha});
  AddDataFile("First.pie", {kBeta});
  source_.AddFile("Missing.pie", "");
  AddDataFile("Second.pie", {kGamma, kAlpha});

  Revert();

  // Properties come in file order: P2 from First.pie, then P3 and P1 from Second.pie. The model's
  // old P1 is gone, or P1 would be listed twice. The missing file between them is logged and
  // passed over.
  EXPECT_EQ(PropertyRefs(), (Lines{"P2", "P3", "P1"}));
  EXPECT_EQ(source_.ErrorLog.Lines, Lines{"ERROR: File " + Folder() + "Missing.pie not found."});
  for (VProperty* property : Properties().Items()) {
    SCOPED_TRACE(property->Ref);
    EXPECT_EQ(property->OwnerList, &Properties());
    EXPECT_EQ(property->Units.GetItem(0)->GetProperty(), property);
    pisces_test::ExpectValuesAndCashFlows(*property, data_.Model.Options);
  }
  for (const auto& file : source_.Files) EXPECT_EQ(file->Portfolio, nullptr);
}

TEST_F(DataSourceRevertTest, TheModelKeepsItsPropertiesWhenNoFileLoads) {
  LoadModel({kAlpha, kBeta});
  source_.AddFile("Missing.pie", "");
  testing::WriteFile(folder_.PathOf("Data.cpi"),
                     ZipSingleEntry("Data.pie", PISCESDocument({kGamma}), "right"));
  source_.AddFile("Data.cpi", "wrong");

  Revert();

  EXPECT_EQ(PropertyRefs(), (Lines{"P1", "P2"}));
  EXPECT_EQ(source_.GetItem(0).Status, TDataFileStatus::NotFound);
  EXPECT_EQ(source_.GetItem(1).Status, TDataFileStatus::BadPassword);
  // Only the missing file is counted: a wrong password shows in the file's status, not in this
  // log.
  EXPECT_EQ(source_.ErrorLog.ErrorCount, 1);

  source_.GetItem(1).Password = "right";
  Revert();
  // One file that loads is enough to replace both P1 and P2, although Missing.pie fails again.
  EXPECT_EQ(PropertyRefs(), Lines{"P3"});
  EXPECT_EQ(source_.GetItem(1).Status, TDataFileStatus::OK);
  EXPECT_EQ(source_.ErrorLog.ErrorCount, 2);  // the log is not cleared
}

}  // namespace
}  // namespace brantor::data_source_test
