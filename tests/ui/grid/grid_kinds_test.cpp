// Cells whose editor and display depend on the record, whole numbers within limits, and stored
// enumeration values the grid does not know.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "ui/editors/typed_figure.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_values.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

struct Row {
  int Count = 0;
  int Use = 1;
  double Value = 0;
  bool IsRate = false;  // the value is a rate rather than an amount
  Money Amount{};
  double Area = 0;
  TDateTime Start = kEmptyDate;
};

enum { kCount, kUse, kValue, kAmount, kArea, kStart };

class KindsSource : public TGridDataSource {
 public:
  KindsSource()
      : TGridDataSource(
            {{.Caption = "Count",
              .Kind = TColumnKind::Integer,
              .Name = "Count",
              .Minimum = 0,
              .Maximum = 10},
             {.Caption = "Use",
              .Kind = TColumnKind::Enumeration,
              .Name = "Use",
              .Choices = {{1, "Retail"}, {2, "Office"}}},
             {.Caption = "Value", .Kind = TColumnKind::Float, .Format = ",0.00", .Name = "Value"},
             {.Caption = "Amount",
              .Kind = TColumnKind::Money,
              .Format = "\"\xC2\xA3\",0",
              .Name = "Amount"},
             {.Caption = "Area",
              .Kind = TColumnKind::Float,
              .Format = "0.00",
              .Name = "Area",
              .Minimum = kAreaFigure.Lowest,
              .Maximum = kAreaFigure.Highest},
             {.Caption = "Start", .Kind = TColumnKind::Date, .Name = "Start"}}) {}

  std::vector<Row> Rows;

  int RecordCount() const override { return static_cast<int>(Rows.size()); }
  QVariant GetValue(int record, int column) const override {
    const Row& row = Rows[record];
    switch (column) {
      case kCount:
        return row.Count;
      case kUse:
        return row.Use;
      case kAmount:
        return QVariant::fromValue(row.Amount);
      case kArea:
        return row.Area;
      case kStart:
        return IsEmptyDate(row.Start) ? QVariant() : QVariant(row.Start);
      default:
        return row.Value;
    }
  }
  TColumnKind KindOf(int record, int column) const override {
    if (column == kValue && Rows[record].IsRate) return TColumnKind::Percent;
    return TGridDataSource::KindOf(record, column);
  }

 protected:
  int AppendItem() override {
    Rows.emplace_back();
    return RecordCount() - 1;
  }
  void InsertItem(int record) override { Rows.insert(Rows.begin() + record, Row{}); }
  void DeleteItem(int record) override { Rows.erase(Rows.begin() + record); }
  void WriteValue(int record, int column, const QVariant& value) override {
    Row& row = Rows[record];
    if (column == kCount) row.Count = value.isValid() ? value.toInt() : 0;
    if (column == kUse) row.Use = value.toInt();
    if (column == kValue) row.Value = VariantToFloat(value);
    if (column == kAmount) row.Amount = VariantToMoney(value);
    if (column == kArea) row.Area = VariantToFloat(value);
    if (column == kStart) row.Start = value.isValid() ? VariantToDate(value) : kEmptyDate;
  }
};

class GridKinds : public ::testing::Test {
 protected:
  GridKinds() {
    source.Rows = {{3, 2, 1234.5, false}, {4, 7, 0.065, true}};
    view.SetSource(&source);
    view.show();
    view.SetQuickEdit(true, false, {});
    view.Delegate().Warn = [this](const QString& text) { warnings.push_back(text.toStdString()); };
  }
  QString Shown(int record, int column) {
    return source.data(source.index(record, column), Qt::DisplayRole).toString();
  }
  QWidget* Edit(int record, int column) {
    view.setCurrentIndex(source.index(record, column));
    if (view.Delegate().OpenEditor() == nullptr) view.edit(view.currentIndex());
    return view.Delegate().OpenEditor();
  }

  // Types text into the record's cell and leaves it.
  void Type(int record, int column, const char* text) {
    auto* editor = qobject_cast<QLineEdit*>(Edit(record, column));
    ASSERT_NE(editor, nullptr) << text;
    editor->setText(text);
    view.PostEdit();
  }
  // Each typed cell's value, a rate in the record that holds one.
  std::vector<double> Values() {
    return {static_cast<double>(source.Rows[0].Count), source.Rows[0].Value, source.Rows[1].Value,
            source.Rows[0].Amount.ToDouble(),          source.Rows[0].Area,  source.Rows[0].Start};
  }

  KindsSource source;
  TGridView view;
  std::vector<std::string> warnings;
};

TEST_F(GridKinds, EachRecordShowsItsValueAsItsOwnKindSays) {
  EXPECT_EQ(Shown(0, kValue), "1,234.50");
  EXPECT_EQ(source.KindOf(1, kValue), TColumnKind::Percent);
  EXPECT_EQ(Shown(0, kUse), "Office");
  // A stored value the list does not offer shows as itself, neither hidden nor replaced.
  EXPECT_EQ(Shown(1, kUse), "7");
}

