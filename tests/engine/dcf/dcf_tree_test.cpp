/*
 * Checks the grouped view of a discounted cash flow, a tree in which item rows are placed under
 * the values of the chosen columns and summed upwards, along with the group rows and spreadsheet
 * names next to it. The order of work is fixed: rows get their fields, texts and payments, are
 * laid out over the columns and registered with the tree, grouping columns are chosen, and then
 * BuildTree makes the nodes. Most trees are compared as an indented text, so that placement, order
 * and sums are checked at once.
 */
#include "engine/dcf/dcf_tree_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/currency_converter.h"
#include "core/currencies/fx_rate_scenario.h"
#include "core/model/units/unit.h"
#include "core/runtime/text_compare.h"
#include "dcf_test_support.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/excel_names.h"
#include "engine/dcf/gross_rent_sub_row.h"
#include "support/expect_error.h"
#include "support/recording_notifier.h"

namespace brantor {
namespace {

using dcf_testing::D;

// The tree as indented lines: a node's texts joined by "|", then its values from the first
// period column on.
void AddOutline(const VDCFTreeNode& node, int depth, std::string& outline) {
  // Two blanks for each level; the cast avoids mixing a signed depth with the string's unsigned
  // length.
  outline += std::string(static_cast<std::size_t>(depth) * 2, ' ');
  const std::vector<std::string>& texts = node.GetTexts();
  // A separator is written even before an empty text, so a cost without a second caption prints as
  // "Insurance|" and a row with two empty captions as "|".
  for (std::size_t i = 0; i < texts.size(); ++i) outline += (i > 0 ? "|" : "") + texts[i];
  outline += ":";
  // The two caption positions are skipped; a node without values prints nothing after its colon.
  for (int j = kFirstValueColumn; j < node.GetCount(); ++j) outline += " " + node.GetText(j);
  outline += "\n";
  const VDCFTreeNodes& children = node.GetChildren();
  for (int i = 0; i < children.GetCount(); ++i) AddOutline(children.GetItem(i), depth + 1, outline);
}

std::string Outline(const VDCFTreeData& tree) {
  std::string outline;
  // A tree without a root gives an empty text.
  if (tree.Root() != nullptr) AddOutline(*tree.Root(), 0, outline);
  return outline;
}

// Property "Alpha" over two yearly columns: units U1 (10,000 a year) and U2 (20,000), head rent
// of tenure T1 under U1 (-3,000), cost Insurance without a group (-500 per unit) and Repairs in
// group "Maintenance" (-1,000 per unit), registered in the grouped view as the section builders
// do.
class AlphaTree : public ::testing::Test {
 protected:
  // One head rent or cost line: its caption, its group, where empty means none, and the amount it
  // takes from each unit.
  struct Item {
    std::string caption;
    std::string group;
    std::vector<std::pair<VGrossRentRow*, double>> subRows;  // unit row, yearly amount
  };

  AlphaTree() {
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2010, 1, 1);
    // The tests do not go through the sheet's Build, so the columns are cut by hand; the layout
    // and the tree both depend on them.
    dcf_.Columns.Build(dcf_.Settings.Interval, dcf_.Settings.StartDate, dcf_.Settings.ExitDate);
    tree_.AddGroupValue("Section", "Gross Rent");
    tree_.AddGroupValue("Property", "Alpha");
  }

  // Gives a unit a row for the sheet and an item row for the grouped view with the same payments
  // and captions. The sheet row is returned because the sub-rows of head rent and costs are tied
  // to it.
  VGrossRentRow& AddUnit(VUnit& unit, const std::string& name, const std::string& tenant,
                         double yearly) {
    auto& row = dcf_.AddRow(std::make_unique<VGrossRentRow>(unit));
    row.SetTextCell(0, name);
    row.SetTextCell(1, tenant);
    AddYearly(row, yearly);
    auto& item = dcf_.AddItemRow(std::make_unique<VGrossRentItemRow>(&unit));
    item.SetField("Group", "Ungrouped");
    item.SetField("Section", "Gross Rent");
    item.SetField("Property", "Alpha");
    // Takes over the payments the unit row has now, so the yearly amounts have to be in that row
    // already.
    item.AddPayments(row);
    item.SetTextCell(0, name);
    item.SetTextCell(1, tenant);
    // Registering comes after the fields are set, since it also adds their values to the view's
    // groups. "Ungrouped" becomes known this way for units, as no separate call names it.
    tree_.AddItemRow(item);
    return row;
  }

