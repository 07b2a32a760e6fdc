/*
 * Exercises the cost grid from its data source up to its menu actions, with one property selected
 * in a model. Cell values are read and written through the view's Source, while edits and
 * deletions go through Actions to a scripted controller and scripted message boxes, so no dialog
 * waits for a user. Some tests also save pictures of the window.
 */
#include "views/cost_view.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <memory>

#include "core/model/container/model.h"
#include "core/model/costs/cost_list.h"
#include "support/hover_tip.h"
#include "support/let_unit_model.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_values.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "views/cost_source.h"
#include "views/views_controller.h"

namespace brantor {
namespace {

// A property in pounds of two units, one named, one known only by its reference, with one
// cost of 5 on the basis of a plain amount.
class CostView : public ::testing::Test {
 protected:
  // The currency is made known before any amount is shown in it. The view is built before the
  // property is selected, so it has to pick up the property from the model's change of selection.
  CostView() {
    testing::KnowPounds();
    property.CurrencyCode = "GBP";
    for (const char* ref : {"U1", "U2"}) {
      std::unique_ptr<VUnit> unit = property.Units.NewUnit();
      unit->Ref = ref;
      property.Units.Add(unit.release());
    }
    property.Units.GetItem(0)->Name = "Shop";
    std::unique_ptr<VCost> cost = property.Costs.NewCost();
    cost->Name = "Insurance";
    cost->Amount = 5;
    property.Costs.Add(cost.release());
    view = std::make_unique<TCostViewForm>(nullptr, model);
    model.SetSelectedProperty(&property);
  }

  QString Shown(int row, int column) const {
    return view->Source().data(view->Source().index(row, column), Qt::DisplayRole).toString();
  }
  void Set(int row, int column, const QVariant& value) {
    view->Source().setData(view->Source().index(row, column), value, Qt::EditRole);
  }
  // Looked up on each call, so it follows whatever cost is first in the list at that moment.
  VCost& Cost() { return *property.Costs.GetItem(0); }

  // Members are built in this order and destroyed in reverse: the system needs the model and the
  // boxes, and the view, declared last, goes before all of them.
  VModel model;
  VProperty& property = model.Portfolio.Properties.AddProperty();
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system{std::make_unique<testing::ViewsController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  testing::ViewsController& controller =
      static_cast<testing::ViewsController&>(system.Controller());
  std::unique_ptr<TCostViewForm> view;
};

// The amount reads as its basis says: a percentage, a rate per area or a sum in pounds.
TEST_F(CostView, TheAmountShowsAndEditsAsItsBasisSays) {
  struct Case {
    int basis;
    QString shown;
    TColumnKind kind;
  };
  // The pound sign and the digit are separate literals because a hex escape takes every hex digit
  // after it, and would swallow the 5. The amount stays 5 in all rows; only the basis changes,
  // giving "5" for basis 0 but "5.00" for basis 3.
  const Case cases[] = {{0,
                         "\xC2\xA3"
                         "5",
                         TColumnKind::Float},
                        {1, "5.000%", TColumnKind::Percent},
                        {2, "5.000%", TColumnKind::Percent},
                        {3,
                         "\xC2\xA3"
                         "5.00",
                         TColumnKind::Float}};
  for (const Case& c : cases) {
    Set(0, TdsCost::kBasis, c.basis);
    EXPECT_EQ(Shown(0, TdsCost::kAmount), c.shown) << c.basis;
    EXPECT_EQ(view->Source().KindOf(0, TdsCost::kAmount), c.kind) << c.basis;
  }
  // Basis 1 is set first so that the rejected 9 has a known value to leave in place.
  Set(0, TdsCost::kBasis, 1);
  EXPECT_EQ(Shown(0, TdsCost::kBasis), "% of Passing Rent");
  Set(0, TdsCost::kBasis, 9);  // not offered: kept
  EXPECT_EQ(Cost().Basis, TCostBasis::PassingRent);
  Set(0, TdsCost::kType, 1);
  EXPECT_EQ(Shown(0, TdsCost::kType), "Capital");
  view->resize(700, 200);
  view->show();
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "cost_view.png"));
  view->SetGridFont("DejaVu Sans", 12);
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "cost_view_font12.png"));
}

