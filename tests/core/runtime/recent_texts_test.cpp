#include "core/runtime/recent_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/runtime/format_settings.h"

namespace brantor {
namespace {

// Asked for a run of figures, repeats and changes mixed, the texts answer each with the display
// text of that figure, never one before it, whether they remember one figure or several.
TEST(RecentTextsTest, AnswerEachFigureWithItsOwnText) {
  const FormatSettings saved = DisplayFormatSettings();
  DisplayFormatSettings() = {};
  VRecentTexts<> amounts;
  VRecentTexts<3> rates("0.000%");
  const double figures[] = {25000, 25000, 30000, 0, -0.0, 0, 1234.5, 25000, 0.05, 25000, -0.0};
  for (const double figure : figures) {
    SCOPED_TRACE(figure);
    EXPECT_EQ(amounts.Text(figure), DisplayAmountText(figure));
    EXPECT_EQ(rates.Text(figure), DisplayNumberText("0.000%", figure));
  }
  // Two texts in one expression stay each their own (rates are shown as they are held, in
  // percent).
  EXPECT_EQ(rates.Text(1) + "/" + rates.Text(2) + "/" + rates.Text(3) + "/" + rates.Text(4),
            "1.000%/2.000%/3.000%/4.000%");
  DisplayFormatSettings() = saved;
}

}  // namespace
}  // namespace brantor
