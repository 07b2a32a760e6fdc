#include "engine/dcf/builders/property_dcf_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/costs/cost.h"
#include "core/model/finance/loan.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/rows/cost_row.h"
#include "engine/dcf/rows/head_rent_row.h"
#include "engine/payments/payment_list.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::CellValues;
using dcf_testing::D;

// The rows of the sheet whose caption is caption, in order.
std::vector<const VCustomRow*> RowsCaptioned(const VDCF& dcf, const std::string& caption) {
  std::vector<const VCustomRow*> rows;
  for (int i = 0; i < dcf.GetRowCount(); ++i) {
    const VCustomRow& row = dcf.Rows.GetItem(i);
    if (row.GetCellText(0) == caption) rows.push_back(&row);
  }
  return rows;
}

// The one row of the sheet below the band captioned band whose caption is caption.
const VCustomRow& RowIn(const VDCF& dcf, const std::string& band, const std::string& caption) {
  bool inBand = false;
  for (int i = 0; i < dcf.GetRowCount(); ++i) {
    const VCustomRow& row = dcf.Rows.GetItem(i);
    if (dynamic_cast<const VBandRow*>(&row) != nullptr) {
      inBand = row.GetText(0) == band;
      continue;
    }
    if (inBand && row.GetCellText(0) == caption) return row;
  }
  throw std::runtime_error("no row " + caption + " under " + band);
}

template <typename R>
std::vector<double> SumOf(const VDCF& dcf) {
  std::vector<double> sums(static_cast<std::size_t>(dcf.Columns.GetCount()), 0.0);
  for (int i = 0; i < dcf.GetRowCount(); ++i) {
    const auto* row = dynamic_cast<const R*>(&dcf.Rows.GetItem(i));
    if (row == nullptr) continue;
    const std::vector<double> cells = CellValues(*row);
    for (std::size_t j = 0; j < sums.size(); ++j) sums[j] += cells[j];
  }
  return sums;
}

void ExpectColumnsNear(const std::vector<double>& actual, const std::vector<double>& expected,
                       const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t j = 0; j < actual.size(); ++j) {
    EXPECT_NEAR(actual[j], expected[j], 1e-6) << what << ", column " << j;
  }
}

