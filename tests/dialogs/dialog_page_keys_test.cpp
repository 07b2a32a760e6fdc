// Ctrl+Tab and Ctrl+PageDown turn a dialog's pages forward, Ctrl+Shift+Tab and Ctrl+PageUp back,
// wherever the focus is: a grid's cell, its open editor or the editor's open list take none of
// them, and no value changes on the way.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogs/every_dialog.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

constexpr Qt::KeyboardModifiers kControl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kControlShift = Qt::ControlModifier | Qt::ShiftModifier;

// A key that turns forward and the key that turns back again.
struct PageKeys {
  const char* name;
  int forward;
  Qt::KeyboardModifiers forwardModifiers;
  int back;
  Qt::KeyboardModifiers backModifiers;
};

const PageKeys kPageKeys[] = {
    {"Ctrl+Tab", Qt::Key_Tab, kControl, Qt::Key_Backtab, kControlShift},
    {"Ctrl+PageDown", Qt::Key_PageDown, kControl, Qt::Key_PageUp, kControl},
};

// Where a key goes: to the open list, else to the widget with the dialog's focus.
QWidget* KeyTarget(QDialog& dialog) {
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
  return dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
}

void Press(QDialog& dialog, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(KeyTarget(dialog), &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(KeyTarget(dialog), &release);
  QApplication::processEvents();
}

// The pages of more than one a widget stands in, innermost first, or null.
QTabWidget* PagesOf(QWidget& widget, QWidget** page) {
  for (QWidget* at = &widget; at->parentWidget() != nullptr; at = at->parentWidget()) {
    auto* pages = qobject_cast<QTabWidget*>(at->parentWidget()->parentWidget());
    if (pages != nullptr && pages->indexOf(at) >= 0 && pages->count() > 1) {
      *page = at;
      return pages;
    }
  }
  return nullptr;
}

// The page after from that can be turned to.
int NextPage(const QTabWidget& pages, int from) {
  for (int page = (from + 1) % pages.count(); page != from; page = (page + 1) % pages.count()) {
    if (pages.isTabEnabled(page) && pages.isTabVisible(page)) return page;
  }
  return from;
}

// Every value of every grid in the dialog, as its cell shows it.
std::vector<std::string> GridValues(const QDialog& dialog) {
  std::vector<std::string> values;
  for (const QTableView* grid : dialog.findChildren<QTableView*>()) {
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
      for (int column = 0; column < model->columnCount(); ++column) {
        const QString shown = model->index(row, column).data().toString();
        values.push_back(QString("%1 %2,%3: %4")
                             .arg(grid->objectName())
                             .arg(row)
                             .arg(column)
                             .arg(shown)
                             .toStdString());
      }
    }
  }
  return values;
}

// The first cell of a record that opens an editor. The new-item row is passed over: an editor
// left there makes a record, however it is left.
QModelIndex EditableCell(const QTableView& grid) {
  const QAbstractItemModel& model = *grid.model();
  const auto* kit = qobject_cast<const TGridView*>(&grid);
  const int records =
      kit != nullptr && kit->Source() != nullptr ? kit->Source()->ShownCount() : model.rowCount();
  for (int row = 0; row < records; ++row) {
    for (int column = 0; column < model.columnCount(); ++column) {
      const QModelIndex cell = model.index(row, column);
      if (!grid.isColumnHidden(column) && (model.flags(cell) & Qt::ItemIsEditable) != 0)
        return cell;
    }
  }
  return {};
}

// The editor open in the grid, given the focus, or null.
QWidget* OpenEditor(QTableView& grid, const QModelIndex& cell) {
  grid.setFocus();
  grid.setCurrentIndex(cell);
  if (grid.indexWidget(cell) == nullptr) grid.edit(cell);
  QWidget* editor = grid.indexWidget(cell);
  if (editor != nullptr) editor->setFocus();
  QApplication::processEvents();
  return editor;
}

struct HideFirst {
  void operator()(QDialog* dialog) const {
    dialog->hide();
    delete dialog;
  }
};
using ShownDialog = std::unique_ptr<QDialog, HideFirst>;

class DialogPageKeys : public testing::EveryDialog {
 protected:
  DialogPageKeys() {
    source.AddFile("east.pie", "");
    data.Unit.Categories.SetValue("Tenant Covenant", "Secondary");
  }

  ShownDialog Open(const testing::DialogCase& c) {
    ShownDialog dialog(c.make().release());
    dialog->show();
    dialog->activateWindow();
    QApplication::processEvents();
    return dialog;
  }

  // Turns forward from where setUp leaves the focus and back again, by each pair of keys.
  static void TurnAndBack(QDialog& dialog, QTabWidget& pages, int page,
                          const std::function<void()>& setUp) {
    for (const PageKeys& keys : kPageKeys) {
      SCOPED_TRACE(keys.name);
      pages.setCurrentIndex(page);
      setUp();
      Press(dialog, keys.forward, keys.forwardModifiers);
      EXPECT_EQ(pages.currentIndex(), NextPage(pages, page));
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      Press(dialog, keys.back, keys.backModifiers);
      EXPECT_EQ(pages.currentIndex(), page);
    }
  }
};

