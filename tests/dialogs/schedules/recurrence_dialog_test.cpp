// The recurrence dialog: the kind's panel, its details, the limits and the amount.
#include "dialogs/schedules/recurrence_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "core/profiles/recurrence.h"
#include "dialogs/modal_script.h"
#include "support/let_unit_model.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using testing::Click;
using testing::Day;
using testing::ModalScript;

// A plain copy of a recurrence's eight fields with a memberwise ==, so a single EXPECT_EQ checks
// the fields a dialog should change together with those it must leave alone.
struct Fields {
  TRecurrenceType Type;
  TRecurrenceAmount Amount;
  int Frequency;
  TWeekDay WeekDay;
  int DayOfMonth;
  int MonthOfYear;
  TDateTime StartDate;
  TDateTime EndDate;
  bool operator==(const Fields&) const = default;
};

// The values fill Fields by position, so their order must follow its declaration. DayOfMonth and
// MonthOfYear both land in int members, and nothing but this order keeps them apart.
Fields Of(const VRecurrence& recurrence) {
  return {recurrence.Type,       recurrence.Amount,      recurrence.Frequency, recurrence.WeekDay,
          recurrence.DayOfMonth, recurrence.MonthOfYear, recurrence.StartDate, recurrence.EndDate};
}

// Every 3 months on the 15th, from 1/1/2010 to 31/12/2019, the amount a total.
class RecurrenceDialog : public ::testing::Test {
 protected:
  RecurrenceDialog() {
    recurrence.Type = TRecurrenceType::Monthly;
    recurrence.Amount = TRecurrenceAmount::Total;
    recurrence.Frequency = 3;
    recurrence.WeekDay = TWeekDay::Tuesday;
    recurrence.DayOfMonth = 15;
    recurrence.MonthOfYear = 6;
    recurrence.StartDate = Day(1, 1, 2010);
    recurrence.EndDate = Day(31, 12, 2019);
  }

  // The script has to exist before the dialog opens, because Execute returns only once the step
  // has pressed a button. The result is the dialog's own: true after OK, false after Cancel. The
  // parent window lives just for this call.
  bool Execute(ModalScript::Step step) {
    ModalScript script({std::move(step)});
    QWidget mainWindow;
    return TRecurrenceDlgForm::Execute(recurrence, &mainWindow);
  }

  VRecurrence recurrence;
};

// Names the page on top of the stack. The stack must hold a page, since currentWidget() is null
// for an empty one; a page without an object name gives "".
QString Panel(QDialog& dialog) {
  QWidget* shown = dialog.findChild<QStackedWidget*>("pnlMain")->currentWidget();
  return shown->objectName();
}

TEST_F(RecurrenceDialog, EachKindShowsItsPanelFilledFromTheRecurrence) {
  std::vector<QString> panels;
  int monthlyDay = 0, dateDay = 0;
  QString month;
  // The step captures by reference because the widgets exist only while the dialog runs; the
  // values are copied out here and checked after it has closed.
  ASSERT_FALSE(Execute([&](QDialog& dialog) {
    panels.push_back(Panel(dialog));
    monthlyDay = dialog.findChild<QSpinBox*>("MonthlyDayOfMonth")->value();
    dateDay = dialog.findChild<QSpinBox*>("DateDay")->value();
    month = dialog.findChild<QComboBox*>("DateMonth")->currentText();
    testing::SaveWindowPicture(dialog, "recurrence_dialog.png");
    for (const char* kind : {"btnWeekly", "btnYearly"}) {
      dialog.findChild<QRadioButton*>(kind)->click();
      panels.push_back(Panel(dialog));
    }
    testing::SaveWindowPicture(dialog, "recurrence_dialog_yearly.png");
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(panels, (std::vector<QString>{"pnlMonthly", "pnlWeekly", "pnlDate"}));
  EXPECT_EQ(monthlyDay, 15);
  EXPECT_EQ(dateDay, 15);
  EXPECT_EQ(month, "June");
  // Cancel ended the dialog on the yearly panel, so the kind is still the monthly one.
  EXPECT_EQ(Of(recurrence).Type, TRecurrenceType::Monthly);
}

// The two day boxes get different values, 25 and 3, to show which one is read: with Yearly chosen,
// the date panel's 25 is stored. The month list counts from 0, so index 11 becomes month 12.
// Frequency 3 and Tuesday belong to other panels and stay.
TEST_F(RecurrenceDialog, MonthlyToYearlyTakesTheDatePanelsDayAndEmptyLimitsStoreNoDate) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    dialog.findChild<QRadioButton*>("btnYearly")->click();
    dialog.findChild<QSpinBox*>("DateDay")->setValue(25);
    dialog.findChild<QSpinBox*>("MonthlyDayOfMonth")->setValue(3);
    dialog.findChild<QComboBox*>("DateMonth")->setCurrentIndex(11);
    dialog.findChild<QRadioButton*>("btnAnnual")->click();
    testing::Type(dialog, "StartDate", "");
    testing::Type(dialog, "EndDate", "");
    Click(dialog, "OK");
  }));
  EXPECT_EQ(Of(recurrence), (Fields{TRecurrenceType::Yearly, TRecurrenceAmount::Annual, 3,
                                    TWeekDay::Tuesday, 25, 12, kEmptyDate, kEmptyDate}));
}

// Only the kind, the frequency (3 to 2) and the weekday (Tuesday to Friday) may change; day 15,
// month 6 and both limits are compared too.
TEST_F(RecurrenceDialog, WeeklyTakesItsFrequencyAndDayAndKeepsTheDayOfMonth) {
  ASSERT_TRUE(Execute([](QDialog& dialog) {
    dialog.findChild<QRadioButton*>("btnWeekly")->click();
    dialog.findChild<QSpinBox*>("WeeklyFrequency")->setValue(2);
    dialog.findChild<QRadioButton*>("btnFriday")->click();
    Click(dialog, "OK");
  }));
  EXPECT_EQ(Of(recurrence), (Fields{TRecurrenceType::Weekly, TRecurrenceAmount::Total, 2,
                                    TWeekDay::Friday, 15, 6, Day(1, 1, 2010), Day(31, 12, 2019)}));
}

// A newer file's kind, or a month that is none, shows nothing chosen and comes back unchanged.
TEST_F(RecurrenceDialog, WhatIsNotShownIsKeptAndNoMonthZeroIsStored) {
  recurrence.Type = static_cast<TRecurrenceType>(3);
  recurrence.MonthOfYear = 0;
  // Taken after the two odd values are set, so the comparison at the end covers them: OK still
  // returns true, yet kind 3 and month 0 must both survive it.
  const Fields stored = Of(recurrence);
  QString panel;
  ASSERT_TRUE(Execute([&](QDialog& dialog) {
    panel = Panel(dialog);
    Click(dialog, "OK");
  }));
  EXPECT_EQ(panel, "");
  EXPECT_EQ(Of(recurrence), stored);
}

// Edits a choice and a typed date before cancelling, so neither kind of input may reach the
// recurrence ahead of OK.
TEST_F(RecurrenceDialog, CancelLeavesTheRecurrenceAsItWas) {
  const Fields stored = Of(recurrence);
  ASSERT_FALSE(Execute([](QDialog& dialog) {
    dialog.findChild<QRadioButton*>("btnWeekly")->click();
    testing::Type(dialog, "EndDate", "1/1/2030");
    Click(dialog, "Cancel");
  }));
  EXPECT_EQ(Of(recurrence), stored);
}

}  // namespace
}  // namespace brantor
