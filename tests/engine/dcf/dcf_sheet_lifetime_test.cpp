#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/model/container/model.h"
#include "core/model/investment/virtual_portfolio.h"
#include "core/runtime/progress.h"
#include "dcf_test_support.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"

namespace brantor {
namespace {

using dcf_testing::D;
using Names = std::vector<std::string>;

// Fills a DCF with a rent row and an item row of 1,000 in 2008 for each unit of the properties,
// both pointing at their unit as the property and portfolio builders' rows do.
class UnitRowsBuilder : public VCustomDCFBuilder {
 public:
  UnitRowsBuilder(VDCF& dcf, std::vector<VProperty*> properties)
      : dcf_(dcf), properties_(std::move(properties)) {}

  std::unique_ptr<VCustomDCFExitValuation> CreateExitValuation() override { return nullptr; }
  std::unique_ptr<VValueRow> CreateProjectionRow() override { return nullptr; }
  bool Build(VProgress&, TDateTime, TDateTime) override {
    for (VProperty* property : properties_) {
      dcf_.TreeData.AddGroupValue("Property", property->Name);
      for (VUnit* unit : property->Units.Items()) {
        auto& row = dcf_.AddRow(std::make_unique<VGrossRentRow>(*unit));
        row.Payments.AddPayment(D(2008, 6, 1), 1000);
        auto& item = dcf_.AddItemRow(std::make_unique<VGrossRentItemRow>(unit));
        item.SetField("Property", property->Name);
        item.AddPayments(row);
        dcf_.TreeData.AddItemRow(item);
      }
    }
    dcf_.CalcNPV(dcf_.ItemRows.GetItem(0).Payments);
    return true;
  }
  bool Project(VProgress& progress, TDateTime start, TDateTime end) override {
    return Build(progress, start, end);
  }
  VTransaction& GetPurchase() override { return purchase_; }
  VTransaction& GetSale() override { return sale_; }
  void SetPurchasePrice(double) override {}

 private:
  VDCF& dcf_;
  std::vector<VProperty*> properties_;
  VTransaction purchase_;
  VTransaction sale_;
};

// What a reader reaches from a sheet: the units its rent rows and item rows point at, and the
// 2008 total of its grouped view by property.
struct SheetReading {
  Names units;
  double total2008 = 0;
};

SheetReading Read(VDCF& dcf) {
  SheetReading reading;
  for (int i = 0; i < dcf.GetRowCount(); ++i) {
    const auto* rent = dynamic_cast<const VGrossRentRow*>(&dcf.Rows.GetItem(i));
    if (rent != nullptr) reading.units.push_back(rent->Unit.Name);
  }
  for (int i = 0; i < dcf.ItemRows.GetCount(); ++i) {
    reading.units.push_back(dcf.ItemRows.GetItem(i).Source->Name);
  }
  dcf.TreeData.AddGroupingColumn("Property");
  dcf.TreeData.BuildTree(dcf.Columns, "", VSameCurrencyConverter());
  const VDCFTreeGroupNode* root = dcf.TreeData.Root();
  if (root != nullptr && root->GetCount() > kFirstValueColumn) {
    reading.total2008 = root->GetValue(kFirstValueColumn);
  }
  return reading;
}

// Property Alpha with units A1 and A2 and property Beta with unit B1, each with a built DCF, and
// the master portfolio's DCF over all three units.
class DCFSheetLifetimeTest : public ::testing::Test {
 protected:
  DCFSheetLifetimeTest()
      : alpha_(AddProperty("Alpha", {"A1", "A2"})), beta_(AddProperty("Beta", {"B1"})) {
    BuildDCF(model_.Portfolio, {&alpha_, &beta_});
    BuildDCF(alpha_, {&alpha_});
    BuildDCF(beta_, {&beta_});
    masterSheet_ = &Sheet(model_.Portfolio);
    masterNPV_ = masterSheet_->Settings.NPV;
  }

  VProperty& AddProperty(const std::string& name, const Names& units) {
    VProperty& property = model_.Portfolio.Properties.AddProperty();
    property.Name = name;
    for (const std::string& unitName : units) {
      std::unique_ptr<VUnit> unit = property.Units.NewUnit();
      unit->Name = unitName;
      property.Units.Add(unit.release());
    }
    return property;
  }

