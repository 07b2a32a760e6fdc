// Profile setup: every unit of a property or of a portfolio pointed at one profile, the profile
// lists by type, adding a profile on the way, and the question that may be declined.
#include "dialogs/profiles/profile_setup_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/model/container/model.h"
#include "core/model/investment/property.h"
#include "dialogs/modal_script.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "support/window_picture.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

QComboBox& Combo(QDialog& dialog, const char* name) {
  return *dialog.findChild<QComboBox*>(name);
}
// "Button1" starts the update. The scripts close the dialog with "Button2", whether or not
// anything was updated.
QPushButton& Update(QDialog& dialog) {
  return *dialog.findChild<QPushButton*>("Button1");
}

// Three properties of two units each, one unit excluded from valuations; profiles at both
// levels.
class ProfileSetup : public ::testing::Test {
 protected:
  ProfileSetup() {
    for (int number = 1; number <= 3; ++number) {
      VProperty& property = model.Portfolio.GetProperties().AddProperty();
      for (int unitNumber = 1; unitNumber <= 2; ++unitNumber) {
        VUnit* unit = property.Units.NewUnit().release();
        property.Units.Add(unit);
        // The first unit of each property is included and the second is not, so a test that counts
        // units can tell whether excluded ones are updated too.
        unit->Include = unitNumber == 1;
      }
    }
    AddCap(model.Portfolio.CapProfiles, "Prime");
    AddCap(model.Portfolio.CapProfiles, "Secondary");
    AddRate(model.Portfolio.IndexationProfiles, "RPI");
    // Only the first property gets a growth profile, and no property gets an indexation profile.
    // The single indexation profile belongs to the portfolio, so a property's own list of that
    // type is empty.
    AddRate(Property(0).GrowthProfiles, "Local growth");
  }
  // The profile is given its list when it is built and its name before Add, which takes the bare
  // pointer.
  static void AddCap(VCapProfileList& list, const char* name) {
    auto* profile = new VCapProfile(&list);
    profile->Name = name;
    list.Add(profile);
  }
  static void AddRate(VRateProfileList& list, const char* name) {
    auto* profile = new VRateProfile(&list);
    profile->Name = name;
    list.Add(profile);
  }
  VProperty& Property(int index) { return *model.Portfolio.GetProperties().GetItem(index); }

  VModel model;
  testing::ScriptedMessageBoxes boxes;
  // Built from model and boxes, so it has to stay declared after both.
  TBrantorSystem system{std::make_unique<testing::RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes}};
};

TEST_F(ProfileSetup, UpdatePointsEveryUnitOfThePortfolioAtTheChosenProfile) {
  boxes.confirmAnswers = {true};
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Portfolio Profile Setup");
    EXPECT_EQ(Combo(dialog, "cmbProfileType").currentText(), "Capitalisation");
    EXPECT_EQ(Combo(dialog, "cmbProfile").count(), 2);
    EXPECT_FALSE(Update(dialog).isEnabled());
    // Nothing is chosen yet: the field says so and is wide enough for a profile's name.
    EXPECT_EQ(Combo(dialog, "cmbProfile").placeholderText(), "Choose a profile");
    // Room for 24 average characters is asked for because the list is still unchosen, when no
    // selected name could widen the field.
    EXPECT_GE(Combo(dialog, "cmbProfile").width(),
              Combo(dialog, "cmbProfile").fontMetrics().averageCharWidth() * 24);
    testing::SaveWindowPicture(dialog, "profile_setup_unchosen.png");
    Combo(dialog, "cmbProfile").setCurrentIndex(1);
    EXPECT_TRUE(Update(dialog).isEnabled());
    testing::SaveWindowPicture(dialog, "profile_setup.png");
    Update(dialog).click();
    Click(dialog, "Button2");
  }});
  EXPECT_TRUE(TProfileSetupDlgForm::ExecutePortfolio(model.Portfolio, model));
  EXPECT_EQ(boxes.questions,
            std::vector<std::string>{"This will update all units in entire portfolio. Proceed?"});
  EXPECT_EQ(boxes.informations, std::vector<std::string>{"Update completed."});
  const VCapProfile* secondary = model.Portfolio.CapProfiles.GetItem(1);
  int pointing = 0;
  // The addresses are compared, so a unit counts only if its reference leads to the very profile
  // in the portfolio's list, not to an equal copy.
  for (VProperty* property : model.Portfolio.GetProperties().Items())
    for (VUnit* unit : property->Units.Items()) pointing += &unit->CapProfileRef.Get() == secondary;
  // Three properties of two units each: the excluded units are pointed at the profile as well.
  EXPECT_EQ(pointing, 6);
}

