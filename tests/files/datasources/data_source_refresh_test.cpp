#include "files/datasources/data_source_refresh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "files/container/zip_archive.h"
#include "files/datasources/data_file_load.h"
#include "files/datasources/data_source_fixture.h"
#include "files/imported_property.h"

namespace brantor::data_source_test {
namespace {

using Lines = std::vector<std::string>;

const FileProperty kAlpha{"Alpha", "P1", {{"Shop 1", "U1", 10000, 15000, "01/01/2011"}}};

// The model's Alpha with U1 let at 12,500 and reviewed a year later, a new unit U2, and a new
// property P2.
const std::vector<FileProperty> kRefreshed{
    {"Alpha",
     "P1",
     {{"Shop 1", "U1", 12500, 15000, "01/01/2012"}, {"Shop 2", "U2", 8000, 9000, "01/01/2013"}}},
    {"Beta", "P2", {{"Office", "U3", 20000, 22000, "01/01/2014"}}},
};

const std::string kHead = "Property Name: Alpha -- Ref: P1, Unit Name: Shop 1 -- Ref: U1";

// What a refresh from kRefreshed finds, with all unit fields chosen: the ERV is unchanged.
const std::vector<std::string> kRefreshedLines{
    kHead + " Current Rent changed from 10,000 to 12,500",
    kHead + " Rent Review Date  changed from 01/01/2011 to 01/01/2012",
    "New Unit Added",
    "New property found",
};

class DataSourceRefreshTest : public DataSourceFixture {
 protected:
  void SetUp() override {
    source_.Options.UnitFields =
        TDataSourceUnitFields{TDataSourceUnitField::CurrentRent, TDataSourceUnitField::ERV,
                              TDataSourceUnitField::NextReviewDate};
  }
  void Refresh(bool preview) {
    source_.Preview = preview;
    RefreshDataSource(source_, Folder());
    source_.Preview = false;
  }
  // The model as the tests look at it: each property's ref with its units' refs and rents.
  std::vector<std::string> ModelShape() {
    std::vector<std::string> shape;
    for (const VProperty* property : Properties().Items()) {
      shape.push_back(property->Ref);
      for (const VUnit* unit : property->Units.Items()) {
        shape.push_back(" " + unit->Ref + " " + std::to_string(unit->CurrentRent.ToDouble()));
      }
    }
    return shape;
  }
};

TEST_F(DataSourceRefreshTest, PreviewListsTheChangesAndLeavesTheModelAlone) {
  LoadModel({kAlpha});
  AddDataFile("Data.pie", kRefreshed);
  const std::vector<std::string> before = ModelShape();

  Refresh(true);

  EXPECT_EQ(source_.ErrorLog.ErrorCount, 0);
  EXPECT_EQ(source_.ChangeLog.Lines, kRefreshedLines);
  EXPECT_EQ(ModelShape(), before);
  EXPECT_EQ(PropertyAt(0).Units.GetItem(0)->NextReviewDate, EncodeDate(2011, 1, 1));
  EXPECT_EQ(source_.GetItem(0).Portfolio, nullptr);
  EXPECT_EQ(source_.GetItem(0).Status, TDataFileStatus::OK);
}

// Moved properties and units answer to the model's portfolio and property: they are valued and
// cash-flowed after the file's temporary portfolio is gone.
TEST_F(DataSourceRefreshTest, ApplyingUpdatesUnitsAndMovesNewUnitsAndPropertiesIntoTheModel) {
  LoadModel({kAlpha});
  AddDataFile("Data.pie", kRefreshed);

  Refresh(false);

  EXPECT_EQ(source_.ChangeLog.Lines, kRefreshedLines);
  EXPECT_EQ(ModelShape(),
            (Lines{"P1", " U1 12500.000000", " U2 8000.000000", "P2", " U3 20000.000000"}));
  VProperty& alpha = PropertyAt(0);
  VProperty& beta = PropertyAt(1);
  VUnit& moved = *alpha.Units.GetItem(1);
  EXPECT_EQ(alpha.Units.GetItem(0)->NextReviewDate, EncodeDate(2012, 1, 1));
  EXPECT_EQ(alpha.Units.GetItem(0)->ERV.Value, 15000);
  EXPECT_EQ(moved.GetProperty(), &alpha);
  EXPECT_EQ(moved.OwnerList, &alpha.Units);
  EXPECT_EQ(moved.GetTenure(), alpha.Tenures.GetItem(0));
  EXPECT_EQ(beta.OwnerList, &Properties());
  EXPECT_EQ(beta.Units.GetItem(0)->GetProperty(), &beta);
  EXPECT_EQ(source_.GetItem(0).Portfolio, nullptr);
  pisces_test::ExpectValuesAndCashFlows(alpha, data_.Model.Options);
  pisces_test::ExpectValuesAndCashFlows(beta, data_.Model.Options);

  // The model now matches the file.
  Refresh(false);
  EXPECT_EQ(source_.ErrorLog.ErrorCount, 0);
  EXPECT_EQ(source_.ChangeLog.Lines, Lines{});
}

// Each shop is let at its rental value, with its group's term and reversion rates alike, so
// that a property valued quarterly in advance is worth, over its shops, the sum of the
// perpetual quarterly rent in advance at the annual rate r: (rent / 4) / (1 - (1 + r)^-1/4).
const FileUnit kRetailShop{"Shop 1", "U1", 10000, 10000, "01/01/2015", "Retail"};
const FileUnit kOfficeShop{"Shop 2", "U2", 8000, 8000, "01/01/2015", "Offices", "3.5"};
const FileGroup kRetailAt8{"Retail", "8", "8"};
const FileGroup kOfficesAt5{"Offices", "5", "5"};

struct MovedProfileCase {
  const char* name;
  std::vector<FileProperty> file;
  int property;  // the model property that holds the moved shop
  double gross;
};

class DataSourceMovedProfileTest : public DataSourceRefreshTest,
                                   public ::testing::WithParamInterface<MovedProfileCase> {};

// A moved shop keeps the rates of the group it had in its file, not those of its own profile nor
// of a group of the model, and its growth rate, after the file's temporary portfolio is gone.
TEST_P(DataSourceMovedProfileTest, AMovedUnitValuesAtItsFilesGroupRates) {
  LoadModel({{"Alpha", "P1", {kRetailShop}, {}, {kRetailAt8}}});
  AddDataFile("Data.pie", GetParam().file);

  Refresh(false);

  ASSERT_EQ(source_.ErrorLog.ErrorCount, 0);
  ASSERT_EQ(source_.GetItem(0).Portfolio, nullptr);
  VProperty& property = PropertyAt(GetParam().property);
  VValuation valuation;
  ASSERT_TRUE(
      VPropertyValuationBuilder(property).Calculate(valuation, data_.Model.Options, property.Date));
  EXPECT_NEAR(valuation.Gross, GetParam().gross, 0.01);
  VUnit& moved = *property.Units.GetItem(property.Units.GetCount() - 1);
  ASSERT_EQ(moved.Ref, "U2");
  EXPECT_EQ(moved.GetGrowthProfile().GetRate(0), 3.5);
  EXPECT_EQ(moved.GetGrowthProfile().StartYear, 2013);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, DataSourceMovedProfileTest,
    ::testing::Values(
        // 131,189.88 for the retail shop at 8 % and 164,969.51 for the office one at 5 %
        MovedProfileCase{
            "IntoAModelProperty",
            {{"Alpha", "P1", {kRetailShop, kOfficeShop}, {}, {kRetailAt8, kOfficesAt5}}},
            0,
            296159.39},
        // the office shop at 5 %
        MovedProfileCase{"WithItsProperty",
                         {{"Alpha", "P1", {kRetailShop}, {}, {kRetailAt8}},
                          {"Beta", "P2", {kOfficeShop}, {}, {kOfficesAt5}}},
                         1,
                         164969.51}),
    [](const ::testing::TestParamInfo<MovedProfileCase>& test) { return test.param.name; });

TEST_F(DataSourceRefreshTest, OnlyTheChosenUnitFieldsAreCompared) {
  LoadModel({kAlpha});
  AddDataFile("Data.pie", {{"Alpha", "P1", {{"Shop 1", "U1", 12500, 16250, "01/01/2012"}}}});
  source_.Options.UnitFields = TDataSourceUnitFields{TDataSourceUnitField::ERV};

  Refresh(false);

  EXPECT_EQ(source_.ChangeLog.Lines, Lines{kHead + " ERV  changed from 15,000 to 16,250"});
  const VUnit& unit = *PropertyAt(0).Units.GetItem(0);
  EXPECT_EQ(unit.ERV.Value, 16250);
  EXPECT_EQ(unit.CurrentRent.ToDouble(), 10000);
  EXPECT_EQ(unit.NextReviewDate, EncodeDate(2011, 1, 1));
}

TEST_F(DataSourceRefreshTest, CategoriesOfTheModelTakeTheFilesValuesIgnoringCase) {
  FileProperty model = kAlpha;
  model.categories = {{"Sector", "Retail"}, {"Region", "North"}, {"Town", "York"}};
  LoadModel({model});
  FileProperty file = kAlpha;
  file.categories = {{"Sector", "RETAIL"}, {"Region", "South"}, {"Use", "Shop"}};
  AddDataFile("Data.pie", {file});

  Refresh(false);

  // A category the file lacks is blanked; one only the file has is not added.
  EXPECT_EQ(source_.ChangeLog.Lines,
            (Lines{
                "Property Name: Alpha -- Ref: P1 Category Region changed from North to South",
                "Property Name: Alpha -- Ref: P1 Category Town changed from York to ",
            }));
  const VCategoryList& categories = PropertyAt(0).Categories;
  EXPECT_EQ(categories.GetValue("Sector"), "Retail");
  EXPECT_EQ(categories.GetValue("Region"), "South");
  EXPECT_EQ(categories.GetValue("Town"), "");
  EXPECT_EQ(categories.Find("Use"), nullptr);
}

TEST_F(DataSourceRefreshTest, PropertiesAndUnitsMatchByNameWhenChosen) {
  LoadModel({kAlpha});
  AddDataFile("Data.pie", {{"Alpha", "X9", {{"Shop 1", "Z9", 11000, 15000, "01/01/2011"}}}});
  source_.Options.PropertyRef = TDataSourceKey::Name;
  source_.Options.UnitRef = TDataSourceKey::Name;

  Refresh(false);

  EXPECT_EQ(source_.ChangeLog.Lines, Lines{kHead + " Current Rent changed from 10,000 to 11,000"});
  EXPECT_EQ(PropertyRefs(), Lines{"P1"});
}

// A unit matches whichever property of the model holds it; the line names the matched property.
TEST_F(DataSourceRefreshTest, AUnitIsFoundInAnyPropertyOfTheModel) {
  LoadModel({kAlpha, {"Beta", "P2", {{"Office", "U3", 20000, 22000, "01/01/2014"}}}});
  AddDataFile("Data.pie", {{"Alpha", "P1", {{"Office", "U3", 21000, 22000, "01/01/2014"}}}});

  Refresh(false);

  EXPECT_EQ(source_.ChangeLog.Lines,
            Lines{"Property Name: Alpha -- Ref: P1, Unit Name: Office -- Ref: U3 Current Rent "
                  "changed from 20,000 to 21,000"});
  EXPECT_EQ(PropertyAt(1).Units.GetItem(0)->CurrentRent.ToDouble(), 21000);
  EXPECT_EQ(UnitRefs(PropertyAt(0)), Lines{"U1"});
}

// Keys of what one file moves in are known to the next file, which updates it.
TEST_F(DataSourceRefreshTest, ASecondFileWithTheSameNewObjectsUpdatesThem) {
  LoadModel({kAlpha});
  const FileProperty gamma{"Gamma", "P3", {{"Kiosk", "U9", 5000, 6000, "01/01/2015"}}};
  AddDataFile(
      "First.pie",
      {{"Alpha", "P1", {kAlpha.units[0], {"Stall", "U5", 3000, 4000, "01/01/2012"}}}, gamma});
  FileProperty gammaLater = gamma;
  gammaLater.units[0].rent = 5500;
  AddDataFile("Second.pie",
              {{"Alpha", "P1", {{"Stall", "U5", 3000, 4000, "01/01/2012"}}}, gammaLater});

  Refresh(false);

  EXPECT_EQ(source_.ChangeLog.Lines,
            (Lines{
                "New Unit Added",
                "New property found",
                "Property Name: Gamma -- Ref: P3, Unit Name: Kiosk -- Ref: U9 Current Rent "
                "changed from 5,000 to 5,500",
            }));
  EXPECT_EQ(PropertyRefs(), (Lines{"P1", "P3"}));
  EXPECT_EQ(UnitRefs(PropertyAt(0)), (Lines{"U1", "U5"}));
  EXPECT_EQ(UnitRefs(PropertyAt(1)), Lines{"U9"});

  Refresh(false);
  EXPECT_EQ(source_.ErrorLog.Lines, Lines{});
  // First.pie's kiosk rent, then Second.pie's again.
  EXPECT_EQ(source_.ChangeLog.Lines.size(), 2u);
}

// A preview moves nothing in, so each file is compared with the model as it stands.
TEST_F(DataSourceRefreshTest, APreviewComparesEveryFileWithTheModelAsItIs) {
  LoadModel({kAlpha});
  const FileProperty gamma{"Gamma", "P3", {{"Kiosk", "U9", 5000, 6000, "01/01/2015"}}};
  AddDataFile("First.pie", {gamma});
  AddDataFile("Second.pie", {gamma});

  Refresh(true);

  EXPECT_EQ(source_.ChangeLog.Lines, (Lines{"New property found", "New property found"}));
  EXPECT_EQ(PropertyRefs(), Lines{"P1"});
}

TEST_F(DataSourceRefreshTest, AnEmptyDataSourceChecksOnlyTheModel) {
  LoadModel({kAlpha});
  Refresh(false);
  EXPECT_EQ(source_.ErrorLog.Lines, Lines{});
  EXPECT_EQ(source_.ChangeLog.Lines, Lines{});
  EXPECT_EQ(PropertyRefs(), Lines{"P1"});
}

TEST_F(DataSourceRefreshTest, AMissingFileStopsTheRefreshBeforeAnythingIsMerged) {
  LoadModel({kAlpha});
  AddDataFile("Data.pie", kRefreshed);
  source_.AddFile("Missing.pie", "");
  const std::vector<std::string> before = ModelShape();

  Refresh(false);

  EXPECT_EQ(source_.ErrorLog.ErrorCount, 1);
  EXPECT_EQ(source_.ErrorLog.Lines, Lines{"ERROR: File " + Folder() + "Missing.pie not found."});
  EXPECT_EQ(source_.GetItem(1).Status, TDataFileStatus::NotFound);
  EXPECT_EQ(source_.ChangeLog.Lines, Lines{});
  EXPECT_EQ(ModelShape(), before);
}

// The loader tells the user why; the refresh goes on without those files.
TEST_F(DataSourceRefreshTest, FilesWithAWrongPasswordOrNoDocumentAreSkipped) {
  LoadModel({kAlpha});
  testing::WriteFile(folder_.PathOf("Data.cpi"),
                     ZipSingleEntry("Data.pie", PISCESDocument(kRefreshed), "right"));
  source_.AddFile("Data.cpi", "wrong");
  testing::WriteFile(folder_.PathOf("Broken.pie"), "<Pisces Version=\"1.6.1\"><Group>");
  source_.AddFile("Broken.pie", "");
  AddDataFile("Other.pie", {{"Alpha", "P1", {{"Shop 1", "U1", 11000, 15000, "01/01/2011"}}}});

  Refresh(false);

  EXPECT_EQ(source_.GetItem(0).Status, TDataFileStatus::BadPassword);
  EXPECT_EQ(source_.GetItem(1).Status, TDataFileStatus::OK);
  EXPECT_EQ(source_.GetItem(2).Status, TDataFileStatus::OK);
  EXPECT_EQ(source_.ErrorLog.Lines, Lines{});
  EXPECT_EQ(source_.ChangeLog.Lines, Lines{kHead + " Current Rent changed from 10,000 to 11,000"});
  EXPECT_EQ(notifier_.errors.size(), 4u);  // each file once in each pass

  source_.GetItem(0).Password = "right";
  Refresh(false);
  EXPECT_EQ(source_.GetItem(0).Status, TDataFileStatus::OK);
  EXPECT_EQ(PropertyRefs(), (Lines{"P1", "P2"}));
}

TEST_F(DataSourceRefreshTest, RepeatedUnitReferencesInTheModelStopTheRefresh) {
  LoadModel({kAlpha, {"Beta", "P2", {{"Office", "U1", 20000, 22000, "01/01/2014"}}}});
  AddDataFile("Data.pie", kRefreshed);
  const std::vector<std::string> before = ModelShape();

  Refresh(false);

  EXPECT_EQ(source_.ErrorLog.Lines,
            Lines{"ERROR in Model: Duplicate Unit Reference (Name: Office -- Ref: U1 in Property "
                  "Name: Beta -- Ref: P2)"});
  EXPECT_EQ(source_.ChangeLog.Lines, Lines{});
  EXPECT_EQ(ModelShape(), before);
  EXPECT_EQ(source_.GetItem(0).Status, TDataFileStatus::OK);  // never loaded
}

// Errors are named after the file as listed; the check ends at the first file that fails.
TEST_F(DataSourceRefreshTest, RepeatedReferencesInAFileStopTheRefresh) {
  LoadModel({kAlpha});
  AddDataFile("Good.pie", kRefreshed);
  AddDataFile("Bad.pie", {kAlpha, {"Alpha again", "P1", {}}});
  AddDataFile("Worse.pie", {{"", "", {}}});
  const std::vector<std::string> before = ModelShape();

  Refresh(false);

  EXPECT_EQ(source_.ErrorLog.Lines,
            Lines{"ERROR in Bad.pie: Duplicate Property Reference (Name: Alpha again -- Ref: P1)"});
  EXPECT_EQ(source_.ChangeLog.Lines, Lines{});
  EXPECT_EQ(ModelShape(), before);
}

TEST(DataFileName, ANameWithoutAFolderIsInTheModelsFolder) {
  struct Case {
    std::string name, path;
  };
  for (const Case& c : std::vector<Case>{
           {"Data.pie", "/models/Data.pie"},
           {" Data.pie", "/models/ Data.pie"},
           {"/shared/Data.pie", "/shared/Data.pie"},
           {"sub/Data.pie", "sub/Data.pie"},
           {"C:\\Funds\\Data.pie", "C:\\Funds\\Data.pie"},
           {"..\\Data.pie", "..\\Data.pie"},
       }) {
    EXPECT_EQ(ResolveDataFileName(c.name, "/models/"), c.path) << c.name;
  }
}

}  // namespace
}  // namespace brantor::data_source_test
