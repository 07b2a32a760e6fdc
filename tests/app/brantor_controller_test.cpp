#include "app/brantor_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_data.h"
#include "app/model_data.h"
#include "app/scripted_property_editor.h"
#include "app/scripted_shell.h"
#include "app/shell_model.h"
#include "core/currencies/currency_code.h"
#include "core/model/container/data.h"
#include "core/model/units/unit.h"
#include "core/options/options.h"
#include "support/let_unit_model.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "ui/system/controller_host.h"
#include "ui/system/view_form.h"
#include "views/home_view.h"
#include "views/portfolio_view.h"
#include "views/unit_source.h"
#include "views/unit_view.h"

namespace brantor {
namespace {

// Plays the main window: it keeps the title, the views shown in order and the number of fills.
// Lower views become children of a real widget, so they can be shown and painted.
class FakeHost : public TControllerHost {
 public:
  QWidget& TopPanel() override { return top; }
  void AddLowerView(TViewForm& view) override { view.setParent(&lower); }
  void ShowLowerView(TViewForm& view) override { shown.push_back(&view); }
  void SetTitle(const QString& text) override { title = text; }
  void FillVirtualPortfolios() override { ++fills; }

  QWidget top;
  QWidget lower;
  std::vector<TViewForm*> shown;
  QString title;
  int fills = 0;
};

// Names in list order, so a comparison checks both which properties are there and their sequence.
std::vector<std::string> Names(const VPropertyList& properties) {
  std::vector<std::string> names;
  for (const VProperty* property : properties.Items()) names.push_back(property->Name);
  return names;
}

// A model of P0, P1 and P2 under a controller whose views are created.
class Controller : public ::testing::Test {
 protected:
  Controller() {
    // The properties are added before the views are created, and none is selected: a test that
    // needs a selection makes its own.
    for (const char* name : {"P0", "P1", "P2"})
      data.Model.Portfolio.Properties.AddProperty().Name = name;
    controller.CreateViews(host);
  }
  VProperty* Property(int index) { return data.Model.Portfolio.Properties.GetItem(index); }
  std::string Selected() {
    VProperty* property = controller.GetProperty();
    return property == nullptr ? "(none)" : property->Name;
  }