  static void BuildDCF(VInvestment& investment, std::vector<VProperty*> properties) {
    investment.DCF->StartDate = D(2008, 1, 1);
    investment.DCF->ExitDate = D(2010, 1, 1);
    investment.DCF->DiscountRate = 8;
    VDCF& dcf = GetDCF(investment);
    UnitRowsBuilder builder(dcf, std::move(properties));
    VSilentProgress progress;
    ASSERT_TRUE(dcf.Build(builder, progress));
  }

  static VDCF& Sheet(VInvestment& investment) { return GetDCF(investment); }

  // A freed sheet reaches no unit and sums nothing, while the sheet itself, a window may hold
  // it, and its settings and results stay.
  void ExpectMasterSheetFreed() {
    VDCF& master = Sheet(model_.Portfolio);
    EXPECT_EQ(&master, masterSheet_);
    const SheetReading reading = Read(master);
    EXPECT_EQ(reading.units, Names{});
    EXPECT_EQ(reading.total2008, 0);
    EXPECT_EQ(master.GetRowCount(), 0);
    EXPECT_EQ(master.Columns.GetCount(), 0);
    EXPECT_EQ(master.Settings.StartDate, D(2008, 1, 1));
    EXPECT_EQ(master.Settings.Interval, 12);
    EXPECT_EQ(master.Settings.DiscountRate, 8);
    EXPECT_EQ(master.Settings.NPV, masterNPV_);
  }

  VModel model_;
  VProperty& alpha_;
  VProperty& beta_;
  const VDCF* masterSheet_ = nullptr;
  double masterNPV_ = 0;
};

TEST_F(DCFSheetLifetimeTest, BuiltSheetsReachTheirUnits) {
  const SheetReading master = Read(Sheet(model_.Portfolio));
  EXPECT_EQ(master.units, (Names{"A1", "A2", "B1", "A1", "A2", "B1"}));
  EXPECT_EQ(master.total2008, 3000);
  EXPECT_EQ(Read(Sheet(alpha_)).units, (Names{"A1", "A2", "A1", "A2"}));
}

TEST_F(DCFSheetLifetimeTest, ClearingTheModelFreesThePortfoliosSheet) {
  model_.Clear();
  ExpectMasterSheetFreed();
}

// Beta's sheet shows none of Alpha's units, so it stays: 1,000 from B1 in 2008.
TEST_F(DCFSheetLifetimeTest, DeletingAUnitFreesTheSheetsOfItsPropertyAndPortfolio) {
  alpha_.Units.Delete(0);
  ExpectMasterSheetFreed();
  EXPECT_EQ(Read(Sheet(alpha_)).units, Names{});
  EXPECT_EQ(Sheet(alpha_).GetRowCount(), 0);
  const SheetReading beta = Read(Sheet(beta_));
  EXPECT_EQ(beta.units, (Names{"B1", "B1"}));
  EXPECT_EQ(beta.total2008, 1000);
}

TEST_F(DCFSheetLifetimeTest, DeletingAPropertyFreesThePortfoliosSheet) {
  model_.Portfolio.Properties.Remove(&alpha_);
  ExpectMasterSheetFreed();
  EXPECT_EQ(Read(Sheet(beta_)).units, (Names{"B1", "B1"}));
}

// A unit dialog edits a copy that belongs to the unit list without ever being in it; whether
// the dialog is confirmed or cancelled, the copy goes and every sheet still reaches its units.
TEST_F(DCFSheetLifetimeTest, DroppingAWorkingCopyOfAUnitFreesNoSheet) {
  alpha_.Units.NewUnitCopy(*alpha_.Units.GetItem(0)).reset();
  const SheetReading master = Read(Sheet(model_.Portfolio));
  EXPECT_EQ(master.units, (Names{"A1", "A2", "B1", "A1", "A2", "B1"}));
  EXPECT_EQ(master.total2008, 3000);
  EXPECT_EQ(Read(Sheet(alpha_)).units, (Names{"A1", "A2", "A1", "A2"}));
}

// A virtual portfolio's rows point at the master's units although it owns none of them.
TEST_F(DCFSheetLifetimeTest, DeletingAUnitFreesTheSheetsOfVirtualPortfoliosSelectingIt) {
  auto* selection = new VVirtualPortfolio(model_.Portfolio.Properties);
  model_.VirtualPortfolios.Add(selection);
  BuildDCF(*selection, {&alpha_});
  ASSERT_EQ(Read(Sheet(*selection)).total2008, 2000);

  alpha_.Units.Delete(0);
  EXPECT_EQ(Read(Sheet(*selection)).units, Names{});
  EXPECT_EQ(Sheet(*selection).GetRowCount(), 0);
}

}  // namespace
}  // namespace brantor
