// A view's grid highlights the one record its commands act on, whatever the keys and clicks that
// reached it, so that Delete, Edit and Include never act on a record other than the one in sight.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "core/model/costs/cost_list.h"
#include "support/scripted_message_boxes.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "view_cases.h"
#include "views/views_controller.h"

namespace brantor {
namespace {

using testing::kViews;
using testing::ViewCase;


void Click(TGridView& grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint at = grid.visualRect(grid.model()->index(row, 1)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, modifiers);
    QApplication::sendEvent(grid.viewport(), &click);
  }
}

void Press(TGridView& grid, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&grid, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(&grid, &release);
}

// The rows with a highlighted cell.
std::set<int> HighlightedRows(const TGridView& grid) {
  std::set<int> rows;
  for (const QModelIndex& index : grid.selectionModel()->selectedIndexes())
    rows.insert(index.row());
  return rows;
}

// Three of everything a view lists.
class ViewSelection : public ::testing::Test {
 protected:
  ViewSelection() {
    for (const char* name : {"P2", "P3"}) model.Portfolio.Properties.AddProperty().Name = name;
    for (const char* name : {"Shop 1", "Shop 2", "Shop 3"}) {
      std::unique_ptr<VUnit> unit = property.Units.NewUnit();
      unit->Name = name;
      property.Units.Add(unit.release());
      property.Costs.Add(property.Costs.NewCost().release());
      property.CapProfiles.Add(new VCapProfile);
      property.GrowthProfiles.Add(new VRateProfile(&property.GrowthProfiles));
      property.IndexationProfiles.Add(new VRateProfile(&property.IndexationProfiles));
    }
  }

  std::unique_ptr<QWidget> Show(const ViewCase& c) {
    std::unique_ptr<QWidget> view = c.make(model);
    model.SetCurrentPortfolio(model.Portfolio);
    model.SetSelectedProperty(&property);
    view->resize(900, 300);
    view->show();
    QApplication::processEvents();
    return view;
  }

  VModel model;
  VProperty& property = model.Portfolio.Properties.AddProperty();
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::ViewsController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
};

// Shift with the arrows and Ctrl with a click, in quick edit and out of it: the row highlighted is
// the focused one alone.
TEST_F(ViewSelection, EveryGridViewHighlightsTheFocusedRecordAlone) {
  const struct {
    const char* name;
    std::function<void(TGridView&)> act;
  } kMoves[] = {
      {"Shift+Down", [](TGridView& grid) { Press(grid, Qt::Key_Down, Qt::ShiftModifier); }},
      {"Shift+Down twice",
       [](TGridView& grid) {
         Press(grid, Qt::Key_Down, Qt::ShiftModifier);
         Press(grid, Qt::Key_Down, Qt::ShiftModifier);
       }},
      {"Ctrl+click on the row clicked",
       [](TGridView& grid) { Click(grid, 0, Qt::ControlModifier); }},
      {"Ctrl+click on another row", [](TGridView& grid) { Click(grid, 2, Qt::ControlModifier); }},
      {"Shift+click", [](TGridView& grid) { Click(grid, 2, Qt::ShiftModifier); }},
      {"Ctrl+Space", [](TGridView& grid) { Press(grid, Qt::Key_Space, Qt::ControlModifier); }},
  };
  for (const ViewCase& c : kViews) {
    std::unique_ptr<QWidget> view = Show(c);
    auto* grid = view->findChild<TGridView*>();
    // The Tenure view shows cards, one highlighted at a time by their list.
    if (grid == nullptr) continue;
    for (const bool quickEdit : {false, true}) {
      grid->SetQuickEdit(quickEdit, false, {});
      for (const auto& move : kMoves) {
        SCOPED_TRACE(std::string(c.view) + (quickEdit ? ", quick edit, " : ", ") + move.name);
        Click(*grid, 0);
        move.act(*grid);
        const int focused = grid->currentIndex().row();
        EXPECT_EQ(HighlightedRows(*grid), std::set<int>{focused});
      }
      grid->SetQuickEdit(false, false, {});
    }
  }
}

// In quick edit Enter takes the next cell as Tab does in the views typed in as a sheet, the
// Units, Costs and Capitalisation Rates views; elsewhere it leaves the cell where it is.
TEST_F(ViewSelection, InQuickEditEnterTakesTheNextCellWhereTheViewIsTypedInAsASheet) {
  const std::set<std::string> movingOn = {"Units", "Costs", "Capitalisation Rates"};
  for (const ViewCase& c : kViews) {
    std::unique_ptr<QWidget> view = Show(c);
    auto* grid = view->findChild<TGridView*>();
    if (grid == nullptr) continue;
    SCOPED_TRACE(c.view);
    grid->SetQuickEdit(true, false, {});
    const QModelIndex start = grid->model()->index(0, 0);
    QModelIndex reached = start;
    if (movingOn.contains(c.view)) {
      grid->setCurrentIndex(start);
      Press(*grid, Qt::Key_Tab);
      reached = grid->currentIndex();
      ASSERT_NE(reached, start);
    }
    grid->setCurrentIndex(start);
    Press(*grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), reached);
    EXPECT_EQ(grid->Delegate().OpenEditor(), nullptr);
  }
}

// The Units view after a click on Shop 1 and Shift+Down: Shop 2 alone is highlighted, and Delete
// removes it and nothing else.
TEST_F(ViewSelection, DeleteRemovesTheUnitHighlighted) {
  std::unique_ptr<QWidget> view = Show(kViews[1]);
  TGridView& grid = *view->findChild<TGridView*>();
  Click(grid, 0);
  Press(grid, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(HighlightedRows(grid), std::set<int>{1});
  boxes.confirmAnswers = {true};
  Press(grid, Qt::Key_Delete);
  EXPECT_EQ(boxes.questions, std::vector<std::string>{"Delete unit?"});
  ASSERT_EQ(property.Units.GetCount(), 2);
  EXPECT_EQ(property.Units.GetItem(0)->Name, "Shop 1");
  EXPECT_EQ(property.Units.GetItem(1)->Name, "Shop 3");
}

}  // namespace
}  // namespace brantor