// A cell of each kind refuses text its figure cannot be with a warning naming what was typed,
// once the edit is over, and keeps the value it held: never 0 nor a number never typed. Text its
// figure can be is taken without a word.
TEST_F(GridKinds, TextACellsFigureCannotBeIsRefusedAndTheValueKept) {
  constexpr std::optional<double> kRefused;
  const std::pair<int, int> cells[] = {{0, kCount},  {0, kValue}, {1, kValue},
                                       {0, kAmount}, {0, kArea},  {0, kStart}};
  // What each cell holds once the text is typed, in the order of cells; kRefused where the text
  // is refused. Whole numbers 0 to 10, a rate within 1000 %, an area not below 0.
  const struct {
    const char* typed;
    std::vector<std::optional<double>> held;
  } cases[] = {
      {"7,5", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"12,34", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"7 5", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"1,2,3", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"abc", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"1e20", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
      {"1000.5", {kRefused, 1000.5, kRefused, 1000.5, 1000.5, kRefused}},
      {"-1", {kRefused, -1, -1, -1, kRefused, kRefused}},
      {"15", {kRefused, 15, 15, 15, 15, kRefused}},
  };
  for (const auto& c : cases) {
    source.Rows = {{3, 2, 1234.5, false}, {4, 7, 0.065, true}};
    source.Rows[0].Amount = Money::FromRaw(425'000'000);
    source.Rows[0].Area = 250;
    source.Rows[0].Start = EncodeDate(2024, 3, 25);
    const std::vector<double> held = Values();
    for (std::size_t index = 0; index < std::size(cells); ++index) {
      SCOPED_TRACE(std::string(c.typed) + " in cell " + std::to_string(index));
      const auto [record, column] = cells[index];
      warnings.clear();
      Type(record, column, c.typed);
      EXPECT_TRUE(warnings.empty());
      QApplication::processEvents();
      if (c.held[index]) {
        EXPECT_EQ(Values()[index], *c.held[index]);
        EXPECT_TRUE(warnings.empty());
        continue;
      }
      EXPECT_EQ(Values()[index], held[index]);
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0].rfind("'" + std::string(c.typed) + "' is not ", 0), 0u) << warnings[0];
    }
  }
}

// A cell whose editor is opened and left with nothing typed, by Tab or Return, keeps its value as
// it is without a word, however far beyond the column's bounds it was loaded.
TEST_F(GridKinds, ACellPassedOverKeepsAValueBeyondItsBoundsWithoutAWord) {
  source.Rows[0].Count = 24;
  source.Rows[0].Value = 2 * kMaxFigure;
  source.Rows[1].Value = 1500;
  source.Rows[0].Amount = Money::FromDouble(-2 * kMaxAmount);
  source.Rows[0].Area = 2 * kMaxArea;
  source.Rows[0].Start = EncodeDate(2024, 3, 25);
  const std::vector<double> held = Values();
  const std::pair<int, int> cells[] = {{0, kCount},  {0, kValue}, {1, kValue},
                                       {0, kAmount}, {0, kArea},  {0, kStart}};
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
    for (const auto& [record, column] : cells) {
      QWidget* editor = Edit(record, column);
      ASSERT_NE(editor, nullptr);
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(editor, &press);
      QApplication::processEvents();
      EXPECT_NE(view.Delegate().OpenEditor(), editor) << key << " left column " << column;
      EXPECT_EQ(Values(), held) << key << " in column " << column << " of record " << record;
    }
  }
  EXPECT_EQ(warnings, std::vector<std::string>{});
}

// A cell reads typed numbers as the dialogs' editors do, a blank standing for a thousands
// separator only where one would group the whole part in threes.
TEST_F(GridKinds, TypedNumbersAreReadAsMeant) {
  const struct {
    const char* typed;
    int record;  // 0 an amount, 1 a rate
    double stored;
  } cases[] = {
      {"7.5", 0, 7.5},        {"1,234", 0, 1234},
      {"1,234.5", 0, 1234.5}, {"12,345,678", 0, 12345678},
      {"1 234", 0, 1234},     {"12 345 678", 0, 12345678},
      {"7.5", 1, 7.5},        {"-1,000", 1, -1000},
      {"1 000", 1, 1000},
  };
  for (const auto& c : cases) {
    Type(c.record, kValue, c.typed);
    EXPECT_EQ(source.Rows[c.record].Value, c.stored) << c.typed << " in record " << c.record;
  }
  for (const char* typed : {"1 234", "12,345,678"}) {
    Type(0, kAmount, typed);
    Type(0, kArea, typed);
    EXPECT_EQ(source.Rows[0].Amount.ToDouble(), source.Rows[0].Area) << typed;
  }
  EXPECT_EQ(source.Rows[0].Area, 12345678);
  Type(0, kCount, "10");
  EXPECT_EQ(source.Rows[0].Count, 10);
  QApplication::processEvents();
  EXPECT_TRUE(warnings.empty());
}

// Clearing a cell is what the user asked for, not a refusal.
TEST_F(GridKinds, ABlankCellIsClearedWithoutAWord) {
  source.Rows[0].Area = 250;
  source.Rows[0].Start = EncodeDate(2024, 3, 25);
  Type(0, kArea, "");
  Type(0, kStart, " ");
  EXPECT_EQ(source.Rows[0].Area, 0);
  EXPECT_TRUE(IsEmptyDate(source.Rows[0].Start));
  QApplication::processEvents();
  EXPECT_TRUE(warnings.empty());
}

TEST_F(GridKinds, AnUnknownEnumerationValueSurvivesAnEditLeftAlone) {
  auto* combo = qobject_cast<QComboBox*>(Edit(1, kUse));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->currentText(), "7");
  view.PostEdit();
  EXPECT_EQ(source.Rows[1].Use, 7);

  combo = qobject_cast<QComboBox*>(Edit(1, kUse));
  ASSERT_NE(combo, nullptr);
  combo->setCurrentIndex(combo->findText("Retail"));
  view.PostEdit();
  EXPECT_EQ(source.Rows[1].Use, 1);
}

TEST_F(GridKinds, ColumnsAreFoundByTheirStableNames) {
  EXPECT_EQ(source.ColumnNamed("Use"), kUse);
  EXPECT_FALSE(source.headerData(kUse, Qt::Horizontal, Qt::FontRole).isValid());
  EXPECT_EQ(source.ColumnNamed("Caption"), -1);
}

}  // namespace
}  // namespace brantor
