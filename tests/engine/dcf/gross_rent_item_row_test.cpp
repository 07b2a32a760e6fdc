/*
 * Checks the rows of the grouped gross rent view. Item columns come from one shared controller,
 * and an item row keeps a field per such column, found by name, to decide whether it matches a
 * group. An item row may lay out its own payments or show the cells another row has already laid
 * out, so the tests lay out that row first and then compare cell addresses as well as values.
 * Sub-rows instead read their captions through a parent row.
 */
#include "engine/dcf/gross_rent_item_row.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/units/unit.h"
#include "dcf_test_support.h"
#include "engine/dcf/dcf_columns.h"
#include "engine/dcf/dcf_item_controller.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/gross_rent_sub_row.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

// Comparing addresses proves that repeated calls return one shared controller. "PROPERTY" finds
// "Property", so the lookup ignores case, and an unknown name gives null, not an error.
TEST(DCFItemControllerTest, TheProgramsControllerHoldsGroupSectionAndPropertyInOrder) {
  const VDCFItemController& controller = DCFItemController();
  EXPECT_EQ(&controller, &DCFItemController());
  ASSERT_EQ(controller.GetCount(), 3);
  const char* const names[] = {"Group", "Section", "Property"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(controller.GetItem(i).Name, names[i]);
    EXPECT_EQ(controller.GetItem(i).Index, i);
  }
  ASSERT_NE(controller.FindColumn("PROPERTY"), nullptr);
  EXPECT_EQ(controller.FindColumn("PROPERTY")->Index, 2);
  EXPECT_EQ(controller.FindColumn("Tenant"), nullptr);
}

// A new controller starts without columns, so the first one added gets index 0. The lookup returns
// the stored column itself, as the address comparison shows.
TEST(DCFItemControllerTest, AddedColumnsIndexTheirPosition) {
  VDCFItemController controller;
  EXPECT_EQ(controller.AddColumn("A").Index, 0);
  EXPECT_EQ(controller.AddColumn("B").Index, 1);
  EXPECT_EQ(controller.FindColumn("b"), &controller.GetItem(1));
}

