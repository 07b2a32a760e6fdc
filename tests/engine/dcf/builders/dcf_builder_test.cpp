#include "engine/dcf/builders/dcf_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/model/settings/model_options.h"
#include "core/model/transactions/transaction.h"
#include "core/runtime/error.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

using dcf_testing::D;
using dcf_testing::DateText;

// Values an investment at its date serial, with fixed yields of 7.25 % and 8.5 %.
class DatedExitValuation : public VCustomDCFExitValuation {
 public:
  void Calculate(VValuation& valuation, VProgress&, TDateTime date) override {
    valuation.Gross = date;
    valuation.Net = date / 2;
    valuation.InitialYield = 7.25;
    valuation.EquivalentYield = 8.5;
  }
};

struct BuildCall {
  TDateTime Start;
  TDateTime End;
  TDateTime SaleDate;  // as the model held it during the build
  TDateTime ExitDate;  // as the DCF held it during the build
};

// Pays 1,000,000 (or paid) at the start and receives 1,100,000 at the end of each build; records
// each build and can raise on one of them or refuse one.
class RecordingBuilder : public VDCFBuilder {
 public:
  RecordingBuilder(VDCF& dcf, const VModelOptions& options) : VDCFBuilder(dcf, options) {}

  std::unique_ptr<VCustomDCFExitValuation> CreateExitValuation() override {
    return std::make_unique<DatedExitValuation>();
  }
  std::unique_ptr<VValueRow> CreateProjectionRow() override {
    return std::make_unique<VValueRow>(DCF.Columns.GetCount());
  }
  bool Build(VProgress&, TDateTime startDate, TDateTime endDate) override {
    calls.push_back({startDate, endDate, sale.Date, DCF.Settings.ExitDate});
    if (static_cast<int>(calls.size()) == failingCall) RaiseError("Not enough payments");
    DCF.Clear();
    auto& cashflow = DCF.AddRow(std::make_unique<VRow>());
    cashflow.Payments.AddPayment(startDate, -paid);
    cashflow.Payments.AddPayment(endDate, 1100000);
    DCF.CalcNPV(cashflow.Payments);
    DCF.CalcIRR(cashflow.Payments);
    DCF.CalcMIRR(cashflow.Payments);
    if (valuesSale) {
      // Its own sale valuation at the end, told apart from a fresh one by twice the gross.
      VValuation own;
      own.Gross = 2 * endDate;
      own.Net = endDate;
      own.InitialYield = 6;
      own.EquivalentYield = 7;
      KeepSaleValuation(&own, endDate);
    }
    return static_cast<int>(calls.size()) != refusingCall;
  }
  VTransaction& GetPurchase() override { return purchase; }
  VTransaction& GetSale() override { return sale; }
  void SetPurchasePrice(double) override {}

  std::vector<BuildCall> calls;
  double paid = 1000000;
  int failingCall = 0;   // 1-based; 0 for none
  int refusingCall = 0;  // the same
  bool valuesSale = false;
  VTransaction purchase;
  VTransaction sale;
};

// A yearly DCF from 1/1/2008 to 1/1/2013, whose model sells on 1/7/2010.
class ProjectionTest : public ::testing::Test {
 protected:
  ProjectionTest() {
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2013, 1, 1);
    builder_.sale.Date = D(2010, 7, 1);
  }

  void ExpectDatesRestored() const {
    EXPECT_EQ(DateText(builder_.sale.Date), "01/07/2010");
    EXPECT_EQ(DateText(dcf_.Settings.ExitDate), "01/01/2013");
  }

  // The results of a plain build over the whole term, before any projection.
  void BuildWholeTerm() {
    testing::RecordingProgress progress;
    ASSERT_TRUE(dcf_.Build(builder_, progress));
    builder_.calls.clear();
  }

  // Five calendar years from 1,000,000 to 1,100,000 at rates of 0: NPV 100,000,
  // IRR = MIRR = 1.1^(1/5) - 1 = 1.9245 %, as the whole term's build gave.
  void ExpectWholeTermResults() const {
    const double fiveYears = std::pow(1.1, 0.2) - 1;
    EXPECT_NEAR(dcf_.Settings.NPV, 100000, 0.01);
    EXPECT_NEAR(dcf_.Settings.IRR / 100, fiveYears, 1e-6);
    EXPECT_NEAR(dcf_.Settings.MIRR / 100, fiveYears, 1e-6);
    EXPECT_NEAR(dcf_.Settings.CompoundedInflows, 1100000, 0.01);
    EXPECT_NEAR(dcf_.Settings.DiscountedOutflows, 1000000, 0.01);
  }

  const VCustomRow* FindRow(const std::string& caption) const {
    for (int i = 0; i < dcf_.GetRowCount(); ++i) {
      if (dcf_.Rows.GetItem(i).GetCellText(0) == caption) return &dcf_.Rows.GetItem(i);
    }
    return nullptr;
  }

  VModelOptions options_;
  VDCFSettings settings_;
  VDCF dcf_{settings_};
  RecordingBuilder builder_{dcf_, options_};
};

