// The list cells one can type in take the keys as every other cell does: typing replaces the
// value, F4 opens the list on it, F2 amends it from its end; a value the list does not offer is
// kept as well as one it does.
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
#include "support/window_picture.h"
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

// The same cells holding values their lists do not offer; "Kiosk" only begins "Kiosk/Stall".
const ListCell kUnofferedCells[] = {
    {"Unit", "Areas", "", 2, "Kiosk corner"},
    {"Property", "Categories", "Region", 1, "Far North"},
    {"Unit", "Categories", "Use Type", 1, "Kiosk"},
};

class ListCells : public testing::EveryDialog {
 protected:
  ListCells() : ListCells(kListCells) {}
  // The model holds the values of cells.
  explicit ListCells(const ListCell (&cells)[3]) {
    auto line = std::make_unique<VArea>();
    line->Floor = "Ground";
    line->Type = TAreaType::Retail;
    line->Description = cells[0].value;
    data.Unit.Areas.Add(std::move(line));
    data.Property.Categories.SetValue("Region", cells[1].value);
    data.Unit.Categories.SetValue("Use Type", cells[2].value);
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

  // Typed over, each value gives way to the text typed, whether the list offers it or not.
  void ExpectTypingReplaces(const ListCell (&cells)[3]) {
    const char* typed[] = {"Zone C", "Midlands", "Bank"};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
      SCOPED_TRACE(cells[i].value);
      EXPECT_EQ(Run(cells[i], [&](QDialog& dialog, TGridView&) { TypeIn(dialog, typed[i]); }),
                typed[i]);
    }
  }

  // F4 and Alt+Down open each list with its choice of the value highlighted, none when it offers
  // no such choice; Enter there closes the list, and the cell keeps its value.
  void ExpectTheListKeepsTheValue(const ListCell (&cells)[3], bool offered) {
    for (const ListCell& cell : cells) {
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
          if (key == Qt::Key_F4) {
            const QString shown = QString("list_cell_%1_%2").arg(offered).arg(&cell - cells);
            EXPECT_TRUE(testing::SaveWindowPicture(dialog, shown + ".png"));
            EXPECT_TRUE(testing::SaveWindowPicture(*list->view()->window(), shown + "_list.png"));
          }
          QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
          QApplication::sendEvent(list->view(), &enter);
          QApplication::processEvents();
          EXPECT_FALSE(list->view()->isVisible());
          EXPECT_EQ(list->currentText(), cell.value);
        });
        EXPECT_EQ(highlighted, offered ? QString(cell.value) : QString());
        EXPECT_EQ(held, cell.value);
      }
    }
  }

  static QModelIndex CellOf(const TGridView& grid, const ListCell& cell) {
    const TGridDataSource& source = *grid.Source();
    for (int row = 0; row < source.ShownCount(); ++row)
      if (*cell.line == 0 || source.index(row, 0).data().toString() == cell.line)
        return source.index(row, cell.column);
    return {};
  }
};

class UnofferedListCells : public ListCells {
 protected:
  UnofferedListCells() : ListCells(kUnofferedCells) {}
};

TEST_F(ListCells, TypingReplacesTheValue) {
  ExpectTypingReplaces(kListCells);
}

TEST_F(UnofferedListCells, TypingReplacesTheValue) {
  ExpectTypingReplaces(kUnofferedCells);
}

TEST_F(ListCells, TheListOpensOnTheValueAndEnterKeepsIt) {
  ExpectTheListKeepsTheValue(kListCells, true);
}

// Opened on "Far North", the list once highlighted its first region, which Enter then put in
// its place.
TEST_F(UnofferedListCells, TheListOpensOnNoChoiceAndEnterKeepsTheValue) {
  ExpectTheListKeepsTheValue(kUnofferedCells, false);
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
