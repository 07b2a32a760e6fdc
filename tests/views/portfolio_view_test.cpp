/*
 * Tests the portfolio grid on top of a model whose controller only records what it is asked to do.
 * Input enters as mouse and key events, menu actions or writes to the Source; results are read
 * from the model's selection, the displayed cells and the controller's record. Changes made
 * directly in the model show after RefreshView or a change of current portfolio. The view finds
 * its controller through the system, so the system must exist before the view is used.
 */
#include "views/portfolio_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "engine/valuation/valuation.h"
#include "support/recording_controller.h"
#include "support/window_picture.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "views/property_source.h"
#include "views/view_observer.h"

namespace brantor {
namespace {

// Copies the names in list order, so one comparison checks both which properties remain and their
// order.
std::vector<std::string> Names(const VPropertyList& properties) {
  std::vector<std::string> names;
  for (const VProperty* property : properties.Items()) names.push_back(property->Name);
  return names;
}

// A master portfolio of P1, P2 and P3 shown in the view, as the controller creates it.
class PortfolioView : public ::testing::Test {
 protected:
  // The portfolio is made current after the view exists, so the view fills itself from the model's
  // notice. It is shown because Click needs rows that have been laid out.
  PortfolioView() {
    for (const char* name : {"P1", "P2", "P3"})
      model.Portfolio.Properties.AddProperty().Name = name;
    view = std::make_unique<TPortfolioViewForm>(nullptr, model);
    model.SetCurrentPortfolio(model.Portfolio);
    view->resize(800, 300);
    view->show();
  }

  QString Shown(int row, int column) const {
    return view->Source().data(view->Source().index(row, column), Qt::DisplayRole).toString();
  }
  // Sends press and release straight to the viewport, which is where an item view receives its
  // mouse events. The cell must be visible, since visualRect gives no usable point for one that is
  // not.
  void Click(int row, int column) {
    QWidget* viewport = view->Grid().viewport();
    const QPoint at = view->Grid().visualRect(view->Source().index(row, column)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QApplication::sendEvent(viewport, &event);
    }
  }
  void PressDelete() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&view->Grid(), &event);
  }
  // The index is a position, not an identity: after a removal the same index names the property
  // that followed.
  VProperty& Property(int index) { return *model.Portfolio.Properties.GetItem(index); }

  VModel model;
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model)};
  // The view reaches it through the system.
  testing::RecordingController& controller =
      static_cast<testing::RecordingController&>(system.Controller());
  // Declared last so that it is destroyed first, while the model and the system it uses still
  // exist.
  std::unique_ptr<TPortfolioViewForm> view;
};

TEST_F(PortfolioView, ClickingARowSelectsItsPropertyWithOneNotification) {
  int notifications = 0;
  // Counts only notices about the selected property, so other changes do not disturb the number.
  TViewObserver counter(model, TViewObserver::TKind::Property, [&] { ++notifications; });
  Click(1, TdsProperty::kName);
  ASSERT_NE(model.GetSelectedProperty(), nullptr);
  EXPECT_EQ(model.GetSelectedProperty()->Name, "P2");
  EXPECT_EQ(notifications, 1);
  Click(1, TdsProperty::kRef);  // the same record: no new selection
  EXPECT_EQ(notifications, 1);
}

TEST_F(PortfolioView, AVirtualPortfolioTakesNoNewProperties) {
  auto* selection = new VVirtualPortfolio(model.Portfolio.Properties);
  model.VirtualPortfolios.Add(selection);
  selection->Refresh();
  model.SetCurrentPortfolio(*selection);
  // Quick edit normally adds a row for a new item, as the count of 4 for the three master
  // properties shows further down; the virtual portfolio must stay at 3.
  view->SetQuickEdit(true);

  EXPECT_FALSE(view->findChild<QPushButton*>("btnAdd")->isEnabled());
  EXPECT_EQ(view->findChild<QLabel*>("lblAdd")->text(),
            "Cannot add properties to a Virtual Portfolio");
  std::vector<QString> disabled;
  for (QAction* action : view->PopupMenu().actions())
    if (!action->isEnabled()) disabled.push_back(action->text());
  EXPECT_EQ(disabled, (std::vector<QString>{"&Add", "&Delete"}));
  EXPECT_EQ(view->Source().rowCount(), 3);  // no new-item row
  // A cell is made current first, so that the Delete key has a record it could act on and its
  // being ignored means something.
  view->Grid().setFocus();
  view->Grid().setCurrentIndex(view->Source().index(0, TdsProperty::kCurrency));
  PressDelete();
  EXPECT_TRUE(controller.calls.empty());

  model.SetCurrentPortfolio(model.Portfolio);
  EXPECT_TRUE(view->findChild<QPushButton*>("btnAdd")->isEnabled());
  EXPECT_EQ(view->Source().rowCount(), 4);
  PressDelete();
  EXPECT_TRUE(controller.calls.empty());  // nothing focused after the portfolio changed
  // With a record focused again the same key does reach the controller, which shows that the
  // earlier silence was not a dead key.
  view->Grid().FocusRecord(0);
  PressDelete();
  EXPECT_EQ(controller.calls, std::vector<std::string>{"DeleteProperty"});
}

