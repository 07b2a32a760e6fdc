#include "engine/dcf/builders/portfolio_dcf_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/finance/loan.h"
#include "core/model/investment/portfolio.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/totals/portfolio_totals.h"
#include "support/recording_progress.h"
#include "support/unit_facts.h"

namespace brantor {
namespace {

using dcf_testing::CellValues;
using dcf_testing::D;
using testing::RecordingProgress;

std::string CaptionOf(const VCustomRow& row) {
  const auto* band = dynamic_cast<const VBandRow*>(&row);
  return band != nullptr ? band->Texts.at(0) : row.GetCellText(0);
}

int CountCaptioned(const VDCF& dcf, const std::string& caption) {
  int count = 0;
  for (int i = 0; i < dcf.GetRowCount(); ++i) count += CaptionOf(dcf.Rows.GetItem(i)) == caption;
  return count;
}

// The rows captioned caption under every band captioned band, in sheet order.
std::vector<const VCustomRow*> RowsUnder(const VDCF& dcf, const std::string& band,
                                         const std::string& caption) {
  std::vector<const VCustomRow*> rows;
  bool inBand = false;
  for (int i = 0; i < dcf.GetRowCount(); ++i) {
    const VCustomRow& row = dcf.Rows.GetItem(i);
    if (dynamic_cast<const VBandRow*>(&row) != nullptr) {
      inBand = CaptionOf(row) == band;
    } else if (inBand && row.GetCellText(0) == caption) {
      rows.push_back(&row);
    }
  }
  return rows;
}

const VCustomRow& LastRow(const VDCF& dcf) {
  return dcf.Rows.GetItem(dcf.GetRowCount() - 1);
}

// A sterling portfolio on its own rates (half a pound to the dollar) holding Alpha, a sterling
// property of one unit let at 100,000 (ERV 100,000, 1,000 square metres), Bravo, a dollar
// property of one unit let at 200,000 dollars (ERV 200,000, 10,763.91 square feet: 1,000 square
// metres), and Charlie, left out. Alpha is bought for 1,000,000 and sold for 1,100,000; Bravo for
// 2,000,000 and 2,200,000 dollars. A yearly DCF over three years from 1/1/2008.
class PortfolioDCFTest : public ::testing::Test {
 protected:
  PortfolioDCFTest()
      : alpha_(AddProperty("Alpha", "GBP", 100000, 1000, 1000000, 1100000)),
        bravo_(AddProperty("Bravo", "USD", 200000, 10763.91, 2000000, 2200000)),
        charlie_(AddProperty("Charlie", "GBP", 50000, 500, 500000, 600000)) {
    dcf_testing::KnowCurrency("GBP", "\xC2\xA3");
    dcf_testing::KnowCurrency("USD", "$");
    portfolio_.CurrencyCode = "GBP";
    portfolio_.Dimensions = TAreaUnit::Metres;
    portfolio_.ExchangeRates = "(local)";
    portfolio_.LocalExchangeRates.SetRate("USD", "GBP", 0.5);
    portfolio_.LocalExchangeRates.SetRate("GBP", "USD", 2);
    alpha_.Dimensions = TAreaUnit::Metres;
    bravo_.Dimensions = TAreaUnit::Feet;
    charlie_.Include = false;
    portfolio_.Purchase.Method = TManualAuto::Manual;
    portfolio_.Sale.Method = TManualAuto::Manual;
    settings_.StartDate = D(2008, 1, 1);
    settings_.ExitDate = D(2011, 1, 1);
    settings_.Interval = 12;
    settings_.DiscountRate = 8;
  }

  VProperty& AddProperty(const std::string& name, const std::string& currency, double rent,
                         double area, double price, double proceeds) {
    VProperty& property = portfolio_.Properties.AddProperty();
    property.Name = name;
    property.CurrencyCode = currency;
    testing::AddUnit(property, {.Start = D(2005, 1, 1),
                                .Expiry = D(2020, 12, 31),
                                .CurrentRent = rent,
                                .ERV = rent,
                                .Area = area});
    property.Purchase.Method = TManualAuto::Manual;
    property.Purchase.Gross = Money::FromDouble(price);
    property.Sale.Method = TManualAuto::Manual;
    property.Sale.NetNet = Money::FromDouble(proceeds);
    return property;
  }

  VPortfolioCost& AddPortfolioCost(const std::string& name, double amount,
                                   TApportionMethod method) {
    auto cost = std::make_unique<VPortfolioCost>();
    cost->Name = name;
    cost->Amount = amount;
    cost->ApportionMethod = method;
    VPortfolioCost& added = *cost;
    portfolio_.Costs.Add(cost.release());
    return added;
  }

