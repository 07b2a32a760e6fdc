/*
 * Checks that a column layout carries order, width and visibility between a grid view, its own
 * entries and an ini file. The fixture captures the columns of a view once; tests then change the
 * entries and apply them to a view, or change the view and read it back. The header's visual
 * order, spelled as a string of one-letter captions, is what most checks on order compare.
 */
#include "ui/grid/grid_column_layout.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/settings/ini_file.h"
#include "support/expect_error.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_view.h"

namespace brantor {
namespace {

// Five named columns and no records: only the columns matter here.
class ColumnsOnly : public TGridDataSource {
 public:
  ColumnsOnly()
      : TGridDataSource({{.Caption = "A", .Name = "colA"},
                         {.Caption = "B", .Name = "colB"},
                         {.Caption = "C", .Name = "colC"},
                         {.Caption = "D", .Name = "colD"},
                         {.Caption = "E", .Name = "colE"}}) {}
  int RecordCount() const override { return 0; }
  QVariant GetValue(int, int) const override { return {}; }

 protected:
  int AppendItem() override { return 0; }
  void InsertItem(int) override {}
  void DeleteItem(int) override {}
  void WriteValue(int, int, const QVariant&) override {}
};

class Layout : public ::testing::Test {
 protected:
  // The source goes in first, as the view has no columns to capture without it. SetIndices relies
  // on the capture: it uses what FindColumn returns without a null check.
  Layout() {
    view.SetSource(&source);
    view.horizontalHeader()->setSectionsMovable(true);
    layout.CaptureColumns(view);
  }
  // The captions in the order the grid shows them.
  std::string Shown() const {
    std::string order;
    const QHeaderView& header = *view.horizontalHeader();
    for (int visual = 0; visual < header.count(); ++visual)
      order += source.Column(header.logicalIndex(visual)).Caption.toStdString();
    return order;
  }
  void SetIndices(const std::vector<int>& indices) {
    // Position i stands for a column and the value for its place: indices[1] = 3 puts colB fourth.
    for (std::size_t i = 0; i < indices.size(); ++i)
      layout.FindColumn("col" + std::string(1, static_cast<char>('A' + i)))->Index = indices[i];
  }

  ColumnsOnly source;
  TGridView view;
  TGridColumnLayout layout;
};

// Moving the entries one at a time in list order loses the saved order for some permutations;
// every one of the 120 must come back.
TEST_F(Layout, EverySavedOrderComesBack) {
  std::vector<int> indices(5);
  // next_permutation stops after the last order in sorting sequence, so only a sorted start goes
  // through all 120.
  std::iota(indices.begin(), indices.end(), 0);
  do {
    // A new view each time starts in the source's order, so no permutation builds on the moves of
    // the one before.
    auto fresh = std::make_unique<TGridView>();
    fresh->SetSource(&source);
    SetIndices(indices);
    layout.ApplyToView(*fresh);
    std::string expected(5, ' ');
    // For {2, 0, 1, 3, 4}, A goes to place 2, B to 0 and C to 1, which gives "BCADE".
    for (int i = 0; i < 5; ++i) expected[indices[i]] = static_cast<char>('A' + i);
    std::string shown;
    for (int visual = 0; visual < 5; ++visual)
      shown += source.Column(fresh->horizontalHeader()->logicalIndex(visual)).Caption.toStdString();
    ASSERT_EQ(shown, expected);
  } while (std::next_permutation(indices.begin(), indices.end()));
}

TEST_F(Layout, PlacesBeyondTheGridAndSharedPlacesAreTamed) {
  // Place 99 is past the last column, so B simply comes after the others.
  SetIndices({0, 99, 1, 2, 3});
  layout.ApplyToView(view);
  EXPECT_EQ(Shown(), "ACDEB");
  // D and E share place 0, and A, B and C share place 1. Ties go by column order, not by the order
  // on show: the view still stands at "ACDEB", yet B comes before C.
  SetIndices({1, 1, 1, 0, 0});
  layout.ApplyToView(view);
  EXPECT_EQ(Shown(), "DEABC");
}

TEST_F(Layout, ReadsTheGridAsTheUserLeftItAndResets) {
  view.horizontalHeader()->moveSection(4, 0);
  view.setColumnHidden(1, true);
  view.setColumnWidth(2, 123);
  layout.ReadFromView(view);
  // E was moved from the last place to the first. The name is written in capitals to show that the
  // lookup ignores case.
  EXPECT_EQ(layout.FindColumn("COLE")->Index, 0);
  EXPECT_FALSE(layout.FindColumn("colB")->Visible);
  EXPECT_EQ(layout.FindColumn("colC")->Width, 123);
  layout.ResetColumns();
  TGridView fresh;
  fresh.SetSource(&source);
  layout.ApplyToView(fresh);
  EXPECT_FALSE(fresh.isColumnHidden(1));
  EXPECT_EQ(fresh.horizontalHeader()->logicalIndex(0), 0);
}

TEST_F(Layout, AColumnTheLayoutDoesNotKnowIsAnError) {
  TGridColumnLayout empty;
  testing::ExpectError([&] { empty.ReadFromView(view); }, "Could not find column!");
}

TEST_F(Layout, KeepsItsEntriesInTheSettingsFile) {
  SetIndices({4, 3, 2, 1, 0});
  layout.FindColumn("colB")->Visible = false;
  IniFile ini;
  ini.WriteString("Views", "FontName", "Arial");
  // Another view's entry for the same column name: Load must give colA the 4 saved for UnitView,
  // not this 3.
  ini.WriteInteger("OtherView:Columns:colA", "Index", 3);
  layout.Save(ini, "UnitView");
  EXPECT_EQ(ini.ReadInteger("UnitView:Columns:colA", "Index", -1), 4);
  EXPECT_FALSE(ini.ReadBool("UnitView:Columns:colB", "Visible", true));
  // A column the grid does not have, under a section name in lower case; its place 0 clashes with
  // colE's and must not upset the known columns.
  ini.WriteInteger("unitview:columns:colUnknown", "Index", 0);

  TGridColumnLayout loaded;
  // The view still has colA first and colB shown, so finding 4 and hidden afterwards proves that
  // the values came from the file.
  loaded.CaptureColumns(view);
  loaded.Load(ini, "UnitView");
  for (const TGridColumnEntry& entry : layout.Columns()) {
    const TGridColumnEntry* read = loaded.FindColumn(entry.Name);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Index, entry.Index) << entry.Name;
    EXPECT_EQ(read->Visible, entry.Visible) << entry.Name;
  }
}

}  // namespace
}  // namespace brantor
