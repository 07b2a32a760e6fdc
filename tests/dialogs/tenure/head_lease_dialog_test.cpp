// The head-lease and freehold dialogs, driven by the user's controls.
#include "dialogs/tenure/head_lease_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>

#include "core/model/container/model.h"
#include "core/model/tenures/tenure.h"
#include "dialogs/modal_script.h"
#include "dialogs/tenure/tenure_dialogs.h"
#include "support/let_unit_model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/sheet_keys.h"
#include "support/window_picture.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/profile_combo.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::Day;
using testing::ModalScript;

// A property in pounds valued on 1/1/2007 held under a head lease, with its one unit let under
// it at 50,000 a year.
class HeadLeaseDialog : public ::testing::Test {
 protected:
  // The system is built on emptyModel, while the tenure under test belongs to the let-unit model.
  // The lease is set to a profile rent geared at 80, the starting point for the figures the tests
  // expect.
  HeadLeaseDialog()
      : system(std::make_unique<testing::RecordingController>(emptyModel),
               TSystemServices{.MessageBoxes = &boxes}) {
    model.Property.CurrencyCode = "GBP";
    model.Property.Date = Day(1, 1, 2007);
    model.Unit.CurrentRent = Money::FromDouble(50000);
    model.Unit.TenureRef.SetObject(tenure);
    headLease.HeadRent = THeadRentMethod::Profile;
    headLease.Landlord = "Crown Estate";
    headLease.Geared = true;
    headLease.Gearing = 80;
  }

  // Runs the dialog the tenure needs, as the views and the unit dialog open it.
  bool Execute(std::vector<ModalScript::Step> steps, VTenure* edited = nullptr) {
    // Without a second argument the fixture's head lease is edited. The captions and the
    // unscripted count are overwritten on each run, so a test with several runs sees those of the
    // last one.
    ModalScript script(std::move(steps));
    QWidget mainWindow;
    const bool confirmed =
        EditTenureInDialog(edited != nullptr ? *edited : tenure, model.Options, &mainWindow);
    captions = script.captions;
    unscripted = script.unscripted;
    return confirmed;
  }

  // The order matters: tenure refers into model and headLease into tenure, while system needs
  // emptyModel and boxes, so each has to come after what it uses.
  testing::LetUnitModel model;
  VTenure& tenure = model.AddLeasehold("Head Lease");
  VHeadLease& headLease = tenure.RequireHeadLease();
  VModel emptyModel;
  testing::ScriptedMessageBoxes boxes;
  TBrantorSystem system;
  std::vector<QString> captions;
  int unscripted = 0;
};

// Looks for a label first and then for a line edit, so one call reads both kinds. A name that
// belongs to neither leads to a null pointer.
QString Text(QWidget& dialog, const char* name) {
  if (auto* label = dialog.findChild<QLabel*>(name)) return label->text();
  return dialog.findChild<QLineEdit*>(name)->text();
}

void Enter(QDialog& dialog, const char* name, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(name);
  // Setting the text from code does not emit editingFinished, the signal a user gives by leaving
  // the field. Without it the dialog would not take over the typed value.
  edit->setText(text);
  emit edit->editingFinished();
}

// Also false when a parent panel is disabled, so it tells whether the user can reach the control.
bool Enabled(QDialog& dialog, const char* name) {
  return dialog.findChild<QWidget*>(name)->isEnabled();
}

TEST_F(HeadLeaseDialog, ShowsTheHeadLeaseWithItsGearingAndTerms) {
  std::vector<QString> shown;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    // The names are read in the order of the expected list further down, so both must be changed
    // together.
    for (const char* name : {"Name", "Landlord", "lblGearedToValue", "lblGearingValue", "Term",
                             "UnexpiredTerm", "StartDate", "ExpiryDate", "RentReceived"})
      shown.push_back(Text(dialog, name));
    shown.push_back(dialog.focusWidget() != nullptr ? dialog.focusWidget()->objectName() : "");
    auto* pages = dialog.findChild<QTabWidget*>("Pages");
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      testing::SaveWindowPicture(dialog, QString("head_lease_dialog_%1.png").arg(page));
    }
    Enter(dialog, "Name", "Changed");
    Click(dialog, "Cancel");
  }}));
  EXPECT_EQ(captions, (std::vector<QString>{"Head Lease"}));
  // The rent of 50,000 geared at 80 per cent gives 40,000. The lease from 01/01/2000 to 31/12/2049
  // lasts 50 years, of which 43 are left on the valuation date of 1/1/2007.
  EXPECT_EQ(shown, (std::vector<QString>{"Head Lease", "Crown Estate", "50,000", "40,000", "50/0/0",
                                         "43/0/0", "01/01/2000", "31/12/2049",
                                         "English Traditional Qtr Days", "Name"}));
  // The name was changed in the dialog before Cancel, so this shows that the edit did not reach
  // the tenure.
  EXPECT_EQ(tenure.Name, "Head Lease");
}

