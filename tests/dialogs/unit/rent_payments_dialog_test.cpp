// The rent payments dialog: which recurrence keeps which of the panels' values.
#include "dialogs/unit/payments/rent_payments_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <functional>

#include "core/profiles/rent_received.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::ModalScript;

// Quarter days of the English Traditional set, in advance, with a frequency and day of their
// own so that each case shows what it keeps.
class RentPayments : public ::testing::Test {
 protected:
  // Recurrence is left as VRentReceived sets it, which is what the first test opens on.
  RentPayments() {
    terms.QuarterDaysProfileName = "English Traditional";
    terms.Frequency = 3;
    terms.DayOfMonth = 9;
    terms.MonthOfYear = 6;
    terms.WeekDay = TWeekDay::Tuesday;
    terms.Advance = true;
  }

  // The script and the parent window live just for this call; terms carries the result from one
  // call to the next.
  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    QWidget mainWindow;
    return TRentPaymentsDlgForm::Execute(terms, &mainWindow);
  }

  VRentReceived terms;
};

// setValue clamps to the box's range, so a value outside it would show as the nearest bound.
void SetNumber(QDialog& dialog, const char* name, int value) {
  dialog.findChild<QSpinBox*>(name)->setValue(value);
}

TEST_F(RentPayments, OpensOnTheQuarterDaySetWithItsPanel) {
  QString selected, panel;
  ASSERT_FALSE(Execute([&](QDialog& dialog) {
    const QListWidgetItem* item = dialog.findChild<QListWidget*>("QuarterDays")->currentItem();
    // With no current row the text stays empty, so the expectation fails by name instead of the
    // step reading a null item.
    selected = item != nullptr ? item->text() : QString();
    panel = dialog.findChild<QStackedWidget*>("pnlMain")->currentWidget()->objectName();
    testing::SaveWindowPicture(dialog, "rent_payments_dialog.png");
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(selected, "English Traditional");
  EXPECT_EQ(panel, "pnlQuarterDays");
}

TEST_F(RentPayments, EachRecurrenceStoresWhatItsPanelSays) {
  // The figures after fill are what terms should hold once OK is pressed: those the case does not
  // set keep the starting 3, 9, 6 and Tuesday.
  struct Case {
    const char* button;
    std::function<void(QDialog&)> fill;
    TRentRecurrence recurrence;
    int frequency, day, month;
    TWeekDay weekDay;
    const char* panel;
  };
  const Case cases[] = {
      {"btnMonthly",
       [](QDialog& dialog) {
         SetNumber(dialog, "MonthlyDayOfMonth", 25);
         SetNumber(dialog, "MonthlyFrequency", 1);
       },
       TRentRecurrence::Monthly, 1, 25, 6, TWeekDay::Tuesday, "pnlMonthly"},
      {"btnHalfYearly",
       [](QDialog& dialog) {
         // Items count from 0, so item 2 is March, stored as month 3; the frequency of 3 stays.
         dialog.findChild<QComboBox*>("DateMonth")->setCurrentIndex(2);
         SetNumber(dialog, "DateDay", 25);
       },
       TRentRecurrence::HalfYearly, 3, 25, 3, TWeekDay::Tuesday, "pnlDate"},
      // The day comes from the date panel, which still shows the stored 9.
      {"btnWeekly",
       [](QDialog& dialog) {
         SetNumber(dialog, "WeeklyFrequency", 2);
         Click(dialog, "btnFriday");
       },
       TRentRecurrence::Weekly, 2, 9, 6, TWeekDay::Friday, "pnlWeekly"},
  };
  for (const Case& c : cases) {
    // OK wrote the last case's figures into terms, so each pass puts these five back. The set's
    // name and Advance are not put back: they have to survive all three cases.
    terms.Recurrence = TRentRecurrence::QuarterDays;
    terms.Frequency = 3;
    terms.DayOfMonth = 9;
    terms.MonthOfYear = 6;
    terms.WeekDay = TWeekDay::Tuesday;
    QString panel;
    ASSERT_TRUE(Execute([&](QDialog& dialog) {
      // The recurrence is chosen first, as a user would, so that its panel is up before fill sets
      // its fields.
      Click(dialog, c.button);
      c.fill(dialog);
      panel = dialog.findChild<QStackedWidget*>("pnlMain")->currentWidget()->objectName();
      Click(dialog, "OK");
    }));
    EXPECT_EQ(terms.Recurrence, c.recurrence) << c.button;
    EXPECT_EQ(terms.Frequency, c.frequency) << c.button;
    EXPECT_EQ(terms.DayOfMonth, c.day) << c.button;
    EXPECT_EQ(terms.MonthOfYear, c.month) << c.button;
    EXPECT_EQ(terms.WeekDay, c.weekDay) << c.button;
    EXPECT_EQ(terms.QuarterDaysProfileName, "English Traditional") << c.button;
    EXPECT_TRUE(terms.Advance) << c.button;
    EXPECT_EQ(panel, c.panel) << c.button;
  }
}

TEST_F(RentPayments, WithoutAChosenSetTheOldNameStays) {
  terms.QuarterDaysProfileName = "Old Set";
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    // Whatever row the dialog opened on, none is selected when OK is pressed, so there is no name
    // to store.
    dialog.findChild<QListWidget*>("QuarterDays")->clearSelection();
    Click(dialog, "OK");
  }));
  EXPECT_EQ(terms.QuarterDaysProfileName, "Old Set");
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    auto* sets = dialog.findChild<QListWidget*>("QuarterDays");
    // Row 1, counted from 0, is English Modern.
    sets->setCurrentRow(1);
    Click(dialog, "OK");
  }));
  EXPECT_EQ(terms.QuarterDaysProfileName, "English Modern");
  EXPECT_EQ(terms.GetDescription(), "English Modern Qtr Days");
}

}  // namespace
}  // namespace brantor
