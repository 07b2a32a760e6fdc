#include "engine/dcf/cell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dcf_test_support.h"
#include "engine/dcf/cell_array.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using dcf_testing::D;

struct ValueTextCase {
  double value;
  std::string currency;
  std::string format;
  std::string text;
};

TEST(DCFCellTest, ValueTextsScalePercentagesAndShowOtherAmountsInTheirCurrency) {
  dcf_testing::DisplaySettingsGuard settings;
  dcf_testing::KnowCurrency("GBP", "\xC2\xA3");
  const ValueTextCase cases[] = {
      {0.0725, "GBP", "0.000%", "7.250%"},
      {0.0725, "", "0.000 %", "7.250 %"},
      {1234567.5, "GBP", ",0",
       "\xC2\xA3"
       "1,234,568"},
      {-2500, "GBP", ",0",
       "-\xC2\xA3"
       "2,500"},
      {-2500, "", ",0", "-2,500"},
      {103.456, "", ",0.00", "103.46"},
  };
  for (const ValueTextCase& c : cases) {
    EXPECT_EQ(VValueCell(c.value, c.currency, c.format).GetText(), c.text)
        << c.value << " " << c.format;
  }
}

TEST(DCFCellTest, OnlyValueCellsAreNumericAndNegativeBelowZero) {
  dcf_testing::DisplaySettingsGuard settings;
  const VTextCell text("Gross Rent");
  const VPeriodCell period(D(2008, 3, 1), D(2009, 3, 1));
  EXPECT_EQ(text.GetText(), "Gross Rent");
  EXPECT_EQ(period.GetText(), "Mar-08");
  EXPECT_FALSE(text.IsNumeric());
  EXPECT_FALSE(period.IsNegative());
  EXPECT_TRUE(VValueCell(0, "", ",0").IsNumeric());
  EXPECT_FALSE(VValueCell(0, "", ",0").IsNegative());
  EXPECT_TRUE(VValueCell(-0.01, "", ",0").IsNegative());
}

TEST(DCFCellTest, CellArrayGrowsOnSettingAndRefusesReadsBeyondItsEnd) {
  VCellArray cells;
  cells.SetCell(3, std::make_unique<VTextCell>("last"));
  ASSERT_EQ(cells.GetCount(), 4);
  EXPECT_EQ(cells.GetCell(0), nullptr);
  EXPECT_EQ(cells.GetCell(3)->GetText(), "last");
  cells.SetCell(3, std::make_unique<VTextCell>("replaced"));
  EXPECT_EQ(cells.GetCell(3)->GetText(), "replaced");
  testing::ExpectError([&] { cells.GetCell(4); }, "ACol out of range in VCellArray.GetCells");
  cells.SetCount(2);
  testing::ExpectError([&] { cells.GetCell(3); }, "ACol out of range in VCellArray.GetCells");
  cells.Clear();
  EXPECT_EQ(cells.GetCount(), 0);
}

// A cell of a row's block shows its row's currency and format as they stand; one filled a
// payment at a time after taking a run keeps the run's payments first, then adds to its sum.
TEST(DCFCellTest, PaymentCellsShowTheirRowsStyleAndListTheirPayments) {
  dcf_testing::DisplaySettingsGuard settings;
  const std::string currency;
  std::string format = ",0";
  std::vector<VPayment> run;
  run.emplace_back(D(2008, 1, 1), 100);
  run.emplace_back(D(2008, 2, 1), 250.25);
  const VPayment later(D(2008, 3, 1), -50);
  VPaymentCell cell(TCellStyle{currency, format}, D(2008, 1, 1), D(2008, 4, 1));
  cell.SetPayments(run);
  EXPECT_EQ(cell.Value, 350.25);
  EXPECT_EQ(cell.GetText(), "350");
  format = ",0.00";
  EXPECT_EQ(cell.GetText(), "350.25");
  cell.AddPayment(later);
  cell.AddPayment(run[0]);
  const std::vector<const VPayment*> listed(cell.Payments.begin(), cell.Payments.end());
  EXPECT_EQ(listed, (std::vector<const VPayment*>{&run[0], &run[1], &later, &run[0]}));
  EXPECT_EQ(cell.Payments.size(), 4u);
  EXPECT_EQ(cell.Payments[2], &later);
  EXPECT_EQ(cell.Value, 400.25);
}

