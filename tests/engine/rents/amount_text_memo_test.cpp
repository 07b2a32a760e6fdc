#include "engine/rents/amount_text_memo.h"

#include <gtest/gtest.h>

#include <string>

#include "../dcf/dcf_test_support.h"

namespace brantor {
namespace {

// A memo asked for a run of amounts, repeats and changes mixed, answers each as the display
// text of that amount, never the one before.
TEST(AmountTextMemoTest, AnswersEachAmountWithItsOwnText) {
  dcf_testing::DisplaySettingsGuard display;
  VAmountTextMemo memo;
  const double amounts[] = {25000, 25000, 30000, 0, -0.0, 0, 1234.5, 25000, 25000};
  for (const double amount : amounts) {
    SCOPED_TRACE(amount);
    EXPECT_EQ(memo.Text(amount), DisplayAmountText(amount));
  }
}

}  // namespace
}  // namespace brantor