// The dialogs with a grid on one of their pages.
const std::set<std::string> kPagesWithGrids = {"Unit", "Property", "Portfolio", "Data source",
                                               "Test data"};

TEST_F(DialogPageKeys, PageKeysTurnThePagesFromAGridItsEditorAndItsListLeavingEveryValue) {
  std::set<std::string> withGrids;
  int listsOpened = 0;
  for (const testing::DialogCase& c : Cases()) {
    ShownDialog dialog = Open(c);
    const std::vector<std::string> before = GridValues(*dialog);
    for (QTableView* grid : dialog->findChildren<QTableView*>()) {
      QWidget* page = nullptr;
      QTabWidget* pages = PagesOf(*grid, &page);
      if (pages == nullptr) continue;
      withGrids.insert(c.dialog);
      const int index = pages->indexOf(page);
      SCOPED_TRACE(std::string(c.dialog) + ", page " + pages->tabText(index).toStdString());
      {
        SCOPED_TRACE("from a cell");
        TurnAndBack(*dialog, *pages, index, [grid] { grid->setFocus(); });
      }
      const QModelIndex cell = EditableCell(*grid);
      if (!cell.isValid()) continue;
      {
        SCOPED_TRACE("from its editor");
        TurnAndBack(*dialog, *pages, index, [&] { ASSERT_NE(OpenEditor(*grid, cell), nullptr); });
      }
      if (qobject_cast<QComboBox*>(OpenEditor(*grid, cell)) == nullptr) continue;
      SCOPED_TRACE("from its open list");
      ++listsOpened;
      TurnAndBack(*dialog, *pages, index, [&] {
        auto* list = qobject_cast<QComboBox*>(OpenEditor(*grid, cell));
        ASSERT_NE(list, nullptr);
        list->showPopup();
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
      });
    }
    EXPECT_EQ(GridValues(*dialog), before) << c.dialog;
  }
  EXPECT_EQ(withGrids, kPagesWithGrids);
  EXPECT_GT(listsOpened, 0);
}

// Keyboard alone: Ctrl+Tab reaches Categories, where the grid takes the focus; from the grid and
// from a value's open list the keys go on turning the pages, and OK keeps the values as they were.
TEST_F(DialogPageKeys, TheUnitDialogsCategoriesKeepTheirValuesAsThePagesTurn) {
  ShownDialog dialog = Open(Cases().front());
  auto* pages = dialog->findChild<QTabWidget*>("Pages");
  auto* grid = dialog->findChild<TGridView*>("tvCategories");
  ASSERT_EQ(pages->currentIndex(), 0);
  Press(*dialog, Qt::Key_Tab, kControl);
  ASSERT_EQ(pages->tabText(pages->currentIndex()), "Categories");
  EXPECT_TRUE(grid->hasFocus());
  Press(*dialog, Qt::Key_Tab, kControl);
  EXPECT_EQ(pages->tabText(pages->currentIndex()), "Interest");
  Press(*dialog, Qt::Key_Backtab, kControlShift);
  EXPECT_EQ(pages->tabText(pages->currentIndex()), "Categories");
  const int covenant = [&] {
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      if (grid->model()->index(row, 0).data().toString() == "Tenant Covenant") return row;
    }
    return -1;
  }();
  ASSERT_GE(covenant, 0);
  auto* list = qobject_cast<QComboBox*>(OpenEditor(*grid, grid->model()->index(covenant, 1)));
  ASSERT_NE(list, nullptr);
  Press(*dialog, Qt::Key_PageDown, kControl);
  EXPECT_EQ(pages->tabText(pages->currentIndex()), "Interest");
  Press(*dialog, Qt::Key_PageUp, kControl);
  list = qobject_cast<QComboBox*>(OpenEditor(*grid, grid->model()->index(covenant, 1)));
  ASSERT_NE(list, nullptr);
  list->showPopup();
  Press(*dialog, Qt::Key_PageDown, kControl);
  EXPECT_EQ(pages->tabText(pages->currentIndex()), "Interest");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  for (int page = pages->currentIndex(); page + 1 < pages->count(); ++page)
    Press(*dialog, Qt::Key_Tab, kControl);
  EXPECT_EQ(pages->tabText(pages->currentIndex()), "Notes");
  Press(*dialog, Qt::Key_Tab, kControl);
  EXPECT_EQ(pages->tabText(pages->currentIndex()), "Details");
  dialog->findChild<QPushButton*>("OK")->click();
  ASSERT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(unitCopy->Categories.GetValue("Tenant Covenant"), "Secondary");
}

}  // namespace
}  // namespace brantor
