#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../dcf_test_support.h"
#include "core/currencies/currency_converter.h"
#include "core/model/costs/cost.h"
#include "core/runtime/display_text.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using dcf_testing::D;

// The tree as indented lines: a node's texts joined by "|", then its values from the first
// period column on, to the penny.
void AddOutline(const VDCFTreeNode& node, int depth, std::string& outline) {
  outline += std::string(static_cast<std::size_t>(depth) * 2, ' ');
  const std::vector<std::string>& texts = node.GetTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) outline += (i > 0 ? "|" : "") + texts[i];
  outline += ":";
  for (int j = kFirstValueColumn; j < node.GetCount(); ++j) {
    outline += " " + DisplayNumberText(",0.00", node.GetValue(j));
  }
  outline += "\n";
  const VDCFTreeNodes& children = node.GetChildren();
  for (int i = 0; i < children.GetCount(); ++i) AddOutline(children.GetItem(i), depth + 1, outline);
}

std::string Outline(const VDCFTreeData& tree) {
  std::string outline;
  if (tree.Root() != nullptr) AddOutline(*tree.Root(), 0, outline);
  return outline;
}

// Property "Alpha" in a yearly DCF from 1/1/2008 to 1/1/2010, bought on the start and sold on
// the exit. Units U1 (tenant Acme) and U2 (Bolt) of equal ERV pay 10,000 and 20,000 a year in
// advance each 1 January, so each column holds one payment of each. U1 is held under the
// leasehold T1 whose head rent is 30 % of the rent it receives: -3,000 a column. Insurance, with
// no group, costs 1,000 a year and Repairs, in group "Maintenance", 2,000, both each 1 July and
// shared half and half by ERV: -500 and -1,000 a unit a column. A year's net is
// 30,000 - 3,000 - 1,000 - 2,000 = 24,000.
class Alpha : public testing::LetUnitModel {
 public:
  explicit Alpha(bool withHeadRentAndInsurance) {
    Property.Name = "Alpha";
    Property.CurrencyCode = "GBP";
    VUnit& second = AddUnit("U2");
    Unit.Name = "U1";
    LetYearlyInAdvance(Unit, "Acme", 10000);
    LetYearlyInAdvance(second, "Bolt", 20000);
    if (withHeadRentAndInsurance) {
      VTenure& tenure = AddLeasehold("T1");
      tenure.RequireHeadLease().HeadRentPercentage = 30;
      Unit.TenureRef.SetObject(tenure);
      AddCostEachJuly("Insurance", 1000, "");
    }
    AddCostEachJuly("Repairs", 2000, "Maintenance");
    Property.Purchase.Method = TManualAuto::Manual;
    Property.Purchase.Gross = Money::FromDouble(1000000);
    Property.Sale.Method = TManualAuto::Manual;
    Property.Sale.NetNet = Money::FromDouble(1000000);
  }

  // Builds the sheet, then the grouped view by columns.
  const VDCFTreeData& Grouped(const std::vector<std::string>& columns) {
    dcf_.Settings.StartDate = D(2008, 1, 1);
    dcf_.Settings.ExitDate = D(2010, 1, 1);
    dcf_.Settings.Interval = 12;
    VPropertyDCFBuilder builder(Property, Options, dcf_);
    VSilentProgress progress;
    EXPECT_TRUE(dcf_.Build(builder, progress));
    for (const std::string& column : columns) dcf_.TreeData.AddGroupingColumn(column);
    dcf_.TreeData.BuildTree(dcf_.Columns, "GBP", VSameCurrencyConverter());
    return dcf_.TreeData;
  }

 private:
  VDCFSettings settings_;
  VDCF dcf_{settings_};
};

TEST(PropertyDCFGroupingTest, BySectionThenPropertyEachSectionSumsItsRows) {
  Alpha alpha(true);
  const VDCFTreeData& tree = alpha.Grouped({"Section", "Property"});
  EXPECT_EQ(Outline(tree),
            "<ROOT>: 24,000.00 24,000.00\n"
            "  Costs: -3,000.00 -3,000.00\n"
            "    Alpha: -3,000.00 -3,000.00\n"
            "      Insurance|: -1,000.00 -1,000.00\n"
            "        Acme|U1: -500.00 -500.00\n"
            "        Bolt|U2: -500.00 -500.00\n"
            "      Repairs|: -2,000.00 -2,000.00\n"
            "        Acme|U1: -1,000.00 -1,000.00\n"
            "        Bolt|U2: -1,000.00 -1,000.00\n"
            "  Gross Rent: 30,000.00 30,000.00\n"
            "    Alpha: 30,000.00 30,000.00\n"
            "      Acme|U1: 10,000.00 10,000.00\n"
            "      Bolt|U2: 20,000.00 20,000.00\n"
            "  Head Rent: -3,000.00 -3,000.00\n"
            "    Alpha: -3,000.00 -3,000.00\n"
            "      T1|Head Rent: -3,000.00 -3,000.00\n"
            "        Acme|U1: -3,000.00 -3,000.00\n");
  // The caption positions carry no amount.
  const VDCFTreeGroupNode& root = *tree.Root();
  ASSERT_EQ(root.GetCount(), kFirstValueColumn + 2);
  EXPECT_EQ(root.GetValue(0), 0);
  EXPECT_EQ(root.GetValue(1), 0);
}

// The units, the head rent and the insurance have no group of their own: all are Ungrouped.
// Ungrouped: 30,000 - 3,000 - 1,000 = 26,000.
TEST(PropertyDCFGroupingTest, ByGroupRowsWithoutAGroupAreUngrouped) {
  Alpha alpha(true);
  EXPECT_EQ(Outline(alpha.Grouped({"Group"})),
            "<ROOT>: 24,000.00 24,000.00\n"
            "  Maintenance: -2,000.00 -2,000.00\n"
            "    Repairs|: -2,000.00 -2,000.00\n"
            "      Acme|U1: -1,000.00 -1,000.00\n"
            "      Bolt|U2: -1,000.00 -1,000.00\n"
            "  Ungrouped: 26,000.00 26,000.00\n"
            "    Acme|U1: 10,000.00 10,000.00\n"
            "    Bolt|U2: 20,000.00 20,000.00\n"
            "    T1|Head Rent: -3,000.00 -3,000.00\n"
            "      Acme|U1: -3,000.00 -3,000.00\n"
            "    Insurance|: -1,000.00 -1,000.00\n"
            "      Acme|U1: -500.00 -500.00\n"
            "      Bolt|U2: -500.00 -500.00\n");
}

// With no head rent and every cost in a group, only the units are Ungrouped; their rent must
// stay in the view and its sums. Root: 30,000 - 2,000 = 28,000.
TEST(PropertyDCFGroupingTest, ByGroupTheRentStaysWhenOnlyTheUnitsAreUngrouped) {
  Alpha alpha(false);
  EXPECT_EQ(Outline(alpha.Grouped({"Group"})),
            "<ROOT>: 28,000.00 28,000.00\n"
            "  Maintenance: -2,000.00 -2,000.00\n"
            "    Repairs|: -2,000.00 -2,000.00\n"
            "      Acme|U1: -1,000.00 -1,000.00\n"
            "      Bolt|U2: -1,000.00 -1,000.00\n"
            "  Ungrouped: 30,000.00 30,000.00\n"
            "    Acme|U1: 10,000.00 10,000.00\n"
            "    Bolt|U2: 20,000.00 20,000.00\n");
}

}  // namespace
}  // namespace brantor