// The terms follow from the dates and take no typing: they are shaded as read-only and Tab,
// going round the whole page, never stops on them.
TEST_F(HeadLeaseDialog, TheTermsLookReadOnlyAndTabPassesOverThem) {
  std::vector<QString> tabbed;
  ASSERT_FALSE(Execute({[&](QDialog& dialog) {
    const QColor white = dialog.findChild<QLineEdit*>("Name")->palette().color(QPalette::Base);
    for (const char* name : {"Term", "UnexpiredTerm"}) {
      const auto& term = *dialog.findChild<QLineEdit*>(name);
      EXPECT_TRUE(term.isReadOnly()) << name;
      EXPECT_EQ(term.palette().color(QPalette::Base), dialog.palette().color(QPalette::Window))
          << name;
      // Guards the check above, which would pass without any shading if the window and the edit
      // fields had the same colour.
      EXPECT_NE(term.palette().color(QPalette::Base), white) << name;
    }
    dialog.findChild<QWidget*>("Name")->setFocus();
    // Sixty presses are meant to go round the page. The focus is noted before each press, so
    // "Name" is the first entry.
    for (int press = 0; press < 60; ++press) {
      tabbed.push_back(dialog.focusWidget()->objectName());
      testing::PressIn(dialog, Qt::Key_Tab);
    }
    Click(dialog, "Cancel");
  }}));
  // These two show that Tab really passed the neighbours of the terms. Without them the absence of
  // the terms could mean that the focus stayed in one place.
  EXPECT_NE(std::find(tabbed.begin(), tabbed.end(), "ExpiryDate"), tabbed.end());
  EXPECT_NE(std::find(tabbed.begin(), tabbed.end(), "btnTerm"), tabbed.end());
  for (const char* name : {"Term", "UnexpiredTerm"})
    EXPECT_EQ(std::find(tabbed.begin(), tabbed.end(), name), tabbed.end()) << name;
}

// At either font the pattern name is shown whole.
TEST_F(HeadLeaseDialog, ShowsHowRentIsReceivedWholeAtALargerFont) {
  for (const int points : {QApplication::font().pointSize(), 12}) {
    // Lives for one pass of the loop and must be set before Execute builds the dialog, so that its
    // layout is worked out with this font.
    const testing::ScopedApplicationFont font(points);
    Execute({[&](QDialog& dialog) {
      testing::SaveWindowPicture(dialog, QString("head_lease_dialog_font%1.png").arg(points));
      const auto& received = *dialog.findChild<QLineEdit*>("RentReceived");
      EXPECT_GT(received.width(), received.fontMetrics().horizontalAdvance(received.text()))
          << points;
      Click(dialog, "Cancel");
    }});
  }
}

TEST_F(HeadLeaseDialog, GearingFollowsTheChosenRentAndTheTypedPercentage) {
  // Set before the dialog opens and different from the rent of 50,000, so the figures show which
  // of the two the gearing uses.
  model.Unit.ERV.Value = 70000;
  QStringList figures;
  Execute({[&](QDialog& dialog) {
    auto* gearedTo = dialog.findChild<TEnumCombo*>("GearedTo");
    // The second entry gears to the rental value. 70,000 at 80 per cent is 56,000, and at the
    // typed 50 per cent 35,000.
    gearedTo->setCurrentIndex(1);
    figures << Text(dialog, "lblGearedToValue") << Text(dialog, "lblGearingValue");
    Enter(dialog, "Gearing", "50");
    figures << Text(dialog, "lblGearedToValue") << Text(dialog, "lblGearingValue");
    // With no entry chosen there is nothing to gear to, and both labels fall to 0 and do not keep
    // the last figures.
    gearedTo->setCurrentIndex(-1);
    figures << Text(dialog, "lblGearedToValue") << Text(dialog, "lblGearingValue");
    Click(dialog, "Cancel");
  }});
  EXPECT_EQ(figures, (QStringList{"70,000", "56,000", "70,000", "35,000", "0", "0"}));
}

