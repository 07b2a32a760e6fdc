/*
 * Checks the small language used in report templates: parsing, evaluation, fault messages and
 * bracketed text. Text is parsed first, and the result is then evaluated against a scope that
 * answers fields, variables and function calls. FixedScope stands in for a report's data with a
 * few constant answers.
 */
#include "reports/template/expression.h"

#include <gtest/gtest.h>

#include "core/runtime/error.h"
#include "reports/template/text_template.h"
#include "support/expect_error.h"

namespace brantor {
namespace {

// Answers one dataset, "Rows", and the variables "Name" and "Count".
class FixedScope : public ExpressionScope {
 public:
  ReportValue Field(std::string_view dataset, std::string_view field) override {
    if (dataset == "Rows" && field == "Amount") return 1234.5;
    // The space in this name is why the expressions below put field names in quotes.
    if (dataset == "Rows" && field == "Tenant Name") return std::string("Acme");
    RaiseError("no field");
  }
  ReportValue Variable(std::string_view name) override {
    if (name == "Name") return std::string("North");
    if (name == "Count") return 3.0;
    RaiseError("no variable");
  }
  ReportValue Call(std::string_view function, std::span<const ReportValue> arguments) override {
    if (function != "Twice") RaiseError("no function");
    return 2 * ValueToNumber(arguments[0]);
  }
};

// Comparisons and logic give 1 or 0. In the "not" case Count is 3, so the comparison gives 1, its
// negation 0, and the name test 0, hence 0. Text compared with a number is compared as a number.
TEST(ReportExpressionTest, ValuesOfExpressions) {
  const struct {
    const char* text;
    ReportValue expected;
  } cases[] = {
      {"1 + 2 * 3", 7.0},
      {"(1 + 2) * 3", 9.0},
      {"-Count + 1", -2.0},
      {"Rows.\"Amount\" / 2", 617.25},
      {"Rows.\"Tenant Name\"", std::string("Acme")},
      {"'Region: ' + Name", std::string("Region: North")},
      {"'It''s'", std::string("It's")},
      {"Twice(Count) = 6", 1.0},
      {"Count > 2 and Name <> 'South'", 1.0},
      {"not (Count >= 3) or Name = 'South'", 0.0},
      {"'10' = 10", 1.0},
      {"'abc' < 'abd'", 1.0},
  };
  FixedScope scope;
  for (const auto& c : cases) {
    EXPECT_EQ(Evaluate(ParseExpression(c.text), scope), c.expected) << c.text;
  }
}

// Positions count from 1, and a fault at the end points one past the last character: "1 +" has
// three, so position 4.
TEST(ReportExpressionTest, FaultsNameTheirPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"1 +", "a value expected at position 4"},    {"(1", "\")\" expected at position 3"},
      {"'open", "unterminated text at position 6"}, {"1 2", "unexpected \"2\" at position 3"},
      {"Rows.", "a name expected at position 6"},   {"#", "unexpected \"#\" at position 1"},
  };
  for (const auto& [text, fault] : cases) {
    testing::ExpectError([&] { ParseExpression(text); },
                         "Invalid expression \"" + std::string(text) + "\": " + fault);
  }
  // Well-formed input is still refused when nested too deeply or, below, chained too long.
  EXPECT_THROW(ParseExpression(std::string(200, '(') + "1" + std::string(200, ')')), EVError);
  std::string longChain = "1";
  for (int i = 0; i < 2000; ++i) longChain += "+1";
  EXPECT_THROW(ParseExpression(longChain), EVError);
  FixedScope scope;
  // Count is 3, so the divisor is zero.
  EXPECT_THROW(Evaluate(ParseExpression("1 / (Count - 3)"), scope), EVError);
}

TEST(ReportTextTemplateTest, ExpandsPiecesThroughTheFormat) {
  FixedScope scope;
  // The format applies to numbers only, so "North" passes unchanged.
  EXPECT_EQ(
      ExpandText(ParseTextTemplate("[Name]: [Rows.\"Amount\"] in [Count]"), scope, "#,##0.00"),
      "North: 1,234.50 in 3.00");
  EXPECT_EQ(ExpandText(ParseTextTemplate("[Rows.\"Amount\"]"), scope, ""), "1234.5");
  EXPECT_EQ(ExpandText(ParseTextTemplate("no fields"), scope, ""), "no fields");
  // Variable names match without regard to case.
  EXPECT_TRUE(ParseTextTemplate("Page [Page] of [TotalPages]").Mentions("totalpages"));
  EXPECT_FALSE(ParseTextTemplate("Page [Page]").Mentions("TotalPages"));
  EXPECT_THROW(ParseTextTemplate("Total [Count"), EVError);
}

}  // namespace
}  // namespace brantor
