// The list cells one can type in take the keys as every other cell does: typing replaces the
// value, F4 opens the list on it, F2 amends it from its end.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <string>

#include "core/model/areas/area_schedule.h"
#include "dialogs/every_dialog.h"
#include "support/sheet_keys.h"
#include "ui/grid/grid_data_source.h"

namespace brantor {
namespace {

using testing::PressIn;
using testing::TypeIn;

// A list cell: the dialog and page its grid is on, the line by the text of its first cell (""
// for the first line), the column of the value and the value the line holds.
struct ListCell {
  const char* dialog;
  const char* page;
  const char* line;
  int column;
  const char* value;
};

// Each value is a later entry of its list than the first, which a list opened elsewhere than on
// the value would take.
const ListCell kListCells[] = {
    {"Unit", "Areas", "", 2, "Zone B"},
    {"Property", "Categories", "Region", 1, "Eastern"},
    {"Unit", "Categories", "Use Type", 1, "Office"},
};

class ListCells : public testing::EveryDialog {
 protected:
  ListCells() {
    auto line = std::make_unique<VArea>();
    line->Floor = "Ground";
    line->Type = TAreaType::Retail;
    line->Description = "Zone B";
    data.Unit.Areas.Add(std::move(line));
    data.Property.Categories.SetValue("Region", "Eastern");
    data.Unit.Categories.SetValue("Use Type", "Office");
  }

  // Opens the cell's dialog on its page with the cell current in the grid, and runs keys there;
  // gives what the cell holds once its editor is posted.
  QString Run(const ListCell& cell, const std::function<void(QDialog&, TGridView&)>& keys) {
    for (const testing::DialogCase& c : Cases()) {
      if (std::string(c.dialog) != cell.dialog) continue;
      const std::unique_ptr<QDialog> dialog = c.make();
      dialog->show();
      auto* pages = dialog->findChild<QTabWidget*>();
      for (int page = 0; page < pages->count(); ++page)
        if (pages->tabText(page) == cell.page) pages->setCurrentIndex(page);
      QApplication::processEvents();
      TGridView* grid = nullptr;
      for (auto* shown : dialog->findChildren<TGridView*>())
        if (shown->isVisible()) grid = shown;
      EXPECT_NE(grid, nullptr);
      if (grid == nullptr) return {};
      const QModelIndex at = CellOf(*grid, cell);
      EXPECT_EQ(at.data(Qt::EditRole).toString(), cell.value);
      grid->setFocus();
      grid->setCurrentIndex(at);
      keys(*dialog, *grid);
      grid->PostEdit();
      const QString held = at.data(Qt::EditRole).toString();
      dialog->hide();
      return held;
    }
    ADD_FAILURE() << "no dialog " << cell.dialog;
    return {};
  }

  static QModelIndex CellOf(const TGridView& grid, const ListCell& cell) {
    const TGridDataSource& source = *grid.Source();
    for (int row = 0; row < source.ShownCount(); ++row)
      if (*cell.line == 0 || source.index(row, 0).data().toString() == cell.line)
        return source.index(row, cell.column);
    return {};
  }
};

// Typed over, the value gives way to the text typed, whether the list offers it or not.
TEST_F(ListCells, TypingReplacesTheValue) {
  const char* typed[] = {"Zone C", "Midlands", "Bank"};
  for (std::size_t i = 0; i < std::size(kListCells); ++i) {
    SCOPED_TRACE(kListCells[i].value);
    EXPECT_EQ(Run(kListCells[i], [&](QDialog& dialog, TGridView&) { TypeIn(dialog, typed[i]); }),
              typed[i]);
  }
}

// F4 and Alt+Down open the list on the value, so Enter there keeps it.
TEST_F(ListCells, TheListOpensOnTheValueAndEnterKeepsIt) {
  for (const ListCell& cell : kListCells) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F4, Qt::NoModifier}, std::pair{Qt::Key_Down, Qt::AltModifier}}) {
      SCOPED_TRACE(cell.value);
      QString highlighted;
      const QString held = Run(cell, [&](QDialog& dialog, TGridView& grid) {
        PressIn(dialog, key, modifiers);
        auto* list = qobject_cast<QComboBox*>(grid.Delegate().OpenEditor());
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->view()->isVisible());
        highlighted = list->view()->currentIndex().data().toString();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(list->view(), &enter);
        QApplication::processEvents();
      });
      EXPECT_EQ(highlighted, cell.value);
      EXPECT_EQ(held, cell.value);
    }
  }
}

// F2 puts the caret at the end of the value with nothing selected: a character typed is added.
TEST_F(ListCells, F2AmendsTheValueFromItsEnd) {
  for (const ListCell& cell : kListCells) {
    SCOPED_TRACE(cell.value);
    const QString held = Run(cell, [&](QDialog& dialog, TGridView& grid) {
      PressIn(dialog, Qt::Key_F2);
      QLineEdit* line = EditorLine(grid.Delegate().OpenEditor());
      ASSERT_NE(line, nullptr);
      EXPECT_FALSE(line->hasSelectedText());
      EXPECT_EQ(line->cursorPosition(), line->text().size());
      TypeIn(dialog, " 2");
    });
    EXPECT_EQ(held, QString(cell.value) + " 2");
  }
}

}  // namespace
}  // namespace brantor