TEST_F(HeadLeaseDialog, TheHeadRentMethodEnablesItsOwnPanel) {
  const char* profileControls[] = {"CurrentRent", "ERV",          "btnGeared",       "Gearing",
                                   "GearedTo",    "RentReceived", "btnRentReceived", "btnProfile"};
  std::vector<bool> asProfile, asWhen;
  // Each flag starts as the opposite of what is expected, so a step that did not run would fail
  // the test.
  bool percentageAsProfile = true, percentageAsWhen = false;
  Execute({[&](QDialog& dialog) {
    for (const char* name : profileControls) asProfile.push_back(Enabled(dialog, name));
    percentageAsProfile = Enabled(dialog, "HeadRentPercentage");
    Click(dialog, "btnAsWhen");
    for (const char* name : profileControls) asWhen.push_back(Enabled(dialog, name));
    percentageAsWhen = Enabled(dialog, "HeadRentPercentage");
    Click(dialog, "Cancel");
  }});
  // Parentheses are needed to make a vector of that many equal values; braces would be read as a
  // list of elements.
  EXPECT_EQ(asProfile, std::vector<bool>(std::size(profileControls), true));
  EXPECT_EQ(asWhen, std::vector<bool>(std::size(profileControls), false));
  EXPECT_FALSE(percentageAsProfile);
  EXPECT_TRUE(percentageAsWhen);
}

TEST_F(HeadLeaseDialog, TheValuationMethodEnablesItsOwnPanel) {
  std::vector<bool> deduction, capital;
  Execute({[&](QDialog& dialog) {
    for (auto* states : {&deduction, &capital}) {
      // The first pass reads the dialog as it opens and the second after the switch to capital
      // value, so the same four controls are compared in both states.
      if (states == &capital) Click(dialog, "btnCapitalValue");
      for (const char* name :
           {"btnEachUnit", "btnTotalGrossRent", "CapProfile", "btnEditCapProfile"})
        states->push_back(Enabled(dialog, name));
    }
    Click(dialog, "Cancel");
  }});
  EXPECT_EQ(deduction, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(capital, (std::vector<bool>{false, false, true, true}));
}

TEST_F(HeadLeaseDialog, OkWritesEveryEditIntoTheTenure) {
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    Enter(dialog, "Name", "Long Lease");
    Enter(dialog, "Landlord", "Church Commissioners");
    Click(dialog, "btnAsWhen");
    Enter(dialog, "HeadRentPercentage", "12.5");
    // Typed with a thousands separator, which has to be dropped before the amount is stored as
    // 1234.56.
    Enter(dialog, "Minimum", "1,234.56");
    // Day before month: 25/03/2001 is expected back as Day(25, 3, 2001).
    Enter(dialog, "StartDate", "25/03/2001");
    // The third entry is expected to store TApportionMethod::Area, so the order of the combo's
    // entries matters here.
    dialog.findChild<TEnumCombo*>("ApportionMethod")->setCurrentIndex(2);
    Click(dialog, "btnCapitalValue");
    Click(dialog, "OK");
  }}));
  EXPECT_EQ(tenure.Name, "Long Lease");
  EXPECT_EQ(headLease.Landlord, "Church Commissioners");
  EXPECT_EQ(headLease.HeadRent, THeadRentMethod::AsWhen);
  EXPECT_DOUBLE_EQ(headLease.HeadRentPercentage, 12.5);
  // Typed money is kept to four decimals, as the model stores it.
  EXPECT_EQ(headLease.MinimumRent.Minimum, Money::FromDouble(1234.56));
  EXPECT_EQ(headLease.Lease.StartDate, Day(25, 3, 2001));
  EXPECT_EQ(headLease.HeadRentApportionMethod, TApportionMethod::Area);
  EXPECT_EQ(headLease.HeadRentValuation, THeadRentValuation::CapitalValue);
}