// A row's cells are moved into its block: each keeps the style and the payments it had, whether
// its own or its row's, and a cell sharing a row's style shows the row's texts as they stand.
TEST(DCFCellTest, PaymentCellsMovedIntoABlockKeepTheirStyleAndPayments) {
  dcf_testing::DisplaySettingsGuard settings;
  std::string currency;
  std::string format = ",0";
  const TRowCellStyle rowStyle(TCellStyle{currency, format});
  std::vector<VPayment> run;
  run.emplace_back(D(2008, 1, 1), 1000.5);
  run.emplace_back(D(2008, 2, 1), 20);
  std::vector<VPaymentCell> cells;
  cells.emplace_back("", ",0.00", D(2008, 1, 1), D(2008, 4, 1));
  cells.back().AddPayment(run[1]);
  cells.emplace_back(rowStyle, D(2008, 4, 1), D(2008, 7, 1));
  cells.back().SetPayments(run);
  // Growing past its room moves every cell.
  for (int i = 0; i < 30; ++i) cells.emplace_back(rowStyle, D(2008, 7, 1), D(2008, 10, 1));
  format = ",0.0";
  EXPECT_EQ(cells[0].GetText(), "20.00");
  EXPECT_EQ(cells[0].Format(), ",0.00");
  EXPECT_EQ(std::vector<const VPayment*>(cells[0].Payments.begin(), cells[0].Payments.end()),
            std::vector<const VPayment*>{&run[1]});
  EXPECT_EQ(cells[1].GetText(), "1,020.5");
  EXPECT_EQ(cells[1].Payments.size(), 2u);
  EXPECT_EQ(cells[1].Payments[1], &run[1]);
  EXPECT_EQ(cells[1].StartDate, D(2008, 4, 1));
  EXPECT_EQ(cells[1].EndDate, D(2008, 7, 1));
  EXPECT_TRUE(cells.back().Payments.empty());
  EXPECT_EQ(cells.back().GetText(), "0.0");
}

// A row's block of cells is freed without visiting each cell, so it takes only cells pointing at
// what their row holds; a cell with texts or payments of its own is refused and torn down.
TEST(DCFCellTest, ABlockTakesOnlyCellsReferringToTheirRowsStyleAndPayments) {
  dcf_testing::DisplaySettingsGuard settings;
  const std::string currency;
  const std::string format = ",0";
  const TRowCellStyle style(TCellStyle{currency, format});
  std::vector<VPayment> run;
  run.emplace_back(D(2008, 1, 1), 1000);
  run.emplace_back(D(2008, 2, 1), 20);
  VCellArray cells;
  VCellBlock<VPaymentCell> block;
  block.reserve(2);
  block.emplace_back(style, D(2008, 1, 1), D(2008, 4, 1)).SetPayments(run);
  block.emplace_back(style, D(2008, 4, 1), D(2008, 7, 1));
  cells.SetBlock(1, std::move(block));
  ASSERT_EQ(cells.GetCount(), 3);
  EXPECT_EQ(cells.GetCell(1)->GetText(), "1,020");
  EXPECT_EQ(cells.GetCell(2)->GetText(), "0");

  const std::string refused =
      "A block of cells can only hold cells that refer to their row's style and payments";
  VCellBlock<VPaymentCell> listed;
  listed.emplace_back(style, D(2008, 1, 1), D(2008, 4, 1)).AddPayment(run[0]);
  testing::ExpectError([&] { cells.SetBlock(1, std::move(listed)); }, refused);
  VCellBlock<VValueCell> ownStyle;
  ownStyle.emplace_back(5, style);
  ownStyle.emplace_back(6, "", ",0.00");
  testing::ExpectError([&] { cells.SetBlock(1, std::move(ownStyle)); }, refused);
  EXPECT_EQ(cells.GetCell(1)->GetText(), "1,020");

  VCellBlock<VValueCell> values;
  values.emplace_back(7, style);
  cells.SetBlock(2, std::move(values));
  EXPECT_EQ(cells.GetCell(1), nullptr);
  EXPECT_EQ(cells.GetCell(2)->GetText(), "7");
}

// Room handed over from another array is where the next block of cells is made, taken only by an
// array holding no block, whose dropping it would leave alone, and never by one showing another
// array's cells, which dropping the room would blank.
TEST(DCFCellTest, AnArrayKeepsRoomForItsNextBlockOnlyWhenItHoldsNoBlockAndShowsNoCells) {
  const std::string currency;
  const std::string format = ",0";
  const TRowCellStyle style(TCellStyle{currency, format});
  const auto roomOf = [](std::size_t count) {
    VCellBlock<VPaymentCell> room;
    room.reserve(count);
    return room;
  };

  VCellArray captioned;
  captioned.SetCell(0, std::make_unique<VTextCell>("caption"));
  VCellBlock<VPaymentCell> room = roomOf(4);
  const VPaymentCell* const place = room.data();
  EXPECT_TRUE(captioned.KeepBlockRoom(room));
  EXPECT_EQ(room.capacity(), 0u);
  const VCellBlock<VPaymentCell> taken = captioned.TakeBlockRoom<VPaymentCell>();
  EXPECT_EQ(taken.data(), place);
  EXPECT_TRUE(taken.empty());
  EXPECT_EQ(captioned.GetCell(0)->GetText(), "caption");

  VCellArray withBlock;
  VCellBlock<VPaymentCell> block;
  block.emplace_back(style, D(2008, 1, 1), D(2008, 4, 1));
  withBlock.SetBlock(1, std::move(block));
  VCellBlock<VPaymentCell> unwanted = roomOf(4);
  EXPECT_FALSE(withBlock.KeepBlockRoom(unwanted));
  EXPECT_EQ(unwanted.capacity(), 4u);
  EXPECT_EQ(withBlock.GetCell(1)->GetText(), "0");

  VCellArray showing;
  showing.Show(1, withBlock);
  EXPECT_FALSE(showing.KeepBlockRoom(unwanted));
  EXPECT_EQ(unwanted.capacity(), 4u);
  showing.TakeBlockRoom<VPaymentCell>();
  EXPECT_EQ(showing.GetCell(1), withBlock.GetCell(1));
}

}  // namespace
}  // namespace brantor
