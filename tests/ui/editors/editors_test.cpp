// The editors driven as a user drives them: typed text, then Return or leaving the edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "core/identity/object.h"
#include "support/scripted_message_boxes.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/enum_combo.h"
#include "ui/editors/interval_combo.h"
#include "ui/editors/money_edit.h"
#include "ui/editors/number_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/editors/profile_combo.h"

namespace brantor {
namespace {

// Types text over what the edit shows and presses Return.
void Enter(QLineEdit& edit, const QString& text) {
  edit.selectAll();
  edit.insert(text);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&edit, &press);
}

TEST(MoneyEdit, ShowsTheAmountWithItsPatternAndReadsTypedTextBack) {
  TMoneyEdit edit;
  edit.SetPattern("\"\xC2\xA3\",0.00");
  edit.SetValue(Money::FromRaw(12'345'678));
  EXPECT_EQ(edit.text(),
            "\xC2\xA3"
            "1,234.57");
  // Showing it rounded does not change the amount held.
  EXPECT_EQ(edit.Value(), Money::FromRaw(12'345'678));
  Enter(edit, "2,000.00015");
  EXPECT_EQ(edit.Value(), Money::FromRaw(20'000'002));
  EXPECT_EQ(edit.text(),
            "\xC2\xA3"
            "2,000.00");
}

TEST(MoneyEdit, UnreadableTextEmptiesTheEditAndIsWorthNothing) {
  TMoneyEdit edit;
  edit.SetValue(Money::FromRaw(50'000));
  Enter(edit, "five pounds");
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(edit.Value(), Money());
}

TEST(MoneyEdit, TextPutInWithoutReturnIsReadWhenTheValueIsAskedFor) {
  TMoneyEdit edit;
  edit.setText("75");
  EXPECT_EQ(edit.Value(), Money::FromRaw(750'000));
}

TEST(NumberEdits, PercentHoldsThePercentItselfAndUnreadableTextEmpties) {
  TPercentEdit percent;
  percent.SetValue(5.25);
  EXPECT_EQ(percent.text(), "5.250%");
  Enter(percent, "7.5");
  EXPECT_DOUBLE_EQ(percent.Value(), 7.5);
  EXPECT_EQ(percent.text(), "7.500%");
  TNumberEdit number;
  number.SetValue(12.75);
  EXPECT_EQ(number.text(), "12.75");
  Enter(number, "1O");
  EXPECT_EQ(number.text(), "");
  EXPECT_EQ(number.Value(), 0);
}

// A rate typed with a decimal comma, or one no rate can be, empties the edit as any unreadable
// text does; neither is held as a number the user never meant.
TEST(NumberEdits, PercentEmptiesForTextThatIsNoRate) {
  TPercentEdit percent;
  for (const char* typed : {"7,5", "12,34", "1,2,3", "1e20"}) {
    percent.SetValue(5.25);
    Enter(percent, typed);
    EXPECT_EQ(percent.text(), "") << typed;
    EXPECT_EQ(percent.Value(), 0) << typed;
  }
  Enter(percent, "-1,000");
  EXPECT_EQ(percent.Value(), -1000);
}

class DateEdit : public ::testing::Test {
 protected:
  DateEdit() { edit.SetMessageBoxes(boxes); }
  testing::ScriptedMessageBoxes boxes;
  TDateEdit edit;
};

TEST_F(DateEdit, MayBeEmptyAndReadsTheShortDateFormat) {
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(edit.Value(), kEmptyDate);
  Enter(edit, "5/3/2024");
  EXPECT_EQ(edit.Value(), EncodeDate(2024, 3, 5));
  EXPECT_EQ(edit.text(), "05/03/2024");
  Enter(edit, "");
  EXPECT_EQ(edit.Value(), kEmptyDate);
  QApplication::processEvents();
  EXPECT_TRUE(boxes.warnings.empty());
}

TEST_F(DateEdit, AnUnreadableDateEmptiesTheEditAndWarnsOnceAfterTheCommit) {
  edit.SetValue(EncodeDate(2024, 3, 5));
  Enter(edit, "30/02/2024");
  EXPECT_EQ(edit.text(), "");
  EXPECT_EQ(edit.Value(), kEmptyDate);
  // Not from inside the edit's own handling, but once that is over.
  EXPECT_TRUE(boxes.warnings.empty());
  // Leaving the edit afterwards commits again, with nothing new to read.
  QFocusEvent focusOut(QEvent::FocusOut);
  QApplication::sendEvent(&edit, &focusOut);
  QApplication::processEvents();
  EXPECT_EQ(boxes.warnings, std::vector<std::string>{"Invalid date."});
}

TEST(IntervalCombo, ShowsAnyUnlistedIntervalAsAnnualAndGivesBackTwelve) {
  TIntervalCombo combo;
  ASSERT_EQ(combo.count(), 4);
  const struct {
    int stored;
    const char* caption;
    int given;
  } cases[] = {{1, "Monthly", 1},  {3, "Quarterly", 3}, {6, "Half-Yearly", 6},
               {12, "Annual", 12}, {4, "Annual", 12},   {0, "Annual", 12}};
  for (const auto& c : cases) {
    combo.SetValue(c.stored);
    EXPECT_EQ(combo.currentText(), c.caption) << c.stored;
    EXPECT_EQ(combo.Value(), c.given) << c.stored;
  }
}

TEST(EnumCombo, KeepsAnUnknownStoredValueUntilAnotherIsPicked) {
  TEnumCombo combo;
  combo.SetChoices({{1, "Rack rent"}, {2, "Ground rent"}});
  combo.SetValue(2);
  EXPECT_EQ(combo.currentText(), "Ground rent");
  combo.SetValue(7);
  EXPECT_EQ(combo.currentText(), "7");
  EXPECT_EQ(combo.Value(), 7);
  // Loading another known value drops the stranger's entry.
  combo.SetValue(1);
  EXPECT_EQ(combo.count(), 2);
  combo.SetValue(7);
  combo.setCurrentIndex(0);
  EXPECT_EQ(combo.Value(), 1);
  EXPECT_EQ(combo.count(), 2);
}

TEST(ProfileCombo, OffersLocalThenThePropertysThenTheMastersProfiles) {
  VObject local, own, shared, elsewhere;
  own.Name = "Office";
  shared.Name = "Prime";
  elsewhere.Name = "Retired";
  TProfileCombo combo;
  combo.SetProfiles(&local, {{"Office", &own}}, {{"Prime", &shared}});
  QStringList captions;
  for (int i = 0; i < combo.count(); ++i) captions << combo.itemText(i);
  EXPECT_EQ(captions, (QStringList{"Local", "Office", "Prime"}));
  combo.SetValue(&shared);
  EXPECT_EQ(combo.Value(), &shared);
  // A profile from none of the lists stays chosen, shown in brackets.
  combo.SetValue(&elsewhere);
  EXPECT_EQ(combo.currentText(), "(Retired)");
  EXPECT_EQ(combo.Value(), &elsewhere);
  combo.SetValue(&local);
  EXPECT_EQ(combo.currentText(), "Local");
  EXPECT_EQ(combo.count(), 3);
}

}  // namespace
}  // namespace brantor
