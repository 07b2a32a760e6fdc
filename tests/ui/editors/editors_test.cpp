// The editors driven as a user drives them: typed text, then Return or leaving the edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <optional>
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
#include "ui/editors/typed_figure.h"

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

TEST(MoneyEdit, TextPutInWithoutReturnIsReadWhenTheValueIsAskedFor) {
  TMoneyEdit edit;
  edit.setText("75");
  EXPECT_EQ(edit.Value(), Money::FromRaw(750'000));
}

TEST(NumberEdits, PercentHoldsThePercentItself) {
  TPercentEdit percent;
  percent.SetValue(5.25);
  EXPECT_EQ(percent.text(), "5.250%");
  Enter(percent, "7.5");
  EXPECT_DOUBLE_EQ(percent.Value(), 7.5);
  EXPECT_EQ(percent.text(), "7.500%");
  Enter(percent, "-1,000");
  EXPECT_EQ(percent.Value(), -1000);
}

// Every editor of a figure, holding a value of its own before anything is typed.
class FigureEditors : public ::testing::Test {
 protected:
  FigureEditors() {
    for (TFormattedEdit* edit : Edits()) edit->SetMessageBoxes(boxes);
    money.SetPattern("\"\xC2\xA3\",0");
  }
  std::vector<TFormattedEdit*> Edits() { return {&money, &number, &percent, &area, &date}; }
  void Hold() {
    money.SetValue(Money::FromRaw(425'000'000));
    number.SetValue(12.75);
    percent.SetValue(8.5);
    area.SetValue(250);
    date.SetValue(EncodeDate(2024, 3, 25));
  }
  // The values held, each as its edit gives it back.
  std::vector<double> Values() {
    return {money.Value().ToDouble(), number.Value(), percent.Value(), area.Value(), date.Value()};
  }
  std::vector<QString> Texts() {
    std::vector<QString> texts;
    for (TFormattedEdit* edit : Edits()) texts.push_back(edit->text());
    return texts;
  }

  testing::ScriptedMessageBoxes boxes;
  TMoneyEdit money;
  TNumberEdit number;
  TPercentEdit percent;
  TNumberEdit area{nullptr, "0.00", kAreaFigure};
  TDateEdit date;
};

// Text no figure of the edit can be is refused with a warning naming what was typed, and the
// edit keeps, and shows, the value it held: never 0, nor a number the user never typed. Text its
// figure can be is taken without a word.
TEST_F(FigureEditors, RefuseTextTheirFigureCannotBeAndKeepTheValueHeld) {
  constexpr std::optional<double> kRefused;
  // What each edit holds once the text is typed, in the order of Edits(); kRefused where the
  // text is refused.
  const struct {
    const char* typed;
    std::vector<std::optional<double>> held;
  } cases[] = {
      {"7,5", {kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"12,34", {kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"7 5", {kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"1,2,3", {kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"abc", {kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"1e20", {kRefused, kRefused, kRefused, kRefused, kRefused}},
      // A negative number is refused only where the figure cannot be below 0: an area.
      {"-1", {-1, -1, -1, kRefused, kRefused}},
      {"1,250", {1250, 1250, kRefused, 1250, kRefused}},
  };
  for (const auto& c : cases) {
    Hold();
    const std::vector<double> held = Values();
    for (std::size_t index = 0; index < Edits().size(); ++index) {
      SCOPED_TRACE(std::string(c.typed) + " in edit " + std::to_string(index));
      TFormattedEdit& edit = *Edits()[index];
      boxes.warnings.clear();
      Enter(edit, c.typed);
      // Said once the commit is over, not from inside the edit's own handling.
      EXPECT_TRUE(boxes.warnings.empty());
      QApplication::processEvents();
      if (c.held[index]) {
        EXPECT_EQ(Values()[index], *c.held[index]);
        EXPECT_TRUE(boxes.warnings.empty());
        continue;
      }
      // The value held stays; the text stays as typed, for the user to mend.
      EXPECT_EQ(edit.text(), c.typed);
      EXPECT_EQ(Values()[index], held[index]);
      ASSERT_EQ(boxes.warnings.size(), 1u);
      EXPECT_EQ(boxes.warnings[0].rfind("'" + std::string(c.typed) + "' is not ", 0), 0u)
          << boxes.warnings[0];
    }
  }
}

TEST_F(FigureEditors, NameWhatWasTypedAndWhatTheFieldTakes) {
  Hold();
  const struct {
    TFormattedEdit* edit;
    const char* typed;
    const char* warning;
  } cases[] = {
      {&number, "7,5", "'7,5' is not a number. Type a number such as 7.5."},
      {&money, "45,5", "'45,5' is not a number. Type an amount such as 7.5."},
      {&percent, "1000.5",
       "'1000.5' is not a rate the program can work with. Type a percentage between -1000 and "
       "1000."},
      {&money, "1e20",
       "'1e20' is not an amount the program can work with. Type an amount between "
       "-100,000,000,000,000 and 100,000,000,000,000."},
      {&area, "1e20",
       "'1e20' is not a number the program can work with. Type a number between 0 and "
       "100,000,000."},
      {&date, "31/02/2024", "'31/02/2024' is not a date. Type a date such as 31/12/2026."},
  };
  for (const auto& c : cases) {
    boxes.warnings.clear();
    Enter(*c.edit, c.typed);
    QApplication::processEvents();
    EXPECT_EQ(boxes.warnings, std::vector<std::string>{c.warning});
  }
}

// A blank stands for a thousands separator only where one would group the whole part in threes.
TEST_F(FigureEditors, ReadNumbersTypedWithGroupingAsMeant) {
  const struct {
    const char* typed;
    double number;
  } cases[] = {{"7.5", 7.5},
               {"1,234", 1234},
               {"1 234", 1234},
               {"12,345,678", 12345678},
               {"12 345 678.5", 12345678.5},
               {" 950 ", 950}};
  for (const auto& c : cases) {
    Hold();
    for (QLineEdit* edit : std::vector<QLineEdit*>{&money, &number, &area}) Enter(*edit, c.typed);
    EXPECT_EQ(money.Value().ToDouble(), c.number) << c.typed;
    EXPECT_EQ(number.Value(), c.number) << c.typed;
    EXPECT_EQ(area.Value(), c.number) << c.typed;
  }
  Enter(percent, "1 000");
  EXPECT_EQ(percent.Value(), 1000);
  QApplication::processEvents();
  EXPECT_TRUE(boxes.warnings.empty());
}

// Blank text empties the field, as the user asked; it is no refusal.
TEST_F(FigureEditors, BlankTextEmptiesTheFieldWithoutAWord) {
  Hold();
  for (TFormattedEdit* edit : Edits()) Enter(*edit, "");
  EXPECT_EQ(Values(), (std::vector<double>{0, 0, 0, 0, kEmptyDate}));
  QApplication::processEvents();
  EXPECT_TRUE(boxes.warnings.empty());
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

TEST_F(DateEdit, AnUnreadableDateWarnsOnceAfterTheCommit) {
  edit.SetValue(EncodeDate(2024, 3, 5));
  Enter(edit, "30/02/2024");
  EXPECT_EQ(edit.text(), "30/02/2024");
  EXPECT_EQ(edit.Value(), EncodeDate(2024, 3, 5));
  // Leaving the edit afterwards commits again, with nothing new to read.
  QFocusEvent focusOut(QEvent::FocusOut);
  QApplication::sendEvent(&edit, &focusOut);
  QApplication::processEvents();
  EXPECT_EQ(boxes.warnings.size(), 1u);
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