// A build that values its own sale at the column's date has valued that column's exit: the
// column shows those figures rather than value the exit again.
TEST_F(ProjectionTest, AColumnShowsTheExitItsOwnBuildValuedForTheSale) {
  builder_.valuesSale = true;
  testing::RecordingProgress progress;
  ASSERT_TRUE(dcf_.Project(builder_, progress));
  const VCustomRow* gross = FindRow("Gross Value");
  const VCustomRow* yield = FindRow("Initial Yield");
  ASSERT_NE(gross, nullptr);
  ASSERT_NE(yield, nullptr);
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(gross->GetCellValue(kFirstValueColumn + j), 2 * D(2009 + j, 1, 1));
    EXPECT_EQ(yield->GetCellValue(kFirstValueColumn + j), 0.06);
  }
}

// Nothing paid and 1,100,000 received: no rate makes that worth nothing at the start, so no
// column has an IRR, and its cell is empty rather than 0.
TEST_F(ProjectionTest, AColumnWithoutAnIRRLeavesItsIRRCellEmpty) {
  builder_.paid = 0;
  testing::RecordingProgress progress;
  ASSERT_TRUE(dcf_.Project(builder_, progress));
  const VCustomRow* irr = FindRow("IRR");
  ASSERT_NE(irr, nullptr);
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    EXPECT_FALSE(irr->IsValueCell(kFirstValueColumn + j));
    EXPECT_EQ(irr->GetCellText(kFirstValueColumn + j), "");
  }
  EXPECT_TRUE(std::isnan(dcf_.Settings.IRR));
}

TEST_F(ProjectionTest, EachColumnIsBuiltAsIfSoldAtItsValueDateThenTheWholeTerm) {
  dcf_testing::DisplaySettingsGuard display;
  testing::RecordingProgress progress;
  ASSERT_TRUE(dcf_.Project(builder_, progress));
  ExpectDatesRestored();

  ASSERT_EQ(builder_.calls.size(), 6u);
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    const BuildCall& call = builder_.calls[static_cast<std::size_t>(j)];
    EXPECT_EQ(DateText(call.Start), "01/01/2008");
    EXPECT_EQ(DateText(call.End), DateText(D(2009 + j, 1, 1)));
    EXPECT_EQ(call.SaleDate, kEmptyDate);
    EXPECT_EQ(DateText(call.ExitDate), DateText(D(2009 + j, 1, 1)));
  }
  EXPECT_EQ(DateText(builder_.calls.back().End), "01/01/2013");
  EXPECT_EQ(DateText(builder_.calls.back().SaleDate), "01/07/2010");
  EXPECT_EQ(progress.calls.front(), "SetMax 6");
  EXPECT_EQ(progress.calls[2], "Message Projecting cashflow to 01/01/2009");
  EXPECT_EQ(progress.calls.back(), "Finish");

  // Sold after k years, 1,000,000 growing to 1,100,000 returns 1.1^(1/k) - 1, to the precision
  // the IRR is solved to.
  const VCustomRow* irr = FindRow("IRR");
  const VCustomRow* gross = FindRow("Gross Value");
  const VCustomRow* yield = FindRow("Initial Yield");
  ASSERT_NE(irr, nullptr);
  ASSERT_NE(gross, nullptr);
  ASSERT_NE(yield, nullptr);
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    const int cell = kFirstValueColumn + j;
    EXPECT_NEAR(irr->GetCellValue(cell), std::pow(1.1, 1.0 / (j + 1)) - 1, 1e-6);
    EXPECT_EQ(gross->GetCellValue(cell), D(2009 + j, 1, 1));
    EXPECT_EQ(yield->GetCellText(cell), "7.250%");
  }
  EXPECT_EQ(irr->GetCellValue(kFirstValueColumn + 4), dcf_.Settings.IRR / 100);
  for (const char* name :
       {"Gross Value", "Net Value", "Initial Yield", "Eq. Yield", "IRR", "MIRR"}) {
    EXPECT_NE(dcf_.ExcelData.FindByName(name), nullptr) << name;
  }
  EXPECT_EQ(dcf_.ExcelData.FindByName("MIRR")->NumberFormat, "0.000%");
}