// Two units under a long leasehold paying a tenth of their rents as head rent, a yearly
// insurance of 5,000 shared by rental value, repairs of 20,000 on the first unit in 2009, and
// 60 % of the purchase borrowed at 6 %. A quarterly DCF over three years; bought on the start,
// sold on the exit.
class PropertyDCFTest : public ::testing::Test {
 protected:
  PropertyDCFTest() : second_(model_.AddUnit("Unit 2")) {
    VProperty& property = model_.Property;
    property.CurrencyCode = "GBP";
    model_.Unit.Tenant = "Zeta Ltd";  // sorted by tenant, the second unit comes first
    second_.Tenant = "Alpha plc";
    second_.ERV.Value = 60000;
    second_.CurrentRent = Money::FromDouble(50000);
    second_.Lease.StartDate = D(2006, 1, 1);
    second_.Lease.ExpiryDate = D(2020, 12, 31);
    second_.Lease.ReviewFrequency = 5;
    second_.NextReviewDate = D(2011, 1, 1);
    second_.LocalCapProfile.Method = TCapMethod::TermReversion;
    second_.LocalCapProfile.Rate1.Value = 6;
    second_.LocalCapProfile.Rate2.Value = 7;
    VTenure& tenure = model_.AddLeasehold("Long leasehold");
    tenure.RequireHeadLease().HeadRentPercentage = 10;
    model_.Unit.TenureRef.SetObject(tenure);
    second_.TenureRef.SetObject(tenure);
    model_.AddCost("Insurance", TCostBasis::Amount, 5000);
    VCost& repairs = model_.AddCost("Repairs", TCostBasis::Amount, 20000);
    repairs.Schedule = TCostSchedule::NonRecurring;
    repairs.Date = D(2009, 6, 1);
    repairs.Group = "Maintenance";
    repairs.ApplyUnitRef.SetObject(model_.Unit);
    auto loan = std::make_unique<VLoan>();
    loan->Name = "Bank";
    loan->LoanType = TLoanType::Amortised;
    loan->Compounding = TCompounding::Annually;
    loan->DebitRate = 6;
    loan->Amount = 60;
    property.Finance.Loans.Add(loan.release());
    property.Purchase.Method = TManualAuto::Manual;
    property.Purchase.Gross = Money::FromDouble(1500000);
    property.Sale.Method = TManualAuto::Manual;
    property.Sale.NetNet = Money::FromDouble(1700000);
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2011, 1, 1);
    dcf_.Settings.Interval = 3;
    dcf_.Settings.DiscountRate = 8;
    dcf_.Settings.FinanceRate = 8;
    dcf_.Settings.ReinvestRate = 5;
  }

  bool Build() { return BuildInto(dcf_); }
  bool BuildInto(VDCF& dcf) {
    VPropertyDCFBuilder builder(model_.Property, model_.Options, dcf);
    VSilentProgress progress;
    return dcf.Build(builder, progress);
  }

  static std::vector<const VGrossRentRow*> UnitRows(const VDCF& dcf) {
    std::vector<const VGrossRentRow*> rows;
    for (int i = 0; i < dcf.GetRowCount(); ++i) {
      if (const auto* row = dynamic_cast<const VGrossRentRow*>(&dcf.Rows.GetItem(i))) {
        rows.push_back(row);
      }
    }
    return rows;
  }

  // Every row of the sheet has the cells of the same row of fresh.
  void ExpectTheCellsOf(const VDCF& fresh) const {
    ASSERT_EQ(dcf_.GetRowCount(), fresh.GetRowCount());
    for (int i = 0; i < fresh.GetRowCount(); ++i) {
      EXPECT_EQ(CellValues(dcf_.Rows.GetItem(i)), CellValues(fresh.Rows.GetItem(i))) << i;
    }
  }

  testing::LetUnitModel model_;
  VUnit& second_;
  VDCFSettings settings_;
  VDCF dcf_{settings_};
};

