/*
 * Runs the cap rates, growth and indexation views against one small model and checks what their
 * buttons, scope radios, grid cells and actions do to it. The fixture builds the data and the
 * views first and selects the property last, so each test starts with views that took up that
 * selection. Questions and dialogs are scripted: a test queues answers or steps, acts on a view,
 * then compares the model's lists with the recorded questions, calls and modifications.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "views/cap_profile_source.h"
#include "views/cap_rates_view.h"
#include "views/growth_view.h"
#include "views/rate_profile_source.h"
#include "views/views_controller.h"

namespace brantor {
namespace {

// The ids come in list order, so comparing two results checks the order of the profiles as well as
// which ones are there.
std::vector<TGUID> Identities(const VObjectList& profiles) {
  std::vector<TGUID> ids;
  for (int index = 0; index < profiles.GetCount(); ++index)
    ids.push_back(profiles.GetItem(index)->GetID());
  return ids;
}

// A property whose unit values on its property's cap profile "Prime" and whose growth rests on
// its own "Rental"; the master portfolio holds "House" of each kind.
class ProfileViews : public ::testing::Test {
 protected:
  ProfileViews() {
    for (const char* name : {"Prime", "Secondary"}) {
      auto* profile = new VCapProfile;
      profile->Name = name;
      property.CapProfiles.Add(profile);
    }
    auto* house = new VCapProfile;
    house->Name = "House";
    model.Portfolio.CapProfiles.Add(house);
    // Only the property's growth profile is called "Rental". The property's indexation profile is
    // a "House" too, and the portfolio gets no indexation profile here.
    for (VRateProfileList* list : {&property.GrowthProfiles, &model.Portfolio.GrowthProfiles,
                                   &property.IndexationProfiles}) {
      // Passing the list to the constructor does not put the profile in it; Add does, and a later
      // test counts on a single growth profile to start with.
      auto* profile = new VRateProfile(list);
      profile->Name = list == &property.GrowthProfiles ? "Rental" : "House";
      profile->StartYear = 2010;
      profile->SetRate(0, 2.5);
      list->Add(profile);
    }
    unit.CapProfileRef.SetObject(*property.CapProfiles.GetItem(0));
    unit.GrowthProfileRef.SetObject(*property.GrowthProfiles.GetItem(0));
    capRates = std::make_unique<TCapRatesViewForm>(nullptr, model);
    growth =
        std::make_unique<TGrowthViewForm>(nullptr, model, std::make_unique<TGrowthContext>(model));
    indexation = std::make_unique<TGrowthViewForm>(
        nullptr, model, std::make_unique<TIndexationContext>(model), "Indexation");
    model.SetSelectedProperty(&property);
  }

  // click() emits the button's signals as a user's click would, whereas setChecked() emits no
  // clicked().
  template <class TView>
  void Choose(TView& view, const char* button) {
    view.template findChild<QRadioButton*>(button)->click();
  }

  VModel model;
  VProperty& property = model.Portfolio.Properties.AddProperty();
  // Add returns the new unit's index, which GetItem turns into the object. This runs before the
  // constructor's body, which points the unit at its profiles.
  VUnit& unit = *property.Units.GetItem(property.Units.Add(property.Units.NewUnit().release()));
  testing::ScriptedMessageBoxes boxes;
  // Declared after model and boxes because it is built from both, and so destroyed before them.
  TBrantorSystem system{std::make_unique<testing::ViewsController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
  testing::ViewsController& controller =
      static_cast<testing::ViewsController&>(system.Controller());
  // The views come last among the members, so they are destroyed first, while the model and the
  // system still exist.
  std::unique_ptr<TCapRatesViewForm> capRates;
  std::unique_ptr<TGrowthViewForm> growth;
  std::unique_ptr<TGrowthViewForm> indexation;
};

// The profiles keep their identities, so the unit values on the very same objects.
TEST_F(ProfileViews, TransferMovesThePropertysCapProfilesToThePortfolioKeepingThemInUse) {
  VCapProfile* prime = property.CapProfiles.GetItem(0);
  const std::vector<TGUID> moved = Identities(property.CapProfiles);
  // No to the first click, yes to the second: the refusal must leave both profiles in place and
  // the model unmodified.
  boxes.confirmAnswers = {false, true};
  capRates->findChild<QToolButton*>("btnTransfer")->click();
  EXPECT_EQ(property.CapProfiles.GetCount(), 2);
  EXPECT_EQ(controller.modified, 0);
  capRates->findChild<QToolButton*>("btnTransfer")->click();
  EXPECT_EQ(boxes.questions, std::vector<std::string>(2, "Transfer profiles to portfolio?"));
  EXPECT_EQ(property.CapProfiles.GetCount(), 0);
  const std::vector<TGUID> portfolio = Identities(model.Portfolio.CapProfiles);
  ASSERT_EQ(portfolio.size(), 3U);
  // Skips "House", which the portfolio held already; the two moved profiles follow it in their old
  // order.
  EXPECT_EQ(std::vector<TGUID>(portfolio.begin() + 1, portfolio.end()), moved);
  EXPECT_EQ(&unit.GetCapProfile(), prime);
  EXPECT_EQ(controller.modified, 1);
  EXPECT_FALSE(capRates->PropertyChosen());
  EXPECT_EQ(capRates->Source().GetList(), &model.Portfolio.CapProfiles);
  // The view is not shown in this test, so isVisible() would be false whatever the transfer did;
  // isVisibleTo() tells whether the button would show if the view did.
  EXPECT_FALSE(capRates->findChild<QToolButton*>("btnTransfer")->isVisibleTo(capRates.get()));
  // With the portfolio's shown there is nothing to transfer.
  capRates->TransferProfiles();
  EXPECT_EQ(boxes.questions.size(), 2U);
}

TEST_F(ProfileViews, ThePortfolioScopeIgnoresTheSelectedPropertyAndResetGoesBack) {
  Choose(*capRates, "btnPortfolio");
  // The portfolio's "House" alone; the property's list would give two rows.
  EXPECT_EQ(capRates->Source().rowCount(), 1);
  model.SetSelectedProperty(nullptr);
  EXPECT_EQ(capRates->Source().GetList(), &model.Portfolio.CapProfiles);
  capRates->ResetView();
  EXPECT_TRUE(capRates->PropertyChosen());
  EXPECT_EQ(capRates->Source().rowCount(), 0);  // no property selected
  growth->TransferProfiles();                   // nothing to move, nothing asked
  EXPECT_TRUE(boxes.questions.empty());
}

// Showing the portfolio's profiles hides the transfer button but moves neither radio, so that a
// second click where "Property" was reaches it again.
TEST_F(ProfileViews, TheRadiosStayWhereTheyWereWhenTheOtherProfilesAreShown) {
  for (TProfileViewForm* view :
       std::initializer_list<TProfileViewForm*>{capRates.get(), growth.get(), indexation.get()}) {
    SCOPED_TRACE(view->findChild<QGroupBox*>("pnlMain")->title().toStdString());
    view->resize(900, 260);
    view->show();
    QApplication::processEvents();
    // Positions are taken in the view's own coordinates, so a shift of a radio or of any parent
    // between them shows.
    const auto places = [view] {
      std::vector<QPoint> at;
      for (const char* button : {"btnPortfolio", "btnProperty"})
        at.push_back(view->findChild<QRadioButton*>(button)->mapTo(view, QPoint(0, 0)));
      return at;
    };
    const std::vector<QPoint> before = places();
    Choose(*view, "btnPortfolio");
    QApplication::processEvents();
    // Unmoved radios prove nothing unless the button really went, so the test stops here if it
    // still shows.
    ASSERT_FALSE(view->findChild<QToolButton*>("btnTransfer")->isVisible());
    EXPECT_EQ(places(), before);
    Choose(*view, "btnProperty");
    QApplication::processEvents();
    EXPECT_EQ(places(), before);
    view->hide();
  }
}

TEST_F(ProfileViews, CapProfileCellsShowMethodAndRatesAndEditInPlace) {
  VCapProfile& prime = *property.CapProfiles.GetItem(0);
  prime.Method = TCapMethod::InitialYield;
  prime.Rate1.Value = 6.5;
  TdsCapProfile& source = capRates->Source();
  // The fields above were set straight on the profile, past the source, so the source has to be
  // told. Those writes do not count as modifications; the two setData calls below do.
  source.DataChanged();
  EXPECT_EQ(source.data(source.index(0, TdsCapProfile::kMethod), Qt::DisplayRole), "Initial Yield");
  EXPECT_EQ(source.data(source.index(0, TdsCapProfile::kRate1), Qt::DisplayRole), "6.500%");
  EXPECT_EQ(source.headerData(TdsCapProfile::kExitRate2, Qt::Horizontal, Qt::DisplayRole),
            "Exit Rate2");
  source.setData(source.index(0, TdsCapProfile::kExcessRate), 1.25, Qt::EditRole);
  EXPECT_EQ(prime.ExcessRate.Value, 1.25);
  // An empty value clears the rate to zero rather than being refused.
  source.setData(source.index(0, TdsCapProfile::kRate1), QVariant(), Qt::EditRole);
  EXPECT_EQ(prime.Rate1.Value, 0.0);
  EXPECT_EQ(controller.modified, 2);
  capRates->resize(900, 260);
  capRates->show();
  capRates->SetQuickEdit(true);
  EXPECT_TRUE(testing::SaveWindowPicture(*capRates, "cap_rates_view.png"));
  capRates->SetGridFont("DejaVu Sans", 12);
  EXPECT_TRUE(testing::SaveWindowPicture(*capRates, "cap_rates_view_font12.png"));
}

TEST_F(ProfileViews, TheGrowthGridHasAYearColumnForEachOfTwentyYears) {
  TdsRateProfile& source = growth->Source();
  // Name and start year plus twenty years make 22 columns, so year n stands in column n + 1 and
  // its rate has index n - 1: year 1 is column 2, rate 0.
  ASSERT_EQ(source.columnCount(), 22);
  EXPECT_EQ(source.headerData(2, Qt::Horizontal, Qt::DisplayRole), "Year 1");
  EXPECT_EQ(source.headerData(21, Qt::Horizontal, Qt::DisplayRole), "Year 20");
  EXPECT_EQ(source.data(source.index(0, TdsRateProfile::kName), Qt::DisplayRole), "Rental");
  EXPECT_EQ(source.data(source.index(0, TdsRateProfile::kStartYear), Qt::DisplayRole), "2010");
  EXPECT_EQ(source.data(source.index(0, 2), Qt::DisplayRole), "2.500%");
  source.setData(source.index(0, TdsRateProfile::kStartYear), 2012, Qt::EditRole);
  EXPECT_EQ(property.GrowthProfiles.GetItem(0)->StartYear, 2012);
  source.setData(source.index(0, TdsRateProfile::kStartYear), QVariant(), Qt::EditRole);
  EXPECT_EQ(property.GrowthProfiles.GetItem(0)->StartYear, 0);
  source.setData(source.index(0, 2), QVariant(), Qt::EditRole);
  EXPECT_EQ(property.GrowthProfiles.GetItem(0)->GetRate(0), 0.0);
  // The indexation view shows the same property's indexation profiles, apart from growth.
  EXPECT_EQ(indexation->Source().GetList(), &property.IndexationProfiles);
  EXPECT_EQ(indexation->findChild<QGroupBox*>("pnlMain")->title(), "Indexation");
  growth->resize(1100, 240);
  growth->show();
  EXPECT_TRUE(testing::SaveWindowPicture(*growth, "growth_view.png"));
  growth->SetGridFont("DejaVu Sans", 12);
  EXPECT_TRUE(testing::SaveWindowPicture(*growth, "growth_view_font12.png"));
}

TEST_F(ProfileViews, AddAndEditOpenTheProfileDialogAndAddOnlyOnOk) {
  // An empty step stands for a cancelled dialog, after which the list still holds one profile. The
  // second step names the profile and confirms it.
  controller.steps = {{}, [](VObject& profile) { profile.Name = "Office"; }};
  growth->Actions().Add();
  EXPECT_EQ(property.GrowthProfiles.GetCount(), 1);
  growth->Actions().Add();
  ASSERT_EQ(property.GrowthProfiles.GetCount(), 2);
  EXPECT_EQ(property.GrowthProfiles.GetItem(1)->Name, "Office");
  EXPECT_EQ(property.GrowthProfiles.GetItem(1)->GetCount(), 20);
  EXPECT_EQ(growth->Grid().FocusedRecord(), 1);
  controller.steps = {[](VObject& profile) { profile.Name = "Prime 2"; }};
  // Edit and Delete act on the focused record, so "Prime" is focused first; Delete then takes the
  // same record and leaves "Secondary".
  capRates->Grid().FocusRecord(0);
  capRates->Actions().Edit();
  EXPECT_EQ(property.CapProfiles.GetItem(0)->Name, "Prime 2");
  boxes.confirmAnswers = {true};
  capRates->Actions().Delete();
  EXPECT_EQ(boxes.questions, std::vector<std::string>{"Delete profile?"});
  ASSERT_EQ(property.CapProfiles.GetCount(), 1);
  // The unit's profile went: it values on its own again.
  EXPECT_EQ(&unit.GetCapProfile(), &unit.LocalCapProfile);
  // The cancelled dialog is recorded as well, so two adds give two calls; the delete asks its
  // question but opens no dialog.
  EXPECT_EQ(controller.calls,
            (std::vector<std::string>{"EditRateProfile", "EditRateProfile", "EditCapProfile"}));
  EXPECT_GE(controller.modified, 3);
}

}  // namespace
}  // namespace brantor