TEST_F(ProjectionTest, ACancelledProjectionLeavesAnEmptySheetAndTheDatesAndResultsAsTheyWere) {
  BuildWholeTerm();
  testing::RecordingProgress progress(2);
  EXPECT_FALSE(dcf_.Project(builder_, progress));
  ExpectDatesRestored();
  ExpectWholeTermResults();
  EXPECT_EQ(builder_.calls.size(), 2u);
  EXPECT_EQ(dcf_.GetRowCount(), 0);
  EXPECT_EQ(dcf_.ExcelData.GetCount(), 0);
}

TEST_F(ProjectionTest, AnErrorDuringAProjectionStillPutsTheDatesAndResultsBack) {
  BuildWholeTerm();
  for (int failing : {1, 3, 6}) {
    SCOPED_TRACE(failing);
    builder_.calls.clear();
    builder_.failingCall = failing;
    testing::RecordingProgress progress;
    EXPECT_THROW(dcf_.Project(builder_, progress), EVError);
    ExpectDatesRestored();
    ExpectWholeTermResults();
  }
}

// A column's build that refuses, or the whole term's, ends the projection as a cancel does.
TEST_F(ProjectionTest, ABuildThatRefusesEndsTheProjection) {
  BuildWholeTerm();
  for (int refusing : {2, 6}) {
    SCOPED_TRACE(refusing);
    builder_.calls.clear();
    builder_.refusingCall = refusing;
    testing::RecordingProgress progress;
    EXPECT_FALSE(dcf_.Project(builder_, progress));
    EXPECT_EQ(builder_.calls.size(), static_cast<std::size_t>(refusing));
    ExpectDatesRestored();
    ExpectWholeTermResults();
    EXPECT_EQ(dcf_.GetRowCount(), 0);
  }
}

// A DCF started on 29/2/2008 exits on 28/2/2013, so its first column is valued on 28/2/2008,
// before the start; one started on 10/6/2008 values its first column on the start itself.
// Neither can be sold into: those columns keep 0, have no IRR or MIRR (their cells are empty),
// and no build runs backwards.
TEST_F(ProjectionTest, ColumnsValuedNotAfterTheStartAreSkipped) {
  struct Case {
    TDateTime Start;
    TDateTime Exit;
  };
  const Case cases[] = {{D(2008, 2, 29), D(2013, 2, 28)}, {D(2008, 6, 10), D(2013, 6, 10)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(DateText(c.Start));
    dcf_.Settings.StartDate = c.Start;
    dcf_.Settings.ExitDate = c.Exit;
    builder_.calls.clear();
    testing::RecordingProgress progress;
    ASSERT_TRUE(dcf_.Project(builder_, progress));
    ASSERT_EQ(dcf_.Columns.GetCount(), 6);
    ASSERT_EQ(builder_.calls.size(), 6u);  // five columns and the whole term
    for (const BuildCall& call : builder_.calls) {
      EXPECT_GT(call.End, call.Start) << DateText(call.End);
    }
    const VCustomRow* gross = FindRow("Gross Value");
    ASSERT_NE(gross, nullptr);
    EXPECT_EQ(gross->GetCellValue(kFirstValueColumn), 0);
    for (const char* rate : {"IRR", "MIRR"}) {
      SCOPED_TRACE(rate);
      EXPECT_FALSE(FindRow(rate)->IsValueCell(kFirstValueColumn));
      EXPECT_EQ(FindRow(rate)->GetCellText(kFirstValueColumn), "");
      EXPECT_TRUE(FindRow(rate)->IsValueCell(kFirstValueColumn + 1));
    }
    EXPECT_EQ(gross->GetCellValue(kFirstValueColumn + 1), dcf_.Columns.GetItem(1).ValueDate);
    EXPECT_EQ(DateText(dcf_.Settings.ExitDate), DateText(c.Exit));
  }
}

}  // namespace
}  // namespace brantor
