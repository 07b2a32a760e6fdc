// The grids of the dialogs edited in place take the keys as a sheet does: a move opens no editor,
// typing, F2 or the mouse opens one, and Escape in it keeps the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <memory>
#include <set>
#include <string>

#include "core/model/areas/area_schedule.h"
#include "dialogs/every_dialog.h"
#include "support/sheet_keys.h"
#include "ui/grid/grid_data_source.h"

namespace brantor {
namespace {

// The first record cell of the grid typed into a line: a text, one with suggestions, a number or
// a date.
QModelIndex FirstLineCell(const TGridView& grid) {
  const TGridDataSource& source = *grid.Source();
  for (int row = 0; row < source.ShownCount(); ++row) {
    for (int column = 0; column < source.ColumnCount(); ++column) {
      const TColumnKind kind = source.KindOf(source.RecordAt(row), column);
      const bool line = kind == TColumnKind::Text || kind == TColumnKind::Suggested ||
                        kind == TColumnKind::Money ||
                        kind == TColumnKind::Float || kind == TColumnKind::Percent ||
                        kind == TColumnKind::Integer || kind == TColumnKind::Date;
      const QModelIndex cell = source.index(row, column);
      if (line && !grid.isColumnHidden(column) && (source.flags(cell) & Qt::ItemIsEditable))
        return cell;
    }
  }
  return {};
}

class DialogGridKeys : public testing::EveryDialog {
 protected:
  DialogGridKeys() {
    auto line = std::make_unique<VArea>();
    line->Floor = "Ground";
    line->Area = 620;
    data.Unit.Areas.Add(std::move(line));
    data.Property.Purchase.Costs.PurchasersCosts.Add({"Stamp Duty", TAmountType::Percentage, 4, 0});
    // A profile the user keeps, typed into.
    data.Unit.RentalProfile.Auto = false;
    data.Unit.RentalProfile.AddRow(TRentEvent::Review, TRentBasis::ERV, testing::Day(1, 1, 2010),
                                   Money::FromDouble(120000));
  }
};

TEST_F(DialogGridKeys, EveryGridEditedInPlaceMovesByKeysAndEditsByTyping) {
  const struct {
    const char* dialog;
    const char* grid;
    const char* page;  // the page the grid is on, "" for the first
  } grids[] = {{"Unit", "tvAreas", "Areas"},
               {"Investment costs", "tvCosts", ""},
               {"Rental profile", "tvProfile", ""},
               {"Property", "tvCategories", "Categories"}};
  std::set<std::string> checked;
  for (const testing::DialogCase& c : Cases()) {
    for (const auto& g : grids) {
      if (std::string(c.dialog) != g.dialog) continue;
      SCOPED_TRACE(g.dialog);
      // Hidden before it goes, as exec() leaves it, when a check fails.
      const std::unique_ptr<QDialog, void (*)(QDialog*)> dialog(c.make().release(),
                                                                 [](QDialog* shown) {
                                                                   shown->hide();
                                                                   delete shown;
                                                                 });
      dialog->show();
      if (auto* pages = dialog->findChild<QTabWidget*>(); pages != nullptr && *g.page != 0) {
        for (int page = 0; page < pages->count(); ++page)
          if (pages->tabText(page) == g.page) pages->setCurrentIndex(page);
      }
      QApplication::processEvents();
      auto* grid = dialog->findChild<TGridView*>(g.grid);
      ASSERT_NE(grid, nullptr);
      const QModelIndex cell = FirstLineCell(*grid);
      ASSERT_TRUE(cell.isValid());
      testing::ExpectSheetKeys(*dialog, *grid, cell, true);
      checked.insert(g.dialog);
    }
  }
  EXPECT_EQ(checked.size(), std::size(grids));
}

}  // namespace
}  // namespace brantor
