/*
 * Drives a search bar over a four-row table and checks where each search leaves the view's current
 * row. Both directions continue from that row, so the steps below depend on one another.
 */
#include "ui/grid/grid_search_bar.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace brantor {
namespace {

// Rows of code and description; the search goes round the end in either direction.
TEST(GridSearchBar, FindsTheNextAndPreviousRowHoldingTheTextIgnoringCase) {
  QStandardItemModel model;
  for (const auto& [code, description] :
       {std::pair{"GBP", "Pound Sterling"}, std::pair{"USD", "US Dollar"},
        std::pair{"AUD", "Australian Dollar"}, std::pair{"EUR", "Euro"}})
    model.appendRow({new QStandardItem(code), new QStandardItem(description)});
  QTableView view;
  view.setModel(&model);
  TGridSearchBar bar(view);
  bar.Text().setText("dollar");
  struct Step {
    bool next;
    int row;
  };
  // From row 1, FindPrevious passes rows 0 and 3 and wraps to row 2, the other match.
  for (const Step& step :
       {Step{true, 1}, Step{true, 2}, Step{true, 1}, Step{false, 2}, Step{false, 1}}) {
    EXPECT_TRUE(step.next ? bar.FindNext() : bar.FindPrevious());
    EXPECT_EQ(view.currentIndex().row(), step.row);
  }
  bar.Text().setText("yen");
  // A failed search must leave the current row on the last match.
  EXPECT_FALSE(bar.FindNext());
  EXPECT_EQ(view.currentIndex().row(), 1);
  bar.Text().setText("  ");
  EXPECT_FALSE(bar.FindPrevious());
}

}  // namespace
}  // namespace brantor