  // An item row per item with its sub-rows, then the section in the grouped view.
  void AddSection(const std::string& section, const std::vector<Item>& items) {
    // The section is registered even when it has no items, which is how a value without rows comes
    // about.
    tree_.AddGroupValue("Section", section);
    for (const Item& each : items) {
      // Unlike a unit's item row, this one is kept among the sheet's ordinary rows, so it is laid
      // out with them and not with the item rows.
      auto& item = dcf_.AddRow(std::make_unique<VGrossRentItemRow>(nullptr));
      item.SetTextCell(0, each.caption);
      if (section == "Head Rent") item.SetTextCell(1, "Head Rent");
      item.SetField("Group", each.group);
      item.SetField("Section", section);
      item.SetField("Property", "Alpha");
      for (const auto& [parent, yearly] : each.subRows) {
        auto& row = dcf_.AddRow(std::make_unique<VGrossRentSubRow>(*parent));
        // The sub-row's own text is the item's caption, but the tree shows the captions of the
        // unit row it is tied to, such as "U1|Acme", beneath the item.
        row.SetTextCell(0, each.caption);
        AddYearly(row, yearly);
        // The item collects the payments of its sub-rows: Insurance with -500 from each of two
        // units has -1,000 a year. Groups sum the items, and the sub-rows below only break that
        // amount down.
        item.AddPayments(row);
        item.SubRows.Add(row);
      }
      const std::string group = each.group.empty() ? "Ungrouped" : each.group;
      // Replaces the empty group before the row is registered. With an empty field the row would
      // match every group and be counted under each of them.
      item.SetField("Group", group);
      tree_.AddGroupValue("Group", group);
      tree_.AddGroupValue("Property", "Alpha");
      tree_.AddItemRow(item);
    }
  }

  // Sets up the whole property, worth 30,000 - 3,000 - 1,000 - 2,000 = 24,000 a year. With false,
  // head rent keeps its section but has no items and Insurance is left out, which gives 28,000.
  void BuildAlpha(bool withHeadRentAndInsurance = true) {
    VGrossRentRow& u1 = AddUnit(unit1_, "U1", "Acme", 10000);
    VGrossRentRow& u2 = AddUnit(unit2_, "U2", "Bolt", 20000);
    AddSection("Head Rent", withHeadRentAndInsurance ? std::vector<Item>{{"T1", "", {{&u1, -3000}}}}
                                                     : std::vector<Item>{});
    std::vector<Item> costs;
    if (withHeadRentAndInsurance) costs.push_back({"Insurance", "", {{&u1, -500}, {&u2, -500}}});
    costs.push_back({"Repairs", "Maintenance", {{&u1, -1000}, {&u2, -1000}}});
    AddSection("Costs", costs);
    // Layout waits until all payments are in, and both lists need it: units' item rows are in the
    // second, those of head rent and costs in the first. Rows without cells would bring no values
    // to the tree.
    dcf_.LayoutRows(dcf_.Rows);
    dcf_.LayoutRows(dcf_.ItemRows);
  }

  void Group(const std::vector<std::string>& columns) {
    for (const std::string& column : columns) tree_.AddGroupingColumn(column);
  }

  void BuildTree() { tree_.BuildTree(dcf_.Columns, "", converter_); }

  // One payment in each of the two years, so both columns of a row show the same amount.
  static void AddYearly(VRow& row, double amount) {
    row.Payments.AddPayment(D(2008, 6, 1), amount);
    row.Payments.AddPayment(D(2009, 6, 1), amount);
  }