TEST_F(CostView, ScopeListsAllUnitsThenEachUnitByNameElseReference) {
  // Each choice pairs the text shown with the object it stands for. "All Units" comes first, and a
  // cost that applies to all units holds a null unit.
  const TNamedObjects scopes = view->Source().Choices(0, TdsCost::kScope);
  ASSERT_EQ(scopes.size(), 3U);
  EXPECT_EQ(scopes[0].first, "All Units");
  EXPECT_EQ(scopes[1].first, "Shop");
  // The second unit has no name, so its reference is shown instead.
  EXPECT_EQ(scopes[2].first, "U2");
  EXPECT_EQ(Shown(0, TdsCost::kScope), "All Units");
  Set(0, TdsCost::kScope, ObjectToVariant(scopes[2].second));
  EXPECT_EQ(Cost().GetApplyUnit(), property.Units.GetItem(1));
  EXPECT_EQ(Shown(0, TdsCost::kScope), "U2");
  // Writing a null object takes the cost from one unit back to all of them.
  Set(0, TdsCost::kScope, ObjectToVariant(nullptr));
  EXPECT_EQ(Cost().GetApplyUnit(), nullptr);
  EXPECT_EQ(Shown(0, TdsCost::kScope), "All Units");

  model.SetSelectedProperty(nullptr);
  EXPECT_EQ(view->Source().rowCount(), 0);
  // Without a property there are no units to list, which leaves a single choice.
  EXPECT_EQ(view->Source().ScopeChoices().size(), 1U);
}

// A unit of a 500-character name: the open Scope list stays within the window, the name cut at
// its end and shown whole on hover; a name that fits has no tip.
TEST_F(CostView, AScopeTooLongForTheWindowIsCutAtItsEndAndWholeOnHover) {
  // The prefix has 11 characters, and 489 more make 500.
  const QString name = "North Wing " + QString(489, QChar('m'));
  ASSERT_EQ(name.size(), 500);
  property.Units.GetItem(1)->Name = name.toStdString();
  model.SetSelectedProperty(&property);
  view->SetQuickEdit(true);
  view->resize(600, 300);
  view->show();
  TGridView& grid = view->Grid();
  grid.setFocus();
  grid.setCurrentIndex(view->Source().index(0, TdsCost::kScope));
  // F4 sent to the grid opens the editor of the current cell with its list down; sendEvent
  // delivers at once, so the editor can be fetched on the next line.
  QKeyEvent openList(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  QApplication::sendEvent(&grid, &openList);
  auto* scope = qobject_cast<QComboBox*>(grid.Delegate().OpenEditor());
  ASSERT_NE(scope, nullptr);
  // The list of a combo box opens in a window of its own, so its width is measured there and not
  // on the editor.
  QWidget* list = scope->view()->window();
  ASSERT_TRUE(list->isVisible());
  EXPECT_LE(list->width(), view->width());
  EXPECT_EQ(scope->view()->textElideMode(), Qt::ElideRight);
  const int longRow = scope->findText(name);
  ASSERT_GE(longRow, 0);
  EXPECT_EQ(testing::TipOver(*scope->view(), scope->model()->index(longRow, 0)), name);
  EXPECT_EQ(testing::TipOver(*scope->view(), scope->model()->index(0, 0)), "");
  EXPECT_TRUE(testing::SaveWindowPicture(*list, "cost_view_long_scope.png"));
  scope->hidePopup();
}

TEST_F(CostView, AddEditAndDeleteAskAndMarkTheModelChanged) {
  // A cost keeps a name of its own.
  auto name = [](const char* text) {
    // The inner lambda keeps only the pointer, which is fine for the string literals passed here
    // but would dangle for a temporary string.
    return [text](VObject& cost) { static_cast<VCost&>(cost).Name = text; };
  };
  // One step is used up by each EditCost call. The empty one stands for a cancelled editor, so the
  // first Add leaves a single cost; the others set the name and confirm.
  controller.steps = {{}, name("Rates"), name("Rates 2")};
  view->Actions().Add();
  EXPECT_EQ(property.Costs.GetCount(), 1);
  view->Actions().Add();
  ASSERT_EQ(property.Costs.GetCount(), 2);
  EXPECT_EQ(Shown(1, TdsCost::kName), "Rates");
  view->Actions().Edit();
  EXPECT_EQ(Shown(1, TdsCost::kName), "Rates 2");
  // The answer must be queued before Delete asks its question.
  boxes.confirmAnswers = {true};
  view->Actions().Delete();
  EXPECT_EQ(boxes.questions, std::vector<std::string>{"Delete cost?"});
  EXPECT_EQ(property.Costs.GetCount(), 1);
  // Deleting a cost never reaches the controller's calls: the three entries come from two Adds and
  // one Edit.
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"EditCost", "EditCost", "EditCost"}));
  // The confirmed add, the edit and the delete each mark the model; more marks than that are
  // allowed.
  EXPECT_GE(controller.modified, 3);
}

}  // namespace
}  // namespace brantor