// The sheet's layout: header, rents unit by unit in tenant order, head rent and cost sections,
// purchase/sale, totals, net income, the loan, the cash flow.
TEST_F(PropertyDCFTest, RowsFollowTheLayoutOfAPropertySheet) {
  ASSERT_TRUE(Build());
  const std::vector<std::pair<std::string, int>> expected = {
      {"", 0},
      {"Gross Rent", 1},
      {"Alpha plc", 1},  // the second unit: "Alpha plc" sorts first
      {"Long leasehold", 4},
      {"Insurance", 5},
      {"Exit Value", 6},
      {"Zeta Ltd", 1},
      {"Long leasehold", 4},
      {"Insurance", 5},
      {"Repairs", 5},
      {"Exit Value", 6},
      {"Head Rent", 2},
      {"Long leasehold", 2},
      {"Costs", 3},
      {"Insurance", 3},
      {"Repairs", 3},
      {"Purchase/Sale", 0},
      {"Gross", 0},
      {"Purch. Costs", 0},
      {"Net", 0},
      {"Seller's Costs", 0},
      {"Net Net", 0},
      {"Totals", 0},
      {"Gross Rent", 0},
      {"Head Rent", 0},
      {"Costs", 0},
      {"Purchase/Sale", 0},
      {"Net Income", 0},
      {"Finance: Bank", 0},
      {"Interest", 0},
      {"Capital", 0},
      {"Repayment", 0},
      {"Cashflow", 0},
  };
  ASSERT_EQ(dcf_.GetRowCount(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const VCustomRow& row = dcf_.Rows.GetItem(static_cast<int>(i));
    const std::string caption = dynamic_cast<const VBandRow*>(&row) != nullptr
                                    ? dynamic_cast<const VBandRow&>(row).Texts.at(0)
                                    : row.GetCellText(0);
    EXPECT_EQ(caption, expected[i].first) << "row " << i;
    EXPECT_EQ(row.Level, expected[i].second) << "row " << i;
  }
  EXPECT_EQ(dynamic_cast<const VBandRow&>(dcf_.Rows.GetItem(28)).Texts.at(1), "6.000%");
  // The model's own unit order is left alone.
  EXPECT_EQ(model_.Property.Units.GetItem(0), &model_.Unit);
  // The grouped view: both units under "Gross Rent", the insurance without a group Ungrouped.
  EXPECT_EQ(dcf_.ItemRows.GetCount(), 2);
  EXPECT_TRUE(dcf_.TreeData.FindGroup("Group")->Values.Contains("Ungrouped"));
  EXPECT_TRUE(dcf_.TreeData.FindGroup("Group")->Values.Contains("Maintenance"));
  // Spreadsheet rows: the totals and net income, the loan; never the cash flow.
  EXPECT_EQ(dcf_.ExcelData.FindByName("Costs")->Row, &RowIn(dcf_, "Totals", "Costs"));
  EXPECT_EQ(dcf_.ExcelData.FindByName("Cashflow"), nullptr);
}

// A rebuild hands each unit row the rent profile its unit's row had, rows and all, and builds
// it anew: with the second unit's yearly reviews from 2009 gone its profile is shorter, and no
// row or figure of the first build shows through. Each row's payments are added in the room its
// unit's old row took, and so are its cost events, fewer now, and its cells; the grouped view's
// rows are those of the first build, made again. A sheet built fresh has the same payments, cost
// events, cells and grouped view's rows.
TEST_F(PropertyDCFTest, ARebuildReusesTheUnitRowsRentProfilesWithNothingOfTheirOldRows) {
  second_.Lease.ReviewFrequency = 1;
  second_.NextReviewDate = D(2009, 1, 1);
  ASSERT_TRUE(Build());
  std::vector<const VRentalProfile*> profiles;
  std::vector<const VPayment*> rooms;
  std::vector<const VCell*> cellRooms;
  for (const VGrossRentRow* row : UnitRows(dcf_)) {
    profiles.push_back(&row->Profile);
    rooms.push_back(row->Payments.Items().data());
    cellRooms.push_back(row->GetCell(kFirstValueColumn));
  }
  ASSERT_EQ(profiles.size(), 2u);
  const int longer = profiles[0]->GetCount();
  std::vector<const VGrossRentItemRow*> itemRows;
  for (int i = 0; i < dcf_.ItemRows.GetCount(); ++i) itemRows.push_back(&dcf_.ItemRows.GetItem(i));
  const int moreEvents = UnitRows(dcf_)[0]->CostEvents.Count();

  second_.Lease.ReviewFrequency = 5;
  second_.NextReviewDate = D(2011, 1, 1);
  ASSERT_TRUE(Build());
  VDCFSettings freshSettings = dcf_.Settings;
  VDCF fresh(freshSettings);
  ASSERT_TRUE(BuildInto(fresh));

  const std::vector<const VGrossRentRow*> rebuilt = UnitRows(dcf_);
  const std::vector<const VGrossRentRow*> built = UnitRows(fresh);
  ASSERT_EQ(rebuilt.size(), 2u);
  ASSERT_EQ(built.size(), 2u);
  EXPECT_LT(rebuilt[0]->Profile.GetCount(), longer);
  EXPECT_LT(rebuilt[0]->CostEvents.Count(), moreEvents);
  for (std::size_t i = 0; i < rebuilt.size(); ++i) {
    EXPECT_EQ(&rebuilt[i]->Profile, profiles[i]);
    ASSERT_EQ(rebuilt[i]->Profile.GetCount(), built[i]->Profile.GetCount());
    for (int k = 0; k < built[i]->Profile.GetCount(); ++k) {
      EXPECT_EQ(rebuilt[i]->Profile.GetRow(k).Date, built[i]->Profile.GetRow(k).Date);
      EXPECT_EQ(rebuilt[i]->Profile.GetRow(k).Amount, built[i]->Profile.GetRow(k).Amount);
    }
    EXPECT_EQ(rebuilt[i]->Payments.Items().data(), rooms[i]) << i;
    EXPECT_EQ(rebuilt[i]->GetCell(kFirstValueColumn), cellRooms[i]) << i;
    EXPECT_EQ(rebuilt[i]->GetCellText(0), built[i]->GetCellText(0)) << i;
    ASSERT_EQ(rebuilt[i]->Payments.Count(), built[i]->Payments.Count());
    for (int k = 0; k < built[i]->Payments.Count(); ++k) {
      EXPECT_EQ(rebuilt[i]->Payments.GetItem(k).Date(), built[i]->Payments.GetItem(k).Date());
      EXPECT_EQ(rebuilt[i]->Payments.GetItem(k).Amount(), built[i]->Payments.GetItem(k).Amount());
    }
    ASSERT_EQ(rebuilt[i]->CostEvents.Count(), built[i]->CostEvents.Count());
    for (int k = 0; k < built[i]->CostEvents.Count(); ++k) {
      EXPECT_EQ(rebuilt[i]->CostEvents.GetEvent(k).Date, built[i]->CostEvents.GetEvent(k).Date);
      EXPECT_EQ(rebuilt[i]->CostEvents.GetEvent(k).Kind, built[i]->CostEvents.GetEvent(k).Kind);
    }
  }
  ExpectTheCellsOf(fresh);
  ASSERT_EQ(dcf_.ItemRows.GetCount(), fresh.ItemRows.GetCount());
  ASSERT_EQ(itemRows.size(), static_cast<std::size_t>(fresh.ItemRows.GetCount()));
  for (int i = 0; i < fresh.ItemRows.GetCount(); ++i) {
    const VGrossRentItemRow& item = dcf_.ItemRows.GetItem(i);
    const VGrossRentItemRow& freshItem = fresh.ItemRows.GetItem(i);
    EXPECT_EQ(&item, itemRows[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(item.Source, freshItem.Source) << i;
    EXPECT_EQ(item.Fields, freshItem.Fields) << i;
    EXPECT_EQ(item.SubRows.GetCount(), freshItem.SubRows.GetCount()) << i;
    EXPECT_EQ(item.GetCellText(0), freshItem.GetCellText(0)) << i;
    EXPECT_EQ(CellValues(item), CellValues(freshItem)) << i;
  }
}

// The grouped view's row of a unit has its own captions and fields and the period cells of the
// unit's row in the sheet, figure for figure.
TEST_F(PropertyDCFTest, TheGroupedViewShowsEachUnitWithTheFiguresOfItsRow) {
  ASSERT_TRUE(Build());
  ASSERT_EQ(dcf_.ItemRows.GetCount(), 2);
  const std::string tenants[] = {"Alpha plc", "Zeta Ltd"};
  for (int i = 0; i < 2; ++i) {
    const VGrossRentItemRow& item = dcf_.ItemRows.GetItem(i);
    const VCustomRow& row = RowIn(dcf_, "Gross Rent", tenants[i]);
    EXPECT_EQ(item.GetCellText(0), tenants[i]);
    EXPECT_EQ(item.GetField("Section"), "Gross Rent");
    ASSERT_EQ(item.GetCellCount(), row.GetCellCount());
    for (int j = kFirstValueColumn; j < row.GetCellCount(); ++j) {
      EXPECT_EQ(item.GetCellValue(j), row.GetCellValue(j)) << tenants[i] << ", column " << j;
      EXPECT_EQ(item.GetCellText(j), row.GetCellText(j)) << tenants[i] << ", column " << j;
    }
  }
  EXPECT_GT(CellValues(dcf_.ItemRows.GetItem(0)).front(), 0);
}

// Each total is the sum of its section, net income the sum of the running totals, and the cash
// flow net income with the purchase, the sale and the loan.
TEST_F(PropertyDCFTest, TotalsNetIncomeAndCashflowAddUpInEveryColumn) {
  ASSERT_TRUE(Build());
  const std::vector<double> grossRent = CellValues(RowIn(dcf_, "Totals", "Gross Rent"));
  const std::vector<double> headRent = CellValues(RowIn(dcf_, "Totals", "Head Rent"));
  const std::vector<double> costs = CellValues(RowIn(dcf_, "Totals", "Costs"));
  const std::vector<double> purchaseSale = CellValues(RowIn(dcf_, "Totals", "Purchase/Sale"));
  ExpectColumnsNear(grossRent, SumOf<VGrossRentRow>(dcf_), "gross rent");
  ExpectColumnsNear(headRent, SumOf<VHeadRentRow>(dcf_), "head rent");
  ExpectColumnsNear(costs, SumOf<VCostRow>(dcf_), "costs");
  ExpectColumnsNear(headRent, CellValues(RowIn(dcf_, "Head Rent", "Long leasehold")),
                    "head rent item");
  std::vector<double> costItems = CellValues(RowIn(dcf_, "Costs", "Insurance"));
  const std::vector<double> repairs = CellValues(RowIn(dcf_, "Costs", "Repairs"));
  for (std::size_t j = 0; j < costItems.size(); ++j) costItems[j] += repairs[j];
  ExpectColumnsNear(costs, costItems, "cost items");

  // Bought in the first column for the gross price, sold in the last for the net net proceeds.
  const std::vector<double> gross = CellValues(RowIn(dcf_, "Purchase/Sale", "Gross"));
  const std::vector<double> netNet = CellValues(RowIn(dcf_, "Purchase/Sale", "Net Net"));
  const std::size_t last = purchaseSale.size() - 1;
  EXPECT_EQ(purchaseSale.size(), 12u);
  EXPECT_DOUBLE_EQ(purchaseSale.front(), gross.front());
  EXPECT_DOUBLE_EQ(purchaseSale.front(), -1500000);
  EXPECT_DOUBLE_EQ(purchaseSale[last], netNet[last]);
  EXPECT_DOUBLE_EQ(purchaseSale[last], 1700000);

  const std::vector<double> netIncome = CellValues(*RowsCaptioned(dcf_, "Net Income").at(0));
  const std::vector<double> repayment = CellValues(RowIn(dcf_, "Finance: Bank", "Repayment"));
  const std::vector<double> cashflow = CellValues(*RowsCaptioned(dcf_, "Cashflow").at(0));
  for (std::size_t j = 0; j < netIncome.size(); ++j) {
    EXPECT_NEAR(netIncome[j], grossRent[j] + headRent[j] + costs[j], 1e-6) << j;
    EXPECT_NEAR(cashflow[j], netIncome[j] + purchaseSale[j] + repayment[j], 1e-6) << j;
  }
  // Something real flows through each section.
  for (const auto* row : {&grossRent, &headRent, &costs, &repayment}) {
    double total = 0;
    for (double value : *row) total += std::fabs(value);
    EXPECT_GT(total, 0);
  }
}

// The sheet's returns are those of the cash flow it shows: the IRR worked again from the
// payments laid into the cash-flow cells is the stored one.
TEST_F(PropertyDCFTest, TheIRRIsThatOfTheCashflowCells) {
  ASSERT_TRUE(Build());
  const VCustomRow& cashflow = *RowsCaptioned(dcf_, "Cashflow").at(0);
  VPaymentList fromCells;
  for (int i = kFirstValueColumn; i < cashflow.GetCellCount(); ++i) {
    for (const VPayment* payment : dynamic_cast<const VPaymentCell&>(*cashflow.GetCell(i)).Payments)
      fromCells.AddPayment(payment->Date(), payment->Amount());
  }
  EXPECT_DOUBLE_EQ(dcf_.Settings.IRR,
                   fromCells.InternalRateOfReturn(dcf_.Settings.StartDate) * 100);
  EXPECT_GT(dcf_.Settings.IRR, 0);
}

// Half a property earns half the rent and bears half its head rent and costs.
TEST_F(PropertyDCFTest, AHalfShareHalvesRentHeadRentAndCosts) {
  ASSERT_TRUE(Build());
  std::vector<std::vector<double>> whole;
  for (const char* name : {"Gross Rent", "Head Rent", "Costs"}) {
    whole.push_back(CellValues(RowIn(dcf_, "Totals", name)));
  }
  const std::vector<double> wholeUnits = SumOf<VGrossRentRow>(dcf_);
  model_.Property.EquityShare = 50;
  ASSERT_TRUE(Build());
  int k = 0;
  for (const char* name : {"Gross Rent", "Head Rent", "Costs"}) {
    std::vector<double> half = whole[static_cast<std::size_t>(k++)];
    for (double& value : half) value /= 2;
    ExpectColumnsNear(CellValues(RowIn(dcf_, "Totals", name)), half, name);
  }
  std::vector<double> halfUnits = wholeUnits;
  for (double& value : halfUnits) value /= 2;
  ExpectColumnsNear(SumOf<VGrossRentRow>(dcf_), halfUnits, "unit rows");
}

// What every payment row of a sheet pays, and how many lines explain it.
struct RowPayments {
  std::vector<std::pair<TDateTime, double>> Paid;
  std::size_t Lines = 0;
};

std::vector<RowPayments> PaymentsOfRows(const VDCF& dcf) {
  std::vector<RowPayments> rows;
  for (int i = 0; i < dcf.GetRowCount(); ++i) {
    const auto* row = dynamic_cast<const VRow*>(&dcf.Rows.GetItem(i));
    if (row == nullptr) continue;
    RowPayments& paid = rows.emplace_back();
    for (int k = 0; k < row->Payments.Count(); ++k) {
      const VPayment& payment = row->Payments.GetItem(k);
      paid.Paid.emplace_back(payment.Date(), payment.Amount());
      paid.Lines += payment.Log().Lines().size();
    }
    if (const auto* rent = dynamic_cast<const VGrossRentRow*>(row)) {
      for (int k = 0; k < rent->Profile.GetCount(); ++k) {
        paid.Lines += rent->Profile.GetRow(k).Log.size();
      }
    }
  }
  return rows;
}

// Rents, head rents and costs are explained only when asked, and pay the same to the bit
// either way.
TEST_F(PropertyDCFTest, OnlyAskedForAreThePaymentsExplainedTheFiguresTheSame) {
  ASSERT_TRUE(Build());
  const std::vector<RowPayments> bare = PaymentsOfRows(dcf_);
  const double irr = dcf_.Settings.IRR;
  dcf_.Working = TWorking::Written;
  ASSERT_TRUE(Build());
  const std::vector<RowPayments> explained = PaymentsOfRows(dcf_);
  EXPECT_EQ(dcf_.Settings.IRR, irr);
  ASSERT_EQ(bare.size(), explained.size());
  std::size_t explainedRows = 0;
  for (std::size_t i = 0; i < bare.size(); ++i) {
    EXPECT_EQ(bare[i].Paid, explained[i].Paid) << "row " << i;
    EXPECT_EQ(bare[i].Lines, 0u) << "row " << i;
    if (explained[i].Lines > 0) ++explainedRows;
  }
  // Two units' rents, their head rents, and the insurance of each and the repairs.
  EXPECT_GE(explainedRows, 7u);
}

// A property with nothing in it still has its frame.
TEST(PropertyDCFFrameTest, AnEmptyPropertyHasOnlyTheFrame) {
  VPortfolio portfolio;
  VProperty& property = portfolio.Properties.AddProperty();
  property.Name = "";  // no name: its rows are grouped under "(none)"
  VModelOptions options;
  VDCFSettings settings;
  VDCF dcf(settings);
  dcf.Settings.StartDate = D(2008, 1, 1);
  dcf.Settings.ExitDate = D(2010, 1, 1);
  VPropertyDCFBuilder builder(property, options, dcf);
  VSilentProgress progress;
  ASSERT_TRUE(dcf.Build(builder, progress));
  std::vector<std::string> captions;
  for (int i = 0; i < dcf.GetRowCount(); ++i) {
    const VCustomRow& row = dcf.Rows.GetItem(i);
    const auto* band = dynamic_cast<const VBandRow*>(&row);
    captions.push_back(band != nullptr ? band->Texts.at(0) : row.GetCellText(0));
  }
  const std::vector<std::string> expected = {
      "",          "Gross Rent",     "Purchase/Sale", "Gross",      "Purch. Costs",
      "Net",       "Seller's Costs", "Net Net",       "Totals",     "Gross Rent",
      "Head Rent", "Costs",          "Purchase/Sale", "Net Income", "Cashflow"};
  EXPECT_EQ(captions, expected);
  EXPECT_TRUE(dcf.TreeData.FindGroup("Property")->Values.Contains("(none)"));
  EXPECT_FALSE(dcf.TreeData.FindGroup("Property")->Values.Contains(""));

  builder.SetPurchasePrice(12.34567);
  EXPECT_EQ(property.Purchase.Gross.Raw(), 123457);
  EXPECT_EQ(property.Purchase.Date, kEmptyDate);
}

}  // namespace
}  // namespace brantor

namespace brantor {
namespace {

// One unit paying 100,000 a year in advance each 1 January, repairs of 5,000 on 1/1/2009, bought
// for 1,000,000 on the start of a yearly DCF from 1/1/2008 to 1/1/2010 and sold for 1,200,000
// net at its exit, nothing else. By hand: the cash flow is -900,000 on 1/1/2008, +95,000 on
// 1/1/2009 and +1,200,000 on 1/1/2010. NPV at 8 % = -900,000 + 95,000 / 1.08 + 1,200,000 / 1.08^2
// = 216,769.547325; the IRR solves -900,000 + 95,000 / (1 + r) + 1,200,000 / (1 + r)^2 = 0,
// r = 20.8683841 %. The MIRR takes each payment as it is, not netted by day: the rents of
// 100,000 and the sale compounded to the exit at 5 % (100,000 x 1.05^2 + 100,000 x 1.05 +
// 1,200,000 = 1,415,250) over the price and the repairs discounted to the start at 8 %
// (1,000,000 + 5,000 / 1.08 = 1,004,629.63): (1,415,250 / 1,004,629.63)^(1/2) - 1 = 18.6898526 %
// (python3).
class SmallProperty : public testing::LetUnitModel {
 public:
  SmallProperty() {
    Property.CurrencyCode = "GBP";
    VRentReceived& received = Unit.RentReceived;
    received.Recurrence = TRentRecurrence::Yearly;
    received.Advance = true;
    received.DayOfMonth = 1;
    received.MonthOfYear = 1;
    received.UpdateState();
    VCost& repairs = AddCost("Repairs", TCostBasis::Amount, 5000);
    repairs.Schedule = TCostSchedule::NonRecurring;
    repairs.Date = D(2009, 1, 1);
    Property.Purchase.Method = TManualAuto::Manual;
    Property.Purchase.Gross = Money::FromDouble(1000000);
    Property.Purchase.Date = D(2008, 1, 1);
    Property.Sale.Method = TManualAuto::Manual;
    Property.Sale.NetNet = Money::FromDouble(1200000);
  }

  static void SetTerm(VDCFSettings& settings) {
    settings.StartDate = D(2008, 1, 1);
    settings.ExitDate = D(2010, 1, 1);
    settings.DiscountRate = 8;
    settings.FinanceRate = 8;
    settings.ReinvestRate = 5;
  }
};

TEST(PropertyDCFByHandTest, EveryCellOfASmallPropertyIsWorkedByHand) {
  SmallProperty model;
  VDCFSettings settings;
  VDCF dcf(settings);
  SmallProperty::SetTerm(settings);
  VPropertyDCFBuilder builder(model.Property, model.Options, dcf);
  VSilentProgress progress;
  ASSERT_TRUE(dcf.Build(builder, progress));

  struct Line {
    const char* Band;
    const char* Caption;
    std::vector<double> Cells;  // 2008, 2009
  };
  const Line lines[] = {
      {"Gross Rent", "", {100000, 100000}},  // the unit, captioned by its (blank) tenant
      {"Gross Rent", "Repairs", {0, -5000}},
      {"Costs", "Repairs", {0, -5000}},
      {"Purchase/Sale", "Gross", {-1000000, 1200000}},
      {"Purchase/Sale", "Purch. Costs", {0, 0}},
      {"Purchase/Sale", "Net", {-1000000, 1200000}},
      {"Purchase/Sale", "Seller's Costs", {0, 0}},
      {"Purchase/Sale", "Net Net", {-1000000, 1200000}},
      {"Totals", "Gross Rent", {100000, 100000}},
      {"Totals", "Head Rent", {0, 0}},
      {"Totals", "Costs", {0, -5000}},
      {"Totals", "Purchase/Sale", {-1000000, 1200000}},
      {"Totals", "Net Income", {100000, 95000}},
      {"Totals", "Cashflow", {-900000, 1295000}},
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(std::string(line.Band) + " / " + line.Caption);
    EXPECT_EQ(CellValues(RowIn(dcf, line.Band, line.Caption)), line.Cells);
  }
  EXPECT_NEAR(dcf.Settings.NPV, 216769.547325, 1e-6);
  EXPECT_NEAR(dcf.Settings.IRR, 20.8683841, 1e-4);  // the solver stops within 0.5 of a zero value
  EXPECT_NEAR(dcf.Settings.MIRR, 18.6898526, 1e-6);
}

// The repairs of 5,000 apportioned by area over two units that have none: each bears half, and
// the sheet's costs are the 5,000 once.
TEST(PropertyDCFByHandTest, ACostSharedByAreaOverUnitsWithoutAreaIsChargedOnce) {
  SmallProperty model;
  model.AddUnit("Unit 2");
  for (VUnit* unit : model.Property.Units.Items()) unit->Areas.SetTotalArea(0, 0);
  model.Property.Costs.GetItem(0)->ApportionMethod = TApportionMethod::Area;
  VDCFSettings settings;
  VDCF dcf(settings);
  SmallProperty::SetTerm(settings);
  VPropertyDCFBuilder builder(model.Property, model.Options, dcf);
  VSilentProgress progress;
  ASSERT_TRUE(dcf.Build(builder, progress));
  EXPECT_EQ(CellValues(RowIn(dcf, "Totals", "Costs")), (std::vector<double>{0, -5000}));
}

// A settings dialog or a file reader holding the property's DCF from before its first sheet keeps
// it: the build works from what was written through it, shows its results there, and what is
// written afterwards is the next build's. At 10 %: -900,000 + 95,000 / 1.1 + 1,200,000 / 1.1^2 =
// 178,099.173554.
TEST(PropertyDCFByHandTest, TheDCFHeldFromBeforeTheFirstSheetStaysTheProperty) {
  SmallProperty model;
  VCustomDCF& held = *model.Property.DCF;
  SmallProperty::SetTerm(held);

  VDCF& dcf = GetDCF(model.Property);
  VPropertyDCFBuilder builder(model.Property, model.Options, dcf);
  VSilentProgress progress;
  ASSERT_TRUE(dcf.Build(builder, progress));
  EXPECT_NEAR(held.NPV, 216769.547325, 1e-6);

  held.DiscountRate = 10;
  ASSERT_TRUE(dcf.Build(builder, progress));
  EXPECT_NEAR(held.NPV, 178099.173554, 1e-6);
  EXPECT_EQ(model.Property.DCF.get(), &held);
  EXPECT_EQ(&GetDCF(model.Property), &dcf);
}

}  // namespace
}  // namespace brantor
