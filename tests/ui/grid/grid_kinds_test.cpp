// Cells whose editor and display depend on the record, whole numbers within limits, and stored
// enumeration values the grid does not know.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <vector>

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
};

enum { kCount, kUse, kValue };

class KindsSource : public TGridDataSource {
 public:
  KindsSource()
      : TGridDataSource({{.Caption = "Count",
                          .Kind = TColumnKind::Integer,
                          .Name = "Count",
                          .Minimum = 0,
                          .Maximum = 10},
                         {.Caption = "Use",
                          .Kind = TColumnKind::Enumeration,
                          .Name = "Use",
                          .Choices = {{1, "Retail"}, {2, "Office"}}},
                         {.Caption = "Value",
                          .Kind = TColumnKind::Float,
                          .Format = ",0.00",
                          .Name = "Value"}}) {}

  std::vector<Row> Rows;

  int RecordCount() const override { return static_cast<int>(Rows.size()); }
  QVariant GetValue(int record, int column) const override {
    const Row& row = Rows[record];
    switch (column) {
      case kCount:
        return row.Count;
      case kUse:
        return row.Use;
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
  }
};

class GridKinds : public ::testing::Test {
 protected:
  GridKinds() {
    source.Rows = {{3, 2, 1234.5, false}, {4, 7, 0.065, true}};
    view.SetSource(&source);
    view.show();
    view.SetQuickEdit(true, false, {});
  }
  QString Shown(int record, int column) {
    return source.data(source.index(record, column), Qt::DisplayRole).toString();
  }
  QWidget* Edit(int record, int column) {
    view.setCurrentIndex(source.index(record, column));
    if (view.Delegate().OpenEditor() == nullptr) view.edit(view.currentIndex());
    return view.Delegate().OpenEditor();
  }

  KindsSource source;
  TGridView view;
};

TEST_F(GridKinds, EachRecordShowsItsValueAsItsOwnKindSays) {
  EXPECT_EQ(Shown(0, kValue), "1,234.50");
  EXPECT_EQ(source.KindOf(1, kValue), TColumnKind::Percent);
  EXPECT_EQ(Shown(0, kUse), "Office");
  // A stored value the list does not offer shows as itself, neither hidden nor replaced.
  EXPECT_EQ(Shown(1, kUse), "7");
}

TEST_F(GridKinds, WholeNumbersStayWithinTheColumnsLimits) {
  struct Case {
    const char* typed;
    int stored;
  };
  for (const Case& c : {Case{"5", 5}, Case{"15", 10}, Case{"-3", 0}, Case{"1.5", 0}, Case{"abc", 0},
                        Case{" 8 ", 8}}) {
    auto* editor = qobject_cast<QLineEdit*>(Edit(0, kCount));
    ASSERT_NE(editor, nullptr) << c.typed;
    editor->setText(c.typed);
    view.PostEdit();
    EXPECT_EQ(source.Rows[0].Count, c.stored) << c.typed;
  }
}

// A cell reads typed numbers as the dialogs' editors do: a separator that does not group the
// whole part in threes, or a rate no percentage can be, clears the cell rather than store a
// number the user never typed.
TEST_F(GridKinds, TypedNumbersAreReadAsMeantOrClearTheCell) {
  const struct {
    const char* typed;
    int record;  // 0 an amount, 1 a rate
    double stored;
  } cases[] = {
      {"7.5", 0, 7.5}, {"1,234", 0, 1234}, {"1,234.5", 0, 1234.5}, {"12,345,678", 0, 12345678},
      {"7,5", 0, 0},   {"12,34", 0, 0},    {"7.5", 1, 7.5},        {"7,5", 1, 0},
      {"12,34", 1, 0}, {"1,2,3", 1, 0},    {"1e20", 1, 0},         {"1,234", 1, 0},
  };
  for (const auto& c : cases) {
    source.Rows[c.record].Value = 99;
    auto* editor = qobject_cast<QLineEdit*>(Edit(c.record, kValue));
    ASSERT_NE(editor, nullptr) << c.typed;
    editor->setText(c.typed);
    view.PostEdit();
    EXPECT_EQ(source.Rows[c.record].Value, c.stored) << c.typed << " in record " << c.record;
  }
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