  // Comes first because the four references below point into it.
  testing::ShellModel shellModel;
  testing::TempFolder& folder = shellModel.folder;
  testing::ScriptedShell& shell = shellModel.shell;
  VData& data = shellModel.data;
  TModelData& modelData = shellModel.modelData;
  FakeHost host;
  testing::ScriptedPropertyEditor editor;
  // The system the Portfolio view asks for the controller.
  TBrantorSystem system{std::make_unique<TBrantorController>(modelData, shell, &editor)};
  // Refers to the controller that system owns, so it must stay declared after system.
  TBrantorController& controller = static_cast<TBrantorController&>(system.Controller());
};

// A lower-panel view that records what the controller asks of it.
class RecordingView : public TViewForm {
 public:
  // The log is shared between views, so it shows the order of calls across them and not just
  // within one.
  explicit RecordingView(std::vector<std::string>& log, std::string name)
      : log_(log), name_(std::move(name)) {}
  void RefreshView() override { log_.push_back(name_ + " refresh"); }
  void LeaveView() override { log_.push_back(name_ + " leave"); }
  // Turning quick edit off is how the controller commits a view, so only that call is logged.
  void SetQuickEdit(bool on) override {
    if (!on) log_.push_back(name_ + " commit");
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST_F(Controller, ShowingAViewCommitsLeavesTheOldOneAndRefreshesTheNew) {
  std::vector<std::string> log;
  RecordingView units(log, "units");
  RecordingView costs(log, "costs");
  controller.RegisterView(units);
  controller.RegisterView(costs);
  controller.ShowView(units);
  controller.ShowView(costs);
  // The first ShowView commits both registered views and refreshes units; nothing is left, as no
  // view was current. The second commits both again, then leaves units before refreshing costs.
  EXPECT_EQ(log, (std::vector<std::string>{"units commit", "costs commit", "units refresh",
                                           "units commit", "costs commit", "units leave",
                                           "costs refresh"}));
  EXPECT_EQ(host.shown, (std::vector<TViewForm*>{&units, &costs}));
  EXPECT_EQ(controller.CurrentView(), &costs);
}

TEST_F(Controller, AnEmptyPortfolioOffersAPropertyInsteadOfAView) {
  std::vector<std::string> log;
  RecordingView units(log, "units");
  controller.RegisterView(units);
  data.Model.Portfolio.Properties.Clear();
  // The first ShowView is answered No and adds nothing. The second is answered Yes, and the dialog
  // names the new property P9.
  shell.confirmAnswers = {false, true};
  editor.names = {"P9"};
  controller.ShowView(units);
  EXPECT_EQ(shell.questions.back(),
            "There are no properties in the portfolio.\n\nAdd a property now?");
  controller.ShowView(units);
  EXPECT_EQ(Names(data.Model.Portfolio.Properties), std::vector<std::string>{"P9"});
  // Even after P9 is added the requested view isn't shown; the offer takes the place of showing
  // it.
  EXPECT_TRUE(host.shown.empty());
  EXPECT_EQ(controller.CurrentView(), nullptr);
}

// Deleting takes the property at the same place next, or the last when it was the last.
// A model with a property opens on its units; one without, as after File > Close, on the Home
// view, shown at once without the offer to add a property.
TEST_F(Controller, AModelWithoutAPropertyOpensOnTheHomeView) {
  controller.SetProperty(Property(1));
  controller.ModelChanged();
  EXPECT_EQ(controller.CurrentView(), controller.UnitView());
  // Deselected before the list is cleared, so the controller isn't left holding a property that is
  // gone.
  controller.SetProperty(nullptr);
  data.Model.Portfolio.Properties.Clear();
  controller.ModelChanged();
  ASSERT_NE(controller.HomeView(), nullptr);
  EXPECT_EQ(controller.CurrentView(), controller.HomeView());
  EXPECT_EQ(host.shown.back(), controller.HomeView());
  // ShowView would have asked about adding a property; opening the model must not.
  EXPECT_TRUE(shell.questions.empty());
}

TEST_F(Controller, DeletingAPropertySelectsTheOneInItsPlace) {
  struct Case {
    int selected;
    std::vector<std::string> left;
    std::string next;
  };
  // The cases build on one another. Deleting P2 at index 2 leaves P0 and P1, and the last one, P1,
  // is selected. Deleting P0 at index 0 moves P1 into its place. Deleting P1 leaves nothing to
  // select.
  const std::vector<Case> cases = {{2, {"P0", "P1"}, "P1"}, {0, {"P1"}, "P1"}, {0, {}, "(none)"}};
  for (const Case& c : cases) {
    // Cleared on each pass, so that every deletion has to set it again.
    modelData.Modified = false;
    controller.SetProperty(Property(c.selected));
    shell.confirmAnswers = {true};
    controller.DeleteProperty();
    EXPECT_EQ(Names(data.Model.Portfolio.Properties), c.left);
    EXPECT_EQ(Selected(), c.next);
    EXPECT_TRUE(modelData.Modified);
  }
  EXPECT_EQ(shell.questions.back(), "Delete property, including all units, tenures, costs, etc.?");
}

TEST_F(Controller, DeletingAnsweredNoOrWithoutAPropertyChangesNothing) {
  controller.SetProperty(Property(1));
  shell.confirmAnswers = {false};
  controller.DeleteProperty();
  controller.SetProperty(nullptr);
  controller.DeleteProperty();
  EXPECT_EQ(Names(data.Model.Portfolio.Properties), (std::vector<std::string>{"P0", "P1", "P2"}));
  // One question for two calls: the second has no property to delete and returns without asking.
  EXPECT_EQ(shell.questions.size(), 1u);
  EXPECT_FALSE(modelData.Modified);
}

TEST_F(Controller, AnAddedPropertyJoinsTheMasterPortfolioAndIsSelected) {
  auto* selection = new VVirtualPortfolio(data.Model.Portfolio.Properties);
  data.Model.VirtualPortfolios.Add(selection);
  // A virtual portfolio is made current, to show that the new property still goes to the master
  // list.
  data.Model.SetCurrentPortfolio(*selection);
  // An empty name plays Cancel, so the first call leaves three properties and the model
  // unmodified; the second confirms P3.
  editor.names = {"", "P3"};
  controller.AddProperty();
  EXPECT_EQ(data.Model.Portfolio.Properties.GetCount(), 3);
  EXPECT_FALSE(modelData.Modified);
  controller.AddProperty();
  EXPECT_EQ(Names(data.Model.Portfolio.Properties),
            (std::vector<std::string>{"P0", "P1", "P2", "P3"}));
  EXPECT_EQ(Selected(), "P3");
  EXPECT_TRUE(modelData.Modified);
  // A new property starts from the template's first property.
  EXPECT_EQ(editor.shown.front(), "Normal Property at page 0");
}

TEST_F(Controller, EditingWithoutAPropertyOffersToAddOne) {
  controller.SetProperty(nullptr);
  shell.confirmAnswers = {true};
  editor.names = {"P3"};
  // With nothing selected the edit turns into an offer to add, and the page asked for isn't used.
  // Once P3 is selected, the next call opens it at page 3.
  controller.EditProperty(2);
  EXPECT_EQ(shell.questions,
            std::vector<std::string>{
                "There are no properties in the portfolio.\n\nAdd a  property now?"});
  EXPECT_EQ(Selected(), "P3");

  controller.EditProperty(3);
  EXPECT_EQ(editor.shown.back(), "P3 at page 3");
}

// What the property dialog changes is saved with the model: OK marks it changed, Cancel not.
TEST_F(Controller, AConfirmedPropertyEditMarksTheModelChanged) {
  controller.SetProperty(Property(1));
  editor.names = {"", "P1a"};
  controller.EditProperty(1);
  EXPECT_EQ(Property(1)->Name, "P1");
  EXPECT_FALSE(modelData.Modified);
  controller.EditProperty(1);
  EXPECT_EQ(Property(1)->Name, "P1a");
  EXPECT_TRUE(modelData.Modified);
  // The second entry still says P1 because the name is recorded as the dialog opens, before P1a is
  // applied.
  EXPECT_EQ(editor.shown, (std::vector<std::string>{"P1 at page 1", "P1 at page 1"}));
}

// The texts a widget showed each time it was painted.
class PaintedTexts : public QObject {
 public:
  // Watches the widget as an event filter, and reads the text through the callback at the moment
  // of painting.
  PaintedTexts(QWidget& widget, std::function<QString()> text) : text_(std::move(text)) {
    widget.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) texts.push_back(text_());
    // False lets the event go on, so the widget still paints itself.
    return false;
  }

  std::vector<QString> texts;

 private:
  std::function<QString()> text_;
};

// A currency chosen in the property dialog shows at once in the Units view: in its cells and in
// the total below them.
TEST_F(Controller, TheUnitsTotalFollowsACurrencyChangedInThePropertyDialog) {
  testing::KnowPounds();
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  // The options are one shared instance, so the euro may already be there from an earlier test; it
  // is added only when missing.
  if (codes.Find("EUR") == nullptr) {
    auto euro = std::make_unique<VCurrencyCode>();
    euro->Code = "EUR";
    euro->Symbol = "\xE2\x82\xAC";
    codes.Add(std::move(euro));
  }
  VProperty& property = *Property(0);
  property.CurrencyCode = "GBP";
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  unit->Name = "Ground floor";
  unit->CurrentRent = Money::FromDouble(36250);
  // The list takes a raw pointer, so the unit must not be reached through the smart pointer after
  // this.
  property.Units.Add(unit.release());
  controller.SetProperty(&property);
  TUnitViewForm& units = *controller.UnitView();
  host.lower.resize(900, 300);
  units.resize(900, 300);
  // Giving a widget a new parent hides it, so the view is shown explicitly, and its parent too, or
  // no paint event would come.
  units.show();
  host.lower.show();
  auto& footer = *units.Grid().findChild<TGridFooter*>();
  PaintedTexts totals(footer, [&footer] { return footer.Text(TdsUnit::kCurrentRent); });
  QCoreApplication::processEvents();
  ASSERT_FALSE(totals.texts.empty());
  // The literal is split because a hex escape takes in every hex digit that follows: joined up,
  // the 36 would be read as part of \xA3.
  EXPECT_EQ(totals.texts.back(),
            "\xC2\xA3"
            "36,250");

  // The name stays P0 and only the currency changes, so the new text can come from nothing else.
  editor.names = {"P0"};
  editor.currency = "EUR";
  controller.EditProperty(0);
  QCoreApplication::processEvents();
  const QModelIndex rent = units.Source().index(0, TdsUnit::kCurrentRent);
  EXPECT_EQ(units.Source().data(rent, Qt::DisplayRole),
            "\xE2\x82\xAC"
            "36,250");
  // Compares the last text painted, not the footer's current value: without a repaint after the
  // dialog this would still be the pound figure.
  EXPECT_EQ(totals.texts.back(),
            "\xE2\x82\xAC"
            "36,250");
  EXPECT_TRUE(testing::SaveWindowPicture(units, "units_view_currency_changed.png"));
}

TEST_F(Controller, WithoutAPropertyDialogAddingAndEditingDoNothing) {
  // A null editor stands for a program without a property dialog; adding and editing then end
  // before any question is put.
  TBrantorController bare(modelData, shell, nullptr);
  EXPECT_FALSE(bare.CanEditProperties());
  bare.AddProperty();
  bare.SetProperty(nullptr);
  bare.EditProperty(0);
  EXPECT_EQ(data.Model.Portfolio.Properties.GetCount(), 3);
  EXPECT_TRUE(shell.questions.empty());
}

TEST_F(Controller, TheTitleNamesTheOpenModel) {
  controller.UpdateTitle();
  EXPECT_EQ(host.title, "ORVANE BRANTOR");
  shell.fileNames = {folder.PathOf("Shop.brx")};
  ASSERT_TRUE(modelData.SaveAs());
  controller.ModelChanged();
  EXPECT_EQ(host.title, "ORVANE BRANTOR - Shop.brx");
  // Changing the title and saving don't refill the list of virtual portfolios; the count is one
  // after ModelChanged.
  EXPECT_EQ(host.fills, 1);
}

TEST_F(Controller, CommittingPostsTheEditInProgress) {
  TPortfolioViewForm& view = *controller.PortfolioView();
  view.show();
  view.SetQuickEdit(true);
  const QModelIndex name = view.Grid().model()->index(0, 2);
  view.Grid().setCurrentIndex(name);
  // Moving to the cell in quick edit may already have opened an editor, so one is opened only if
  // none is found.
  if (view.Grid().findChild<QLineEdit*>() == nullptr) view.Grid().edit(name);
  auto* typing = view.Grid().findChild<QLineEdit*>();
  ASSERT_NE(typing, nullptr);
  typing->setText("Typed");
  // setText only changes the line edit; the name reaches the property when the edits are
  // committed.
  controller.CommitEdits();
  EXPECT_EQ(Property(0)->Name, "Typed");
  EXPECT_TRUE(modelData.Modified);
}

}  // namespace
}  // namespace brantor