  // The units are declared before the sheet because its rows point at them; members are destroyed
  // in reverse order, so the rows go first.
  VUnit unit1_;
  VUnit unit2_;
  VDCFSettings settings_;
  VDCF dcf_{settings_};
  VDCFTreeData& tree_ = dcf_.TreeData;
  VSameCurrencyConverter converter_;
};

TEST_F(AlphaTree, GroupingBySectionThenPropertySumsEachGroup) {
  BuildAlpha();
  Group({"Section", "Property"});
  BuildTree();
  // Groups follow the sorted order of their values, so Costs comes first although it was
  // registered last, while items within a group keep the order in which they were added.
  EXPECT_EQ(Outline(tree_),
            "<ROOT>: 24,000 24,000\n"
            "  Costs: -3,000 -3,000\n"
            "    Alpha: -3,000 -3,000\n"
            "      Insurance|: -1,000 -1,000\n"
            "        U1|Acme: -500 -500\n"
            "        U2|Bolt: -500 -500\n"
            "      Repairs|: -2,000 -2,000\n"
            "        U1|Acme: -1,000 -1,000\n"
            "        U2|Bolt: -1,000 -1,000\n"
            "  Gross Rent: 30,000 30,000\n"
            "    Alpha: 30,000 30,000\n"
            "      U1|Acme: 10,000 10,000\n"
            "      U2|Bolt: 20,000 20,000\n"
            "  Head Rent: -3,000 -3,000\n"
            "    Alpha: -3,000 -3,000\n"
            "      T1|Head Rent: -3,000 -3,000\n"
            "        U1|Acme: -3,000 -3,000\n");
  ASSERT_EQ(tree_.Root()->GetCount(), 4);
  // Sums cover the period columns alone; the two caption positions exist in the count but stay at
  // zero.
  EXPECT_EQ(tree_.Root()->GetValue(0), 0);
  EXPECT_EQ(tree_.Root()->GetValue(1), 0);
}

TEST_F(AlphaTree, GroupingByGroupPutsItemsWithoutAGroupUnderUngrouped) {
  BuildAlpha();
  Group({"Group"});
  BuildTree();
  // "Ungrouped" gathers rows from three sections: 30,000 of rent, -3,000 of head rent and -1,000
  // of Insurance make 26,000.
  EXPECT_EQ(Outline(tree_),
            "<ROOT>: 24,000 24,000\n"
            "  Maintenance: -2,000 -2,000\n"
            "    Repairs|: -2,000 -2,000\n"
            "      U1|Acme: -1,000 -1,000\n"
            "      U2|Bolt: -1,000 -1,000\n"
            "  Ungrouped: 26,000 26,000\n"
            "    U1|Acme: 10,000 10,000\n"
            "    U2|Bolt: 20,000 20,000\n"
            "    T1|Head Rent: -3,000 -3,000\n"
            "      U1|Acme: -3,000 -3,000\n"
            "    Insurance|: -1,000 -1,000\n"
            "      U1|Acme: -500 -500\n"
            "      U2|Bolt: -500 -500\n");
}

// Only the units carry "Ungrouped" here; their rent must still be in the view and its sums.
TEST_F(AlphaTree, GrossRentStaysInTheViewWhenOnlyTheUnitsAreUngrouped) {
  BuildAlpha(false);
  Group({"Group"});
  BuildTree();
  EXPECT_EQ(Outline(tree_),
            "<ROOT>: 28,000 28,000\n"
            "  Maintenance: -2,000 -2,000\n"
            "    Repairs|: -2,000 -2,000\n"
            "      U1|Acme: -1,000 -1,000\n"
            "      U2|Bolt: -1,000 -1,000\n"
            "  Ungrouped: 30,000 30,000\n"
            "    U1|Acme: 10,000 10,000\n"
            "    U2|Bolt: 20,000 20,000\n");
}

// "Head Rent" is a section value with no item rows: its node would have no children, so it is
// left out. Root: 30,000 of rent less 2,000 of repairs a year.
TEST_F(AlphaTree, ASectionWithoutRowsHasNoNode) {
  BuildAlpha(false);
  Group({"Section", "Property"});
  BuildTree();
  EXPECT_EQ(Outline(tree_),
            "<ROOT>: 28,000 28,000\n"
            "  Costs: -2,000 -2,000\n"
            "    Alpha: -2,000 -2,000\n"
            "      Repairs|: -2,000 -2,000\n"
            "        U1|Acme: -1,000 -1,000\n"
            "        U2|Bolt: -1,000 -1,000\n"
            "  Gross Rent: 30,000 30,000\n"
            "    Alpha: 30,000 30,000\n"
            "      U1|Acme: 10,000 10,000\n"
            "      U2|Bolt: 20,000 20,000\n");
}

TEST_F(AlphaTree, AConditionalColumnGroupsOnlyUnderItsConditionsValue) {
  BuildAlpha();
  Group({"Section", "Group"});
  // The names and the value are written in another case than they were registered in, and still
  // have to match.
  tree_.SetColumnCondition("group", "Section", "costs");
  BuildTree();
  // Rows under Gross Rent and Head Rent hang directly from their section, because the Group level
  // is left out there, while Costs is divided into its two groups.
  EXPECT_EQ(Outline(tree_),
            "<ROOT>: 24,000 24,000\n"
            "  Costs: -3,000 -3,000\n"
            "    Maintenance: -2,000 -2,000\n"
            "      Repairs|: -2,000 -2,000\n"
            "        U1|Acme: -1,000 -1,000\n"
            "        U2|Bolt: -1,000 -1,000\n"
            "    Ungrouped: -1,000 -1,000\n"
            "      Insurance|: -1,000 -1,000\n"
            "        U1|Acme: -500 -500\n"
            "        U2|Bolt: -500 -500\n"
            "  Gross Rent: 30,000 30,000\n"
            "    U1|Acme: 10,000 10,000\n"
            "    U2|Bolt: 20,000 20,000\n"
            "  Head Rent: -3,000 -3,000\n"
            "    T1|Head Rent: -3,000 -3,000\n"
            "      U1|Acme: -3,000 -3,000\n");
}

TEST_F(AlphaTree, AConditionalInnerLevelShowsOnlyWhereItsConditionHolds) {
  BuildAlpha();
  Group({"Section", "Group", "Property"});
  tree_.SetColumnCondition("Group", "Section", "Costs");
  BuildTree();
  // Where the middle level does not apply, the next one takes its place: Property sits directly
  // under Gross Rent and Head Rent, but under each group within Costs. Every sum stays what it was
  // without the condition.
  EXPECT_EQ(Outline(tree_),
            "<ROOT>: 24,000 24,000\n"
            "  Costs: -3,000 -3,000\n"
            "    Maintenance: -2,000 -2,000\n"
            "      Alpha: -2,000 -2,000\n"
            "        Repairs|: -2,000 -2,000\n"
            "          U1|Acme: -1,000 -1,000\n"
            "          U2|Bolt: -1,000 -1,000\n"
            "    Ungrouped: -1,000 -1,000\n"
            "      Alpha: -1,000 -1,000\n"
            "        Insurance|: -1,000 -1,000\n"
            "          U1|Acme: -500 -500\n"
            "          U2|Bolt: -500 -500\n"
            "  Gross Rent: 30,000 30,000\n"
            "    Alpha: 30,000 30,000\n"
            "      U1|Acme: 10,000 10,000\n"
            "      U2|Bolt: 20,000 20,000\n"
            "  Head Rent: -3,000 -3,000\n"
            "    Alpha: -3,000 -3,000\n"
            "      T1|Head Rent: -3,000 -3,000\n"
            "        U1|Acme: -3,000 -3,000\n");
}

TEST_F(AlphaTree, AConditionOnALaterColumnIsRefusedAndKeepsTheOldTree) {
  // Has to exist before the tree is built, so that the message is caught here.
  testing::RecordingNotifier notifier;
  BuildAlpha();
  Group({"Section"});
  BuildTree();
  // Kept to prove by address that the refused build below did not replace the tree.
  const VDCFTreeGroupNode* built = tree_.Root();
  tree_.Grouping().Clear();
  // With Group placed outside Section, no section has been chosen yet when the tree is divided by
  // Group, so the condition could not be decided.
  Group({"Group", "Section"});
  tree_.SetColumnCondition("Group", "Section", "Costs");
  BuildTree();
  // The refusal is reported to the user once and nothing is thrown, so callers go on with the tree
  // they had.
  EXPECT_EQ(notifier.errors,
            std::vector<std::string>{"Group column must be preceded by Section column."});
  EXPECT_EQ(tree_.Root(), built);
}

TEST_F(AlphaTree, WithoutGroupingColumnsTheRootStandsAlone) {
  BuildAlpha();
  // No row or call has registered "Tenant", so the column is not taken up and the condition set
  // for it has no effect either.
  tree_.AddGroupingColumn("Tenant");
  tree_.SetColumnCondition("Tenant", "Section", "Costs");
  EXPECT_EQ(tree_.Grouping().GetCount(), 0);
  BuildTree();
  ASSERT_NE(tree_.Root(), nullptr);
  // BuildTree still makes a root, so a reader finds an empty tree and not a null pointer.
  EXPECT_EQ(tree_.Root()->GetTexts(), std::vector<std::string>{"<ROOT>"});
  EXPECT_EQ(tree_.Root()->GetChildren().GetCount(), 0);
  EXPECT_EQ(tree_.Root()->GetCount(), 0);
}

TEST_F(AlphaTree, ValueGroupsHoldTheDistinctValuesSortedIgnoringCase) {
  BuildAlpha();
  // Differs from what is registered only in its case, so it adds neither a group nor a value, and
  // the first spelling is kept.
  tree_.AddGroupValue("section", "COSTS");
  // Section, Property and Group, in the order of their first registration; the groups are not
  // sorted, only the values inside them.
  ASSERT_EQ(tree_.GetGroupCount(), 3);
  EXPECT_EQ(tree_.GetGroup(0).Name, "Section");
  EXPECT_EQ(tree_.FindGroup("SECTION")->Values.Items(),
            (std::vector<std::string>{"Costs", "Gross Rent", "Head Rent"}));
  EXPECT_EQ(tree_.FindGroup("Group")->Values.Items(),
            (std::vector<std::string>{"Maintenance", "Ungrouped"}));
  EXPECT_EQ(tree_.FindGroup("Tenant"), nullptr);
  // Drops the registered rows along with the groups, so no later build can reach rows that the
  // sheet has freed.
  tree_.Clear();
  EXPECT_EQ(tree_.GetGroupCount(), 0);
  EXPECT_EQ(tree_.ItemRows().GetCount(), 0);
}

// An empty field matches every value of its column, so such a row sits under each of them.
TEST(DCFTreeTest, AnItemWithAnEmptyFieldIsPlacedUnderEveryValue) {
  VDCFColumns columns;
  // A term of one year gives a single period column, which is why the outlines below have one
  // figure on each line.
  columns.Build(12, D(2008, 1, 1), D(2009, 1, 1));
  VGrossRentItemRow alpha(nullptr);
  alpha.SetField("Property", "Alpha");
  alpha.SetTextCell(0, "Rent");
  alpha.Payments.AddPayment(D(2008, 6, 1), 100);
  VGrossRentItemRow shared(nullptr);
  shared.SetTextCell(0, "Fee");
  shared.Payments.AddPayment(D(2008, 6, 1), -10);
  VDCFTreeData tree;
  tree.AddGroupValue("Property", "Alpha");
  tree.AddGroupValue("Property", "Beta");
  for (VGrossRentItemRow* row : {&alpha, &shared}) {
    // There is no sheet here to lay the rows out, so each is laid out by hand before the tree
    // needs its cells.
    row->Layout(columns, kFirstValueColumn);
    tree.AddItemRow(*row);
  }
  tree.AddGroupingColumn("Property");
  tree.BuildTree(columns, "", VSameCurrencyConverter());
  // The fee is counted once for each value it sits under: Alpha is 100 - 10 = 90, Beta is -10, and
  // the root adds the groups to 80, although the payments themselves come to 90.
  EXPECT_EQ(Outline(tree),
            "<ROOT>: 80\n"
            "  Alpha: 90\n"
            "    Rent|: 100\n"
            "    Fee|: -10\n"
            "  Beta: -10\n"
            "    Fee|: -10\n");
}

// Values are registered without the blanks around them, so rows must be matched the same way or
// they drop out of the group their own value made. Alpha: 100 + 200; root: 300 - 50.
TEST(DCFTreeTest, FieldsPaddedWithBlanksStayInTheirGroup) {
  VDCFColumns columns;
  columns.Build(12, D(2008, 1, 1), D(2009, 1, 1));
  VGrossRentItemRow first(nullptr);
  first.SetField("Property", " Alpha ");
  first.Payments.AddPayment(D(2008, 6, 1), 100);
  VGrossRentItemRow second(nullptr);
  // Combines a trailing tab with another case, so the row reaches Alpha only if blanks are trimmed
  // and case is ignored.
  second.SetField("Property", "alpha\t");
  second.Payments.AddPayment(D(2008, 6, 1), 200);
  VGrossRentItemRow beta(nullptr);
  beta.SetField("Property", "  Beta");
  beta.Payments.AddPayment(D(2008, 6, 1), -50);
  VDCFTreeData tree;
  // No group value is added by hand: registering a row is enough to make its field's value known.
  for (VGrossRentItemRow* row : {&first, &second, &beta}) {
    row->Layout(columns, kFirstValueColumn);
    tree.AddItemRow(*row);
  }
  // "alpha" joins the value that the first row made, whose spelling stays, trimmed of its blanks.
  EXPECT_EQ(tree.FindGroup("Property")->Values.Items(),
            (std::vector<std::string>{"Alpha", "Beta"}));
  tree.AddGroupingColumn("Property");
  tree.BuildTree(columns, "", VSameCurrencyConverter());
  EXPECT_EQ(Outline(tree),
            "<ROOT>: 250\n"
            "  Alpha: 300\n"
            "    |: 100\n"
            "    |: 200\n"
            "  Beta: -50\n"
            "    |: -50\n");
}

TEST(DCFTreeTest, GroupsSumTheirChildrenInTheViewsCurrency) {
  VDCFColumns columns;
  columns.Build(12, D(2008, 1, 1), D(2009, 1, 1));
  VGrossRentItemRow pounds(nullptr);
  pounds.CurrencyCode = "GBP";
  pounds.SetField("Section", "Costs");
  pounds.Payments.AddPayment(D(2008, 6, 1), 100);
  VGrossRentItemRow dollars(nullptr);
  dollars.CurrencyCode = "USD";
  dollars.SetField("Section", "Portfolio Costs");
  dollars.Payments.AddPayment(D(2008, 6, 1), 1000);
  VDCFTreeData tree;
  tree.AddGroupValue("Section", "Costs");
  tree.AddGroupValue("Section", "Portfolio Costs");
  for (VGrossRentItemRow* row : {&pounds, &dollars}) {
    row->Layout(columns, kFirstValueColumn);
    tree.AddItemRow(*row);
  }
  VFXRateScenario rates;
  // One dollar is worth half a pound, so the 1,000 dollars count as 500 pounds in a view kept in
  // GBP.
  rates.SetRate("USD", "GBP", 0.5);
  tree.AddGroupingColumn("Section");
  tree.BuildTree(columns, "GBP", rates);
  const VDCFTreeNode& root = *tree.Root();
  ASSERT_EQ(root.GetChildren().GetCount(), 2);
  EXPECT_EQ(root.GetCurrency(), "GBP");
  // The second child is Portfolio Costs, which sorts after Costs. Position 2 is the first period
  // column, after the two captions.
  EXPECT_EQ(root.GetChildren().GetItem(1).GetValue(2), 500);
  // 100 pounds and the converted 500; adding the amounts without conversion would have given
  // 1,100.
  EXPECT_EQ(root.GetValue(2), 600);
  // An item keeps its own currency, and conversion takes place when its group sums it.
  EXPECT_EQ(root.GetChildren().GetItem(1).GetChildren().GetItem(0).GetCurrency(), "USD");
}

TEST(GroupRowTest, ValuesGrowWithZerosAndRefuseWritesBeyondTheCount) {
  VGroupRow row;
  row.SetCount(2);
  row.SetValue(1, 5);
  // Growing keeps the values already set and fills the new position with zero.
  row.SetCount(3);
  EXPECT_EQ(row.GetValue(1), 5);
  EXPECT_EQ(row.GetValue(2), 0);
  // With three values the last valid index is 2. A write at 3 raises an error and does not extend
  // the row, so the count must be set first.
  testing::ExpectError([&] { row.SetValue(3, 1); }, "Index out of range for VGroupRow.SetValues");
}

TEST(ExcelNamesTest, ColumnLettersCellNamesAndSumFormulas) {
  // The cases sit where the letters roll over. There is no letter for zero, so 26 is still "Z" and
  // 27 starts at "AA"; 256 is 9 x 26 + 22, the 9th and the 22nd letter, "IV".
  const std::pair<int, std::string> columns[] = {{1, "A"},   {26, "Z"},  {27, "AA"},
                                                 {52, "AZ"}, {53, "BA"}, {256, "IV"}};
  for (const auto& [col, name] : columns) EXPECT_EQ(ExcelColumnName(col), name) << col;
  // Column first, then row, and both count from 1: 28 is 26 + 2, hence "AB".
  EXPECT_EQ(ExcelCellName(28, 7), "AB7");
  // Sums a single column, 3 or "C", from row 5 to row 12, both included.
  EXPECT_EQ(ExcelSumFormula(3, 5, 12), "=SUM(C5:C12)");
  // Columns run from 1 to 256; the numbers just outside on either side raise an error and give no
  // name.
  EXPECT_THROW(ExcelColumnName(0), EVError);
  EXPECT_THROW(ExcelColumnName(257), EVError);
}

}  // namespace
}  // namespace brantor