TEST_F(HeadLeaseDialog, AProfileOutsideTheListIsKeptWhenNothingElseIsChosen) {
  auto shared = std::make_unique<VCapProfile>(&model.Portfolio.CapProfiles);
  shared->Name = "Model Prime";
  // The reference is taken before release() empties the unique pointer; afterwards shared could no
  // longer be used to reach the profile.
  VCapProfile& profile = *shared;
  model.Portfolio.CapProfiles.Add(shared.release());
  headLease.CapProfileRef.SetObject(profile);
  QString shown;
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
    shown = dialog.findChild<TProfileCombo*>("CapProfile")->currentText();
    Click(dialog, "OK");
  }}));
  // The brackets mark a profile that the list itself does not offer.
  EXPECT_EQ(shown, "(Model Prime)");
  // Compares addresses, so a different profile with the same name would not pass.
  EXPECT_EQ(&headLease.GetCapProfile(), &profile);
}

TEST_F(HeadLeaseDialog, TheTermDialogSetsTheExpiryFromTheStart) {
  std::vector<QString> shown;
  // The click on btnTerm blocks while the second step plays the term dialog, so the texts read
  // after it already show the new term.
  ASSERT_TRUE(Execute({[&](QDialog& dialog) {
                         Click(dialog, "btnTerm");
                         for (const char* name : {"Term", "ExpiryDate", "UnexpiredTerm"})
                           shown.push_back(Text(dialog, name));
                         Click(dialog, "OK");
                       },
                       [](QDialog& term) {
                         term.findChild<QSpinBox*>("Years")->setValue(25);
                         Click(term, "OK");
                       }}));
  // 25 years from 01/01/2000 end on 31/12/2024, the day before the anniversary. From 1/1/2007 that
  // leaves 18 years.
  EXPECT_EQ(shown, (std::vector<QString>{"25/0/0", "31/12/2024", "18/0/0"}));
  EXPECT_EQ(headLease.Lease.ExpiryDate, Day(31, 12, 2024));
}

TEST_F(HeadLeaseDialog, GrossRentListsTheRentReceivedUnderTheTenure) {
  std::vector<QString> cells;
  Execute({[](QDialog& dialog) {
             dialog.findChild<QTabWidget*>("Pages")->setCurrentIndex(TTenureDlgForm::kValuation);
             Click(dialog, "btnGrossRent");
             Click(dialog, "Cancel");
           },
           [&](QDialog& rent) {
             auto* grid = rent.findChild<QTableWidget*>("Grid");
             // Takes two cells from at most two rows. A shorter grid yields fewer cells, and the
             // size check further down stops the test before they are indexed.
             for (int row = 0; row < std::min(grid->rowCount(), 2); ++row)
               for (int column = 0; column < 2; ++column)
                 cells.push_back(grid->item(row, column)->text());
             testing::SaveWindowPicture(rent, "rent_dialog.png");
             rent.reject();
           }});
  EXPECT_EQ(captions, (std::vector<QString>{"Head Lease", "Rent"}));
  ASSERT_EQ(cells.size(), 4U);
  EXPECT_EQ(cells[0], "01/01/2007");
  // The pound sign in UTF-8. The literal is split because a hex escape runs on through following
  // hex digits, so the 5 of the amount would otherwise become part of it.
  EXPECT_EQ(cells[1],
            "\xC2\xA3"
            "50,000");
}

TEST_F(HeadLeaseDialog, AFreeholdIsRenamedInItsOwnDialogOnlyOnOk) {
  std::unique_ptr<VTenure> owned = model.Property.Tenures.NewTenure();
  owned->Name = "Freehold";
  // Taken before ownership is released, so the test can still reach the tenure after it has been
  // added to the property.
  VTenure& freehold = *owned;
  model.Property.Tenures.Add(owned.release());
  // The cancelled run comes first, so the name is still "Freehold" when the second run starts.
  // Both pass the freehold explicitly, since the default would open the head lease.
  ASSERT_FALSE(Execute({[](QDialog& dialog) {
                         Enter(dialog, "Name", "Ignored");
                         Click(dialog, "Cancel");
                       }},
                       &freehold));
  EXPECT_EQ(freehold.Name, "Freehold");
  ASSERT_TRUE(Execute({[](QDialog& dialog) {
                        testing::SaveWindowPicture(dialog, "freehold_dialog.png");
                        Enter(dialog, "Name", "Site Freehold");
                        Click(dialog, "OK");
                      }},
                      &freehold));
  // These come from the second run alone and show the dialog's title as "Freehold", not "Head
  // Lease".
  EXPECT_EQ(captions, (std::vector<QString>{"Freehold"}));
  EXPECT_EQ(freehold.Name, "Site Freehold");
}

}  // namespace
}  // namespace brantor