TEST_F(ProfileSetup, ShowsItsProfileFieldAtALargerFont) {
  // The font has to be in place before the dialog is built and must last until Execute returns, so
  // it is held in a local of the test.
  const testing::ScopedApplicationFont larger(12);
  ModalScript script({[](QDialog& dialog) {
    testing::SaveWindowPicture(dialog, "profile_setup_font12.png");
    EXPECT_GE(Combo(dialog, "cmbProfile").width(),
              Combo(dialog, "cmbProfile").fontMetrics().horizontalAdvance("Choose a profile"));
    Click(dialog, "Button2");
  }});
  TProfileSetupDlgForm::ExecutePortfolio(model.Portfolio, model);
}

TEST_F(ProfileSetup, AnsweringNoChangesNothingAndSwitchingTypeClearsTheChoice) {
  boxes.confirmAnswers = {false};
  ModalScript script({[](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Property Profile Setup");
    Combo(dialog, "cmbProfileType").setCurrentIndex(1);
    EXPECT_EQ(Combo(dialog, "cmbProfile").itemText(0), "Local growth");
    Combo(dialog, "cmbProfile").setCurrentIndex(0);
    // A growth profile is chosen at this point, so the checks that follow show that changing the
    // type drops it and turns the update button off again.
    Combo(dialog, "cmbProfileType").setCurrentIndex(2);
    EXPECT_EQ(Combo(dialog, "cmbProfile").count(), 0);  // the property has no indexation
    EXPECT_FALSE(Combo(dialog, "cmbProfile").isEnabled());
    EXPECT_FALSE(Update(dialog).isEnabled());
    Combo(dialog, "cmbProfileType").setCurrentIndex(1);
    // The profile must be chosen anew, as going back to the growth type does not restore the
    // earlier choice. Without it the click below would meet a disabled button and no question
    // would be asked.
    Combo(dialog, "cmbProfile").setCurrentIndex(0);
    Update(dialog).click();
    Click(dialog, "Button2");
  }});
  EXPECT_FALSE(TProfileSetupDlgForm::ExecuteProperty(Property(0), model));
  EXPECT_TRUE(boxes.informations.empty());
  // The unit still uses its local growth, not "Local growth" from the property's list, since the
  // question was answered with no.
  EXPECT_TRUE(Property(0).Units.GetItem(0)->GrowthProfileRef.UsesLocal());
}

TEST_F(ProfileSetup, AnAddedProfileJoinsItsListSelectedAndReadyToAssign) {
  ModalScript script({[](QDialog& dialog) {
                        Combo(dialog, "cmbProfileType").setCurrentIndex(1);
                        // The editor opens inside this click, and this step does not close the
                        // setup dialog itself; the next step does.
                        Click(dialog, "btnAddProfile");
                      },
                      [](QDialog& editor) {
                        testing::Type(editor, "Name", "New growth");
                        QDialog& setup = *qobject_cast<QDialog*>(editor.parentWidget());
                        Click(editor, "OK");
                        // The new profile can be shown only once the editor has closed and control
                        // is back in the setup dialog. The checks are therefore posted to the
                        // event loop instead of run here, and they end by closing the setup dialog
                        // so that ExecuteProperty can return.
                        QTimer::singleShot(0, &setup, [&setup] {
                          EXPECT_EQ(Combo(setup, "cmbProfile").currentText(), "New growth");
                          EXPECT_TRUE(Update(setup).isEnabled());
                          Click(setup, "Button2");
                        });
                      }});
  // True although no unit was updated: adding a profile is enough, while the declined update above
  // gives false.
  EXPECT_TRUE(TProfileSetupDlgForm::ExecuteProperty(Property(0), model));
  // The fixture's "Local growth" stays at index 0 and the new profile follows it at index 1.
  ASSERT_EQ(Property(0).GrowthProfiles.GetCount(), 2);
  EXPECT_EQ(Property(0).GrowthProfiles.GetItem(1)->Name, "New growth");
}

}  // namespace
}  // namespace brantor