// A null source is accepted here. The three empty strings stand for the shared controller's three
// columns, and the sub-row list only refers to its rows.
TEST(GrossRentItemRowTest, ANewItemRowHasOneEmptyFieldPerItemColumn) {
  const VGrossRentItemRow row(nullptr);
  EXPECT_EQ(row.Fields, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(row.SubRows.GetCount(), 0);
  EXPECT_FALSE(row.SubRows.OwnsRows());
}

struct MatchCase {
  std::string name;
  std::string value;
  bool matches;
};

TEST(GrossRentItemRowTest, FieldsMatchTheirValueIgnoringCaseAndEmptyFieldsMatchAnything) {
  VGrossRentItemRow row(nullptr);
  // The name is looked up ignoring case, so "section" fills position 1 and position 0, the Group,
  // stays empty.
  row.SetField("section", "Costs");
  row.SetField("Property", "Alpha");
  EXPECT_EQ(row.GetField("SECTION"), "Costs");
  EXPECT_EQ(row.Fields, (std::vector<std::string>{"", "Costs", "Alpha"}));
  // The whole value is compared, so "Alpha" does not match "Alpha Two". Group was never set, so it
  // matches "Maintenance" as well as an empty value.
  const MatchCase cases[] = {
      {"section", "COSTS", true},     {"Section", "Gross Rent", false},
      {"Property", "alpha", true},    {"Property", "Alpha Two", false},
      {"Group", "Maintenance", true}, {"group", "", true},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(row.MatchesField(c.name, c.value), c.matches) << c.name << " = " << c.value;
  }
}

TEST(GrossRentItemRowTest, AnUnknownItemColumnIsRefused) {
  VGrossRentItemRow row(nullptr);
  // An unknown name must not pass for an empty field, which would match whatever value it is
  // given.
  testing::ExpectError([&] { row.MatchesField("Tenant", "Acme"); },
                       "Unknown column name Tenant in MatchesField");
  EXPECT_THROW(row.GetField("Tenant"), std::logic_error);
  EXPECT_THROW(row.SetField("Tenant", "Acme"), std::logic_error);
}

TEST(GrossRentSubRowTest, ASubRowShowsItsParentsCaptionsAndKeepsItsOwnCells) {
  VUnit unit;
  VGrossRentRow parent(unit);
  parent.SetTextCell(0, "Unit 1");
  parent.SetTextCell(1, "Acme");
  VGrossRentSubRow row(parent);
  row.SetTextCell(0, "Tenure 1");
  row.SetTextCell(1, "Head Rent");
  EXPECT_EQ(&row.Parent.Unit, &unit);
  // GetText goes to the parent while GetCellText reads the sub-row's own cells, so position 0
  // gives "Unit 1" one way and "Tenure 1" the other.
  EXPECT_EQ(row.GetText(0), "Unit 1");
  EXPECT_EQ(row.GetText(1), "Acme");
  // The parent has no caption at position 2, which reads as empty text.
  EXPECT_EQ(row.GetText(2), "");
  EXPECT_EQ(row.GetCellText(0), "Tenure 1");
  EXPECT_EQ(row.GetCellText(1), "Head Rent");
}

// A unit's row in the grouped view shows the cells the unit's row laid out, keeps its own
// captions, and lets go of them without freeing them, whatever is laid out first or again.
TEST(GrossRentItemRowTest, AnItemRowShowingARowKeepsItsCaptionsAndShowsTheRowsCells) {
  VDCFColumns columns;
  columns.Build(12, dcf_testing::D(2008, 1, 1), dcf_testing::D(2010, 1, 1));
  VUnit unit;
  VGrossRentRow row(unit);
  row.SetTextCell(0, "Unit 1");
  // Added out of date order: 100 + 200 fall in 2008 and 300 in 2009, so both yearly columns come
  // to 300.
  row.Payments.AddPayment(dcf_testing::D(2009, 6, 1), 300);
  row.Payments.AddPayment(dcf_testing::D(2008, 3, 1), 100);
  row.Payments.AddPayment(dcf_testing::D(2008, 9, 1), 200);
  row.Layout(columns, kFirstValueColumn);
  {
    VGrossRentItemRow item(&unit);
    item.SetTextCell(0, "Unit 1 in the group");
    item.ShowCellsOf(row);
    // The second pass shows that laying out again neither drops the shown cells nor adds further
    // ones.
    for (int layout = 0; layout < 2; ++layout) {
      item.Layout(columns, kFirstValueColumn);
      EXPECT_EQ(item.GetCellText(0), "Unit 1 in the group");
      ASSERT_EQ(item.GetCellCount(), kFirstValueColumn + 2);
      EXPECT_EQ(dcf_testing::CellValues(item), (std::vector<double>{300, 300}));
      // The same address means the item row shows the row's cell itself, not a copy with an equal
      // value.
      EXPECT_EQ(item.GetCell(kFirstValueColumn), row.GetCell(kFirstValueColumn));
    }
  }
  // The item row is gone by now, so reading these cells would fail if it had freed what it showed.
  EXPECT_EQ(dcf_testing::CellValues(row), (std::vector<double>{300, 300}));
  EXPECT_EQ(row.GetCellText(0), "Unit 1");
}

// A renewed row is the one made for its new source: its fields empty, no cells, payments or
// sub-rows, and showing no row, so that a layout lays out its own payments.
TEST(GrossRentItemRowTest, ARenewedItemRowKeepsNothingOfItsLastUnit) {
  VDCFColumns columns;
  columns.Build(12, dcf_testing::D(2008, 1, 1), dcf_testing::D(2010, 1, 1));
  VUnit first;
  VUnit second;
  VGrossRentRow row(first);
  row.Payments.AddPayment(dcf_testing::D(2008, 3, 1), 100);
  row.Layout(columns, kFirstValueColumn);
  VGrossRentItemRow item(&first);
  item.SetField("Group", "Offices");
  item.SetTextCell(0, "Unit 1");
  item.SubRows.Add(row);
  item.ShowCellsOf(row);
  item.Layout(columns, kFirstValueColumn);
  // Added after the layout, so this payment is in no cell yet. It would turn up as 1 in the 2008
  // column below if Renew left it behind.
  item.Payments.AddPayment(dcf_testing::D(2008, 3, 1), 1);

  item.Renew(&second);
  EXPECT_EQ(item.Source, &second);
  EXPECT_EQ(item.Fields, std::vector<std::string>(3));
  EXPECT_EQ(item.GetCellCount(), 0);
  EXPECT_EQ(item.Payments.Count(), 0);
  EXPECT_EQ(item.SubRows.GetCount(), 0);
  // The result tells the possible leftovers apart: still showing the old row would give 100 and 0,
  // and keeping the old payment would give 1 and 7.
  item.Payments.AddPayment(dcf_testing::D(2009, 3, 1), 7);
  item.Layout(columns, kFirstValueColumn);
  EXPECT_EQ(dcf_testing::CellValues(item), (std::vector<double>{0, 7}));
}

}  // namespace
}  // namespace brantor
