/*
 * Checks the list of data files that belongs to a model, and the options that choose how
 * properties and units are keyed. Entries are made for the model of their own source, keep the
 * order they were added in, and carry a password, a status and possibly a loaded portfolio. Assign
 * copies the entries that have a file name but leaves behind what belongs to the other source: its
 * model, its loaded portfolios and its options.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/model/container/model.h"
#include "core/model/data_source/data_source.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

class VDataSourceTest : public ::testing::Test {
 protected:
  // The source is built from the model, so the model must come first.
  VModel model_;
  VDataSource source_{model_};
};

TEST_F(VDataSourceTest, FilesAreAddedInOrderForTheModel) {
  source_.AddFile("Estate.pie", "");
  VDataFile& zipped = source_.AddFile("/shared/Retail.cpi", "secret");
  // NewFile ties the entry to the model but does not list it, so the count stays at two and the
  // caller owns the entry.
  std::unique_ptr<VDataFile> fresh = source_.NewFile();

  EXPECT_EQ(source_.GetCount(), 2);
  EXPECT_EQ(&source_.GetItem(1), &zipped);
  EXPECT_EQ(zipped.Password, "secret");
  EXPECT_EQ(zipped.Status, TDataFileStatus::OK);
  EXPECT_EQ(zipped.Model, &model_);
  EXPECT_EQ(fresh->Model, &model_);
  EXPECT_FALSE(fresh->HasFileName());
  testing::ExpectError([this] { source_.GetItem(2); }, "List index out of bounds (2)");

  source_.Clear();
  EXPECT_EQ(source_.GetCount(), 0);
}

TEST_F(VDataSourceTest, AssignCopiesTheNamedEntriesWithoutTheirPortfoliosOrTheOptions) {
  VModel otherModel;
  VDataSource other(otherModel);
  other.AddFile("Estate.pie", "").Status = TDataFileStatus::NotFound;
  // Without a file name the entry is dropped by Assign, even though it has a password.
  other.AddFile("", "unused");
  VDataFile& zipped = other.AddFile("Retail.cpi", "secret");
  zipped.Status = TDataFileStatus::BadPassword;
  zipped.Portfolio = std::make_unique<VPortfolio>();
  other.Options.PropertyRef = TDataSourceKey::Name;
  source_.AddFile("Old.pie", "");

  source_.Assign(other);

  ASSERT_EQ(source_.GetCount(), 2);
  EXPECT_EQ(source_.GetItem(0).FileName, "Estate.pie");
  EXPECT_EQ(source_.GetItem(0).Status, TDataFileStatus::NotFound);
  EXPECT_EQ(source_.GetItem(1).FileName, "Retail.cpi");
  EXPECT_EQ(source_.GetItem(1).Password, "secret");
  EXPECT_EQ(source_.GetItem(1).Status, TDataFileStatus::BadPassword);
  // The portfolio is held by a unique_ptr and stays with the other source.
  EXPECT_EQ(source_.GetItem(1).Portfolio, nullptr);
  EXPECT_EQ(source_.GetItem(1).Model, &model_);
  // The other source was switched to Name, so finding Ref here shows that the target kept its own
  // option.
  EXPECT_EQ(source_.Options.PropertyRef, TDataSourceKey::Ref);

  // The entries must survive when source and target are the same object.
  source_.Assign(source_);
  EXPECT_EQ(source_.GetCount(), 2);
}

TEST(VDataSourceOptionsTest, KeysAreTheTrimmedNameOrRefAsChosen) {
  VProperty property;
  // Spaces and tabs around the values are there to be trimmed from the keys.
  property.Name = "  Mill House ";
  property.Ref = "\tMH1 ";
  VUnit unit;
  unit.Name = " Shop 1";
  unit.Ref = "S1  ";

  struct Case {
    TDataSourceKey propertyRef;
    TDataSourceKey unitRef;
    std::string propertyKey;
    std::string unitKey;
  };
  const Case cases[] = {
      {TDataSourceKey::Ref, TDataSourceKey::Ref, "MH1", "S1"},
      {TDataSourceKey::Name, TDataSourceKey::Ref, "Mill House", "S1"},
      {TDataSourceKey::Ref, TDataSourceKey::Name, "MH1", "Shop 1"},
  };
  for (const Case& c : cases) {
    VDataSourceOptions options;
    options.PropertyRef = c.propertyRef;
    options.UnitRef = c.unitRef;
    EXPECT_EQ(options.GetPropertyKey(property), c.propertyKey);
    EXPECT_EQ(options.GetUnitKey(unit), c.unitKey);
  }
  VDataSourceOptions fresh;
  EXPECT_TRUE(fresh.UnitFields.IsEmpty());
}

}  // namespace
}  // namespace brantor
