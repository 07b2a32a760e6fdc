// Totals no amount can hold are said to be too large under the Units grid, not printed.
#include <gtest/gtest.h>

#include "support/won_tower.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_view.h"
#include "views/unit_source.h"

namespace brantor {
namespace {

// Eleven units at ₩90,000,000,000,000 a year each: rents and rental values both sum to
// ₩990,000,000,000,000, beyond the 922,337,203,685,477 money holds. The rents are summed as
// money, the rental values as numbers; neither total is a figure. At ₩80,000,000,000,000 each
// the sums of ₩880,000,000,000,000 fit and show.
TEST(UnitTotalsTooLarge, TheFooterSaysSoForRentAndERV) {
  const struct {
    double rent;
    const char* total;
  } cases[] = {{9e13, "Too large"},
               {8e13,
                "\xE2\x82\xA9"
                "880,000,000,000,000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    testing::WonTower tower;
    tower.LetElevenUnitsAt(c.rent);
    TdsUnit source;
    source.SetProperty(&tower.Property);
    TGridView view;
    view.SetSource(&source);
    const TGridFooter& footer = *view.findChild<TGridFooter*>();
    EXPECT_EQ(footer.Text(TdsUnit::kCurrentRent).toStdString(), c.total);
    EXPECT_EQ(footer.Text(TdsUnit::kERV).toStdString(), c.total);
  }
}

}  // namespace
}  // namespace brantor