  bool Build(VProgress& progress) {
    VPortfolioDCFBuilder builder(portfolio_, options_, dcf_);
    return dcf_.Build(builder, progress);
  }

  bool Build() {
    VSilentProgress silent;
    return Build(silent);
  }

  // The cash flow of the property's own DCF over the same term, in its own currency.
  std::vector<double> OwnCashflow(VProperty& property) {
    VDCFSettings settings;
    settings.StartDate = settings_.StartDate;
    settings.ExitDate = settings_.ExitDate;
    settings.Interval = settings_.Interval;
    VDCF dcf(settings);
    VPropertyDCFBuilder builder(property, options_, dcf);
    VSilentProgress silent;
    EXPECT_TRUE(dcf.Build(builder, silent));
    return CellValues(LastRow(dcf));
  }

  VPortfolio portfolio_;
  VProperty& alpha_;
  VProperty& bravo_;
  VProperty& charlie_;
  VModelOptions options_;
  VDCFSettings settings_;
  VDCF dcf_{settings_};
};

// Each property's own cash flow, in pounds at half a pound to the dollar, adds up to the
// portfolio's; the purchases and sales, by hand: 1,000,000 + 2,000,000 / 2 paid in 2008, and
// 1,100,000 + 2,200,000 / 2 received on the exit, which falls in the last column.
TEST_F(PortfolioDCFTest, TheNetCashflowIsThePropertiesCashflowsAtTheScenariosRates) {
  const std::vector<double> alpha = OwnCashflow(alpha_);
  const std::vector<double> bravo = OwnCashflow(bravo_);
  ASSERT_TRUE(Build());
  const VCustomRow& cashflow = LastRow(dcf_);
  ASSERT_EQ(cashflow.GetCellText(0), "Net Cashflow");
  const std::vector<double> net = CellValues(cashflow);
  ASSERT_EQ(net.size(), 3u);
  for (std::size_t j = 0; j < net.size(); ++j) {
    EXPECT_NEAR(net[j], alpha[j] + 0.5 * bravo[j], 1e-6) << "column " << j;
  }
  const std::vector<const VCustomRow*> purchaseSale =
      RowsUnder(dcf_, "Portfolio Totals", "Purchase/Sale");
  ASSERT_EQ(purchaseSale.size(), 1u);
  EXPECT_NEAR(CellValues(*purchaseSale[0])[0], -2000000, 1e-6);
  EXPECT_NEAR(CellValues(*purchaseSale[0])[1], 0, 1e-6);
  EXPECT_NEAR(CellValues(*purchaseSale[0])[2], 2200000, 1e-6);
  EXPECT_EQ(dcf_.Settings.IRR, dcf_.Settings.IRR);  // a number
  EXPECT_EQ(CountCaptioned(dcf_, "Charlie"), 0);
}

// All three properties count towards the maximum; the excluded one takes no step.
TEST_F(PortfolioDCFTest, ProgressCountsEveryPropertyAndStepsOverTheIncludedOnes) {
  RecordingProgress progress;
  ASSERT_TRUE(Build(progress));
  const std::vector<std::string>& calls = progress.calls;
  EXPECT_EQ(calls.front(), "Caption Calculating Portfolio DCF");
  EXPECT_EQ(std::ranges::count(calls, "SetMax 3"), 1);
  EXPECT_EQ(std::ranges::count(calls, "Step"), 2);
  EXPECT_EQ(std::ranges::count(calls, "Message Calculating Alpha..."), 1);
  EXPECT_EQ(std::ranges::count(calls, "Message Calculating Bravo..."), 1);
  EXPECT_EQ(calls.back(), "Finish");
}

TEST_F(PortfolioDCFTest, ACancelAfterTheFirstPropertyLeavesTheSheetUnlaid) {
  RecordingProgress progress(1);
  EXPECT_FALSE(Build(progress));
  EXPECT_EQ(CountCaptioned(dcf_, "Alpha"), 1);
  EXPECT_EQ(CountCaptioned(dcf_, "Bravo"), 0);
  EXPECT_EQ(CountCaptioned(dcf_, "Net Cashflow"), 0);
  EXPECT_EQ(dcf_.Grid.GetRowCount(), 0);
  EXPECT_EQ(dcf_.GetColCount(), 0);
  EXPECT_EQ(std::ranges::count(progress.calls, "Step"), 1);
}

// A sheet rebuilt after the fund grew by a property, then shrank to one, takes the old rows'
// room where there is some and frees the rest; each time every row, caption and cell, the grid
// and the results are those of a sheet built fresh.
TEST_F(PortfolioDCFTest, ARebuildOfAGrownOrShrunkFundMatchesASheetBuiltFresh) {
  ASSERT_TRUE(Build());
  for (const bool charlieIn : {true, false}) {
    charlie_.Include = charlieIn;
    bravo_.Include = charlieIn;
    ASSERT_TRUE(Build());
    VDCFSettings freshSettings = settings_;
    VDCF fresh(freshSettings);
    VPortfolioDCFBuilder builder(portfolio_, options_, fresh);
    VSilentProgress silent;
    ASSERT_TRUE(fresh.Build(builder, silent));
    EXPECT_EQ(CountCaptioned(dcf_, "Charlie"), charlieIn ? 1 : 0);
    ASSERT_EQ(dcf_.GetRowCount(), fresh.GetRowCount());
    for (int i = 0; i < fresh.GetRowCount(); ++i) {
      EXPECT_EQ(CaptionOf(dcf_.Rows.GetItem(i)), CaptionOf(fresh.Rows.GetItem(i))) << i;
      EXPECT_EQ(CellValues(dcf_.Rows.GetItem(i)), CellValues(fresh.Rows.GetItem(i))) << i;
    }
    EXPECT_EQ(dcf_.Grid.GetRowCount(), fresh.Grid.GetRowCount());
    EXPECT_EQ(dcf_.ItemRows.GetCount(), fresh.ItemRows.GetCount());
    EXPECT_EQ(dcf_.Settings.NPV, fresh.Settings.NPV);
    EXPECT_EQ(dcf_.Settings.IRR, fresh.Settings.IRR);
  }
}

struct AggregationCase {
  bool purchase;
  bool sale;
  int propertySections;   // "Purchase/Sale" bands, one per property shown
  int portfolioSections;  // "Portfolio Purchase/Sale" bands
  // The "Net Net" rows of the properties and of the portfolio: paid in 2008, received at exit.
  std::vector<std::vector<double>> propertyNetNet;
  std::vector<double> portfolioNetNet;
};

// The portfolio is bought for 2,500,000 and sold for 3,000,000 as a whole; where it is, the
// properties' own prices are left out.
TEST_F(PortfolioDCFTest, AnAggregatedPurchaseOrSaleReplacesThePropertiesOwn) {
  portfolio_.Purchase.Gross = Money::FromDouble(2500000);
  portfolio_.Sale.NetNet = Money::FromDouble(3000000);
  const AggregationCase cases[] = {
      {false, false, 2, 0, {{-1000000, 0, 1100000}, {-2000000, 0, 2200000}}, {}},
      {true, true, 0, 1, {}, {-2500000, 0, 3000000}},
      {true, false, 2, 1, {{0, 0, 1100000}, {0, 0, 2200000}}, {-2500000, 0, 0}},
  };
  for (const AggregationCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "purchase " << c.purchase << ", sale " << c.sale);
    portfolio_.Purchase.Aggregate = c.purchase;
    portfolio_.Sale.Aggregate = c.sale;
    ASSERT_TRUE(Build());
    // A band and a "Property Totals" row per property shown, and the portfolio's total row.
    EXPECT_EQ(CountCaptioned(dcf_, "Purchase/Sale"), 2 * c.propertySections + 1);
    EXPECT_EQ(CountCaptioned(dcf_, "Portfolio Purchase/Sale"), c.portfolioSections);
    const std::vector<const VCustomRow*> propertyRows = RowsUnder(dcf_, "Purchase/Sale", "Net Net");
    ASSERT_EQ(propertyRows.size(), c.propertyNetNet.size());
    for (std::size_t i = 0; i < propertyRows.size(); ++i) {
      const std::vector<double> cells = CellValues(*propertyRows[i]);
      for (std::size_t j = 0; j < cells.size(); ++j) {
        EXPECT_NEAR(cells[j], c.propertyNetNet[i][j], 1e-6) << "property " << i << " col " << j;
      }
    }
    const std::vector<const VCustomRow*> portfolioRows =
        RowsUnder(dcf_, "Portfolio Purchase/Sale", "Net Net");
    ASSERT_EQ(portfolioRows.size(), c.portfolioSections);
    if (portfolioRows.empty()) continue;
    const std::vector<double> cells = CellValues(*portfolioRows[0]);
    for (std::size_t j = 0; j < cells.size(); ++j) {
      EXPECT_NEAR(cells[j], c.portfolioNetNet[j], 1e-6) << "col " << j;
    }
  }
}

// Sold as a whole on the exit, Alpha is bought on 1/1/2009; the sale date it kept from before,
// 1/6/2008, is not its sale, so its 1,000,000 is paid in 2009, when its rent starts.
TEST_F(PortfolioDCFTest, APropertyOfAPortfolioSoldWholeIsBoughtWhenItsRentStarts) {
  portfolio_.Sale.Aggregate = true;
  alpha_.Purchase.Date = D(2009, 1, 1);
  alpha_.Sale.Date = D(2008, 6, 1);
  ASSERT_TRUE(Build());
  const std::vector<const VCustomRow*> gross = RowsUnder(dcf_, "Purchase/Sale", "Gross");
  ASSERT_EQ(gross.size(), 2u);
  const std::vector<double> paid = CellValues(*gross[0]);
  ASSERT_EQ(paid.size(), 3u);
  EXPECT_NEAR(paid[0], 0, 1e-6);
  EXPECT_NEAR(paid[1], -1000000, 1e-6);
  EXPECT_NEAR(paid[2], 0, 1e-6);
}

// Alpha's 100,000 pounds and Bravo's 200,000 dollars (100,000 pounds) are equal halves of the
// portfolio's 200,000 pounds; their areas, 1,000 square metres each, halves of 2,000.
TEST_F(PortfolioDCFTest, AUnitsShareOfThePortfolioIsMeasuredInThePortfoliosUnits) {
  const VPortfolioTotals totals(portfolio_);
  ASSERT_NEAR(totals.GetTotalERV("GBP"), 200000, 1e-6);
  ASSERT_NEAR(totals.GetTotalArea(), 2000, 1e-6);
  for (VProperty* property : {&alpha_, &bravo_}) {
    const VUnit& unit = *property->Units.GetItem(0);
    EXPECT_NEAR(totals.GetShare(unit, "GBP", TApportionMethod::ERV), 0.5, 1e-12) << property->Name;
    EXPECT_NEAR(totals.GetShare(unit, "USD", TApportionMethod::ERV), 0.5, 1e-12) << property->Name;
    EXPECT_NEAR(totals.GetShare(unit, "GBP", TApportionMethod::Area), 0.5, 1e-9) << property->Name;
  }
}

// A portfolio cost of 10,000 a year by rental value is charged whole, 5,000 to each unit, and
// one of 4,000 by area likewise. The last column also takes the occurrence on the exit day, so
// only the first two are looked at.
TEST_F(PortfolioDCFTest, PortfolioCostsAreSharedOutWhole) {
  AddPortfolioCost("Fund fees", 10000, TApportionMethod::ERV);
  AddPortfolioCost("Audit", 4000, TApportionMethod::Area);
  ASSERT_TRUE(Build());
  const std::vector<const VCustomRow*> totals =
      RowsUnder(dcf_, "Portfolio Totals", "Portfolio Costs");
  ASSERT_EQ(totals.size(), 1u);
  for (int j : {0, 1}) EXPECT_NEAR(CellValues(*totals[0])[j], -14000, 1e-6) << j;
  const std::vector<const VCustomRow*> fees = RowsUnder(dcf_, "Portfolio Costs", "Fund fees");
  ASSERT_EQ(fees.size(), 2u);  // one item row per property
  for (const VCustomRow* row : fees) {
    for (int j : {0, 1}) EXPECT_NEAR(CellValues(*row)[j], -5000, 1e-6) << j;
  }
}

// Without an aggregated purchase a loan of half the purchase price draws half of what the
// properties cost together: (1,000,000 + 2,000,000 / 2) / 2.
TEST_F(PortfolioDCFTest, ALoanWithoutAPortfolioPurchaseIsMeasuredOnThePropertiesPrices) {
  auto loan = std::make_unique<VLoan>();
  loan->Name = "Bank";
  loan->LoanType = TLoanType::Amortised;
  loan->Compounding = TCompounding::Annually;
  loan->DebitRate = 6;
  loan->Amount = 50;
  portfolio_.Finance.Loans.Add(loan.release());
  for (bool saleAggregated : {false, true}) {
    portfolio_.Sale.Aggregate = saleAggregated;
    ASSERT_TRUE(Build());
    const std::vector<const VCustomRow*> repayment = RowsUnder(dcf_, "Finance: Bank", "Repayment");
    ASSERT_EQ(repayment.size(), 1u);
    const VRow& row = dynamic_cast<const VRow&>(*repayment[0]);
    ASSERT_GT(row.Payments.Count(), 0);
    EXPECT_NEAR(row.Payments.GetItem(0).Amount(), 1000000, 1e-6) << saleAggregated;
  }
}

}  // namespace
}  // namespace brantor