// Amounts take the property's currency format on ",0"; yields three decimals and the sign.
TEST_F(PortfolioView, ShowsValuesAndYieldsAndLockedValuationsInBlue) {
  VValuation& valuation = GetValuation(Property(0));
  // The values are chosen to show rounding to whole pounds: 1234567.5 goes up to 1,234,568 and
  // 999.4 goes down to 999.
  valuation.Gross = 1234567.5;
  valuation.NetSay = 999.4;
  valuation.InitialYield = 6.5;
  valuation.Locked = true;
  // The valuation was changed behind the view's back, so the view has to be told to read it again.
  view->RefreshView();
  EXPECT_EQ(Shown(0, TdsProperty::kGross),
            "\xC2\xA3"
            "1,234,568");
  EXPECT_EQ(Shown(0, TdsProperty::kNetSay),
            "\xC2\xA3"
            "999");
  EXPECT_EQ(Shown(0, TdsProperty::kInitialYield), "6.500%");
  EXPECT_EQ(Shown(1, TdsProperty::kGross),
            "\xC2\xA3"
            "0");
  view->resize(900, 260);
  view->show();
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "portfolio_view.png"));
  view->SetGridFont("DejaVu Sans", 12);
  EXPECT_TRUE(testing::SaveWindowPicture(*view, "portfolio_view_font12.png"));
  for (int column : {TdsProperty::kName, TdsProperty::kEqYield}) {
    EXPECT_EQ(view->Source().data(view->Source().index(0, column), Qt::ForegroundRole),
              QVariant(QBrush(Qt::blue)));
    // An unlocked row returns no colour at all, leaving the grid to draw its default.
    EXPECT_FALSE(
        view->Source().data(view->Source().index(1, column), Qt::ForegroundRole).isValid());
  }
}

TEST_F(PortfolioView, RefreshKeepsTheFocusedRowOrGoesToTheFirst) {
  view->Grid().FocusRecord(1);
  // Extract takes the property out of the list without freeing it, so the test deletes it; Delete
  // further down does both.
  delete model.Portfolio.Properties.Extract(&Property(1));
  view->RefreshView();
  // Row 1 was P2 and is now P3: the focus keeps its position, and the selection moves to the
  // property now there.
  EXPECT_EQ(view->Grid().FocusedRecord(), 1);
  EXPECT_EQ(model.GetSelectedProperty(), &Property(1));
  view->Grid().FocusRecord(1);
  model.Portfolio.Properties.Delete(1);
  view->RefreshView();
  // With P3 gone as well there is no row 1 left, so the focus falls back to the first row.
  EXPECT_EQ(view->Grid().FocusedRecord(), 0);
  EXPECT_EQ(Names(model.Portfolio.Properties), std::vector<std::string>{"P1"});
}

TEST_F(PortfolioView, EditsInTheGridAndIncludeMarkTheModelChanged) {
  view->Source().setData(view->Source().index(2, TdsProperty::kName), QString("P3a"), Qt::EditRole);
  EXPECT_EQ(Property(2).Name, "P3a");
  EXPECT_EQ(controller.modified, 1);

  view->Grid().FocusRecord(0);
  QMenu& popup = view->PopupMenu();
  // The caption of the last action is brought up to date as the menu is about to open, so the
  // signal has to be emitted before the text is read, here and again after the trigger.
  emit popup.aboutToShow();
  QAction* include = popup.actions().back();
  EXPECT_EQ(include->text(), "E&xclude");
  include->trigger();
  EXPECT_FALSE(Property(0).Include);
  EXPECT_EQ(controller.modified, 2);
  emit popup.aboutToShow();
  EXPECT_EQ(include->text(), "&Include");
}

TEST_F(PortfolioView, TheMenuAndDoubleClickGoToTheController) {
  view->Grid().FocusRecord(1);
  // Include is skipped because it changes the property itself instead of calling the controller,
  // and separators have nothing to trigger.
  for (QAction* action : view->PopupMenu().actions()) {
    if (!action->isSeparator() && action->text() != "E&xclude" && action->text() != "&Include")
      action->trigger();
  }
  emit view->Grid().doubleClicked(view->Source().index(2, TdsProperty::kName));
  // In quick edit a double-click edits the cell instead.
  view->SetQuickEdit(true);
  // This second double-click must add nothing: the four expected calls are three from the menu and
  // one from the first double-click.
  emit view->Grid().doubleClicked(view->Source().index(2, TdsProperty::kName));
  EXPECT_EQ(controller.calls, (std::vector<std::string>{"AddProperty", "EditProperty 0",
                                                        "DeleteProperty", "EditProperty 0"}));
}

// The view registers its observer and removes it when it goes, so the model never calls a
// view that is gone.
TEST_F(PortfolioView, AViewGoneBeforeTheModelIsNeverCalled) {
  int notices = 0;
  TViewObserver other(model, TViewObserver::TKind::Portfolio, [&] { ++notices; });
  view.reset();
  // The notice goes out to the observer still there, and (the sanitizer would say otherwise)
  // to none that is gone.
  model.SetCurrentPortfolio(model.Portfolio);
  // The master portfolio was already current, yet setting it again still sends one notice.
  EXPECT_EQ(notices, 1);
  // Comes after the count is checked, so any notice sent by clearing cannot affect it.
  model.Clear();
}

}  // namespace
}  // namespace brantor
