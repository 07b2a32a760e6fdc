/*
 * Turns a search row's comma-separated text into a list of values and tests records against it. A
 * row's expression is parsed into Values before anything is compared; the row then matches when
 * one of its values fits the field's text under the row's operation, while a criteria set needs
 * all its rows to match. Records are read through VLookup, so a small map stands in for a property
 * here.
 */
#include "core/model/finder/criteria.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/model/finder/property_lookup.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

using Strings = std::vector<std::string>;

// Spaces around a value are kept. A quote is special only where a value begins, leading spaces
// aside: the one in O"Brien is plain text, so the comma after it still splits. An empty expression
// gives no values, yet "a,,b," gives four, two of them empty.
TEST(CriteriaRowTest, ExpressionsSplitAtCommasOutsideQuotes) {
  const struct {
    std::string expr;
    Strings values;
  } cases[] = {
      {"", {}},
      {"London", {"London"}},
      {"London, South East", {"London", " South East"}},
      {"\"South, East\"", {"South, East"}},
      {"London, \"South, East\"", {"London", " South, East"}},
      {"\"say \"\"when\"\"\",x", {"say \"when\"", "x"}},
      {"a,,b,", {"a", "", "b", ""}},
      {"O\"Brien, Leeds", {"O\"Brien", " Leeds"}},
      {"12\" Tower,London", {"12\" Tower", "London"}},
  };
  for (const auto& c : cases) {
    VCriteriaRow row("Region", "equals", c.expr);
    row.ParseExpr();
    EXPECT_EQ(row.Values, c.values) << c.expr;
  }
}

TEST(CriteriaRowTest, OperationsIgnoreCase) {
  const struct {
    std::string operation, text, value;
    bool matches;
  } cases[] = {
      {"equals", "SOUTH EAST", "south east", true},       {"Equals", "South East", "South", false},
      {"contains", "Greater LONDON", "london", true},     {"CONTAINS", "Leeds", "london", false},
      {"starts with", "Londonderry", "LONDON", true},     {"starts with", "Lon", "London", false},
      {"starts with", "Greater London", "London", false}, {"is near", "anything", "London", true},
  };
  // An operation the row does not know, such as "is near", matches any text instead of none.
  for (const auto& c : cases) {
    const VCriteriaRow row("Region", c.operation, "");
    EXPECT_EQ(row.MatchValue(c.text, c.value), c.matches) << c.operation << " " << c.text;
  }
}

TEST(CriteriaRowTest, AnyTrimmedValueMatches) {
  VCriteriaRow row("Region", "equals", " London ,South East ");
  // Parsing keeps the spaces around " London ", so the trimming these matches rely on happens when
  // values are compared.
  row.ParseExpr();
  EXPECT_TRUE(row.Matches("london"));
  EXPECT_TRUE(row.Matches("SOUTH EAST"));
  EXPECT_FALSE(row.Matches("East London"));
  EXPECT_FALSE(row.Matches(""));

  // With no values to compare, a row filters nothing out, not even a blank field.
  VCriteriaRow empty("Region", "equals", "");
  empty.ParseExpr();
  EXPECT_TRUE(empty.Matches(""));
  EXPECT_TRUE(empty.Matches("Leeds"));
}

class MapLookup : public VLookup {
 public:
  explicit MapLookup(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}
  std::string GetValue(std::string_view fieldName) const override {
    const auto field = fields_.find(std::string(fieldName));
    // A missing field reads as empty text, just like a blank one; the lookup itself is
    // case-sensitive.
    return field != fields_.end() ? field->second : std::string();
  }

 private:
  std::map<std::string, std::string> fields_;
};

TEST(CriteriaTest, EveryRowMustMatch) {
  const MapLookup office({{"Region", "London"}, {"Sector", "Office"}});
  VCriteria criteria;
  EXPECT_TRUE(criteria.Matches(office));
  criteria.Add("Region", "equals", "London, Leeds");
  EXPECT_TRUE(criteria.Matches(office));
  VCriteriaRow& sector = criteria.Add("Sector", "starts with", "Ret");
  // Add has already parsed the expression, so no ParseExpr call is needed here.
  EXPECT_EQ(sector.Values, Strings{"Ret"});
  EXPECT_FALSE(criteria.Matches(office));
  EXPECT_EQ(criteria.GetCount(), 2);
  EXPECT_EQ(&criteria.GetRow(1), &sector);
  // With two rows the valid indexes are 0 and 1, so 2 is the first one refused.
  testing::ExpectError([&criteria] { criteria.GetRow(2); }, "List index out of bounds (2)");
  criteria.Clear();
  EXPECT_EQ(criteria.GetCount(), 0);
  EXPECT_TRUE(criteria.Matches(office));
}

}  // namespace
}  // namespace brantor
