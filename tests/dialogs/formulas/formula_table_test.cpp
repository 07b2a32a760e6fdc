// The valuation tables on screen: factors worked out by hand from the table formulas, the texts
// of the grid and the scroll bars' moves.
#include "dialogs/formulas/formula_table.h"

#include <gtest/gtest.h>

#include "dialogs/formulas/table_scroll.h"

namespace brantor {
namespace {

using enum TTableFormula;

// The expected factors are rounded to four decimals. At 10% for 5 years the years' purchase is (1
// - 1.1^-5) / 0.1 = 3.7908. A sinking fund at 3% over 10 years sets aside 0.03 / (1.03^10 - 1) =
// 0.08723 a year, so at 8% the factor is 1 / (0.08 + 0.08723) = 5.9798. Tax at 40% divides the
// set-aside by 0.6, which lowers the factor to 4.4369.
TEST(FormulaTable, FactorsMatchTheTablesWorkedOutByHand) {
  const struct {
    TTableFormula formula;
    double rate, years, sinkingFund, tax, factor;
  } cases[] = {
      {YPAnnuallyInArrears, 10, 0, 0, 0, 10.0},  // perpetuity 1 / i
      {YPAnnuallyInArrears, 10, 5, 0, 0, 3.7908},
      {YPAnnuallyInArrears, 11.5, 5, 0, 0, 3.6499},
      {YPAnnuallyInArrears, 10, 18, 0, 0, 8.2014},
      {YPAnnuallyInArrears, 8, 10, 3, 0, 5.9798},
      {YPAnnuallyInArrears, 8, 10, 3, 40, 4.4369},
      {YPQuarterlyInAdvance, 10, 5, 0, 0, 4.0249},
      {YPQuarterlyInAdvance, 10, 0, 0, 0, 10.6176},
      {YPQuarterlyInAdvance, 8, 10, 3, 0, 6.1783},
      {PresentValue, 10, 5, 0, 0, 0.6209},
      {PresentValue, 10, 0, 0, 0, 1.0},
      {AmountOfOne, 10, 5, 0, 0, 1.6105},
      {AmountOfOne, 10, 0, 0, 0, 1.0},
      // The sinking fund belongs to the years' purchase formulas only.
      {PresentValue, 10, 5, 3, 40, 0.6209},
      {AmountOfOne, 10, 5, 3, 40, 1.6105},
  };
  for (const auto& test : cases) {
    const TFormulaTableInput input{
        .Formula = test.formula, .SinkingFund = test.sinkingFund, .Tax = test.tax};
    const std::optional<double> factor = TFormulaTable::CellValue(input, test.rate, test.years);
    // An empty factor ends the test here, since the next line reads the value out of the optional.
    ASSERT_TRUE(factor.has_value());
    // The tolerance is half a unit of the fourth decimal, the most that rounding the expected
    // figure can account for.
    EXPECT_NEAR(*factor, test.factor, 0.00005)
        << static_cast<int>(test.formula) << " " << test.rate << "% " << test.years << " years";
  }
}

// The comparison is exact, not near: both calls have to work with the same term of 200 years.
TEST(FormulaTable, ATermBeyondTwoHundredYearsIsTakenAsTwoHundred) {
  for (const TTableFormula formula :
       {YPAnnuallyInArrears, YPQuarterlyInAdvance, PresentValue, AmountOfOne}) {
    const TFormulaTableInput input{.Formula = formula};
    EXPECT_EQ(TFormulaTable::CellValue(input, 10, 250), TFormulaTable::CellValue(input, 10, 200));
  }
  // With the default input, 10% over 200 years falls short of the perpetuity 1 / 0.1 = 10 by less
  // than a millionth.
  EXPECT_NEAR(*TFormulaTable::CellValue({}, 10, 250), 10.0, 0.00005);
}

TEST(FormulaTable, FiguresBeyondRangeLeaveTheCellEmptyInsteadOfStoppingTheTable) {
  // The growth per year is 1 + 6000 / 100 = 61, and 61^200 is about 10^357, past the 10^308 or so
  // that a double holds.
  const TFormulaTableInput input{.Formula = AmountOfOne, .YearsInterval = 20, .Rate = 6000};
  EXPECT_FALSE(TFormulaTable::CellValue(input, 6000, 200).has_value());
  const auto texts = TFormulaTable::Texts(input);
  EXPECT_EQ(texts[1][1], "1.0000");  // term 0
  // Row 19 stands for the term 18 * 20 = 360, taken as 200. The overflow blanks this cell, while
  // the first term in the same column still has its figure.
  EXPECT_EQ(texts[19][1], "");
}

TEST(FormulaTable, DefaultTextsShowRatesTermsAndPerpetuities) {
  const auto texts = TFormulaTable::Texts({});
  // One row of rates and 19 of terms, by one column of terms and 7 of rates. Row r therefore holds
  // the term (r - 1) * interval, which is why 5 years is found in row 6 and 18 in row 19.
  ASSERT_EQ(texts.size(), 20u);
  ASSERT_EQ(texts[0].size(), 8u);
  EXPECT_EQ(texts[0], (std::vector<std::string>{"", "10.000%", "10.250%", "10.500%", "10.750%",
                                                "11.000%", "11.250%", "11.500%"}));
  EXPECT_EQ(texts[1], (std::vector<std::string>{"Perpetuity", "10.0000", "9.7561", "9.5238",
                                                "9.3023", "9.0909", "8.8889", "8.6957"}));
  EXPECT_EQ(texts[6][0], "5");
  EXPECT_EQ(texts[6][1], "3.7908");
  EXPECT_EQ(texts[6][7], "3.6499");
  EXPECT_EQ(texts[19][0], "18");
  EXPECT_EQ(texts[19][1], "8.2014");
}

// The perpetuity of a years' purchase is named, not shown as a term of 0 years; terms carry only
// the decimals they have.
TEST(FormulaTable, TermsAreLabelledAsAValuerReadsThem) {
  const struct {
    TTableFormula formula;
    double years;
    const char* label;
  } cases[] = {{YPAnnuallyInArrears, 0, "Perpetuity"},
               {YPQuarterlyInAdvance, -1, "Perpetuity"},
               {PresentValue, 0, "0"},
               {AmountOfOne, 0, "0"},
               {YPAnnuallyInArrears, 5, "5"},
               {PresentValue, 2.25, "2.25"},
               {AmountOfOne, 0.3333, "0.3333"}};
  for (const auto& [formula, years, label] : cases)
    EXPECT_EQ(TFormulaTable::TermText(formula, years), label) << years;
  // Rows 2 and 3 are the terms 1 * 0.5 and 2 * 0.5; the second comes out whole and loses its
  // decimals.
  const auto texts = TFormulaTable::Texts({.YearsInterval = 0.5});
  EXPECT_EQ(texts[2][0], "0.5");
  EXPECT_EQ(texts[3][0], "1");
}

TEST(FormulaTable, NegativeFirstRateAndStepCountAsZero) {
  const auto texts = TFormulaTable::Texts({.Rate = -5, .RateInterval = -1});
  // With the step left at -1, the second column would head below zero even if the first rate were
  // raised to 0.
  for (int column = 1; column <= 7; ++column) EXPECT_EQ(texts[0][column], "0.000%");
}

// A page is the step times the lines: 10 + 0.25 * 8 = 12. Results are held within 0 and 300, so
// 295 + 20 stops at 300 and 0.1 - 0.25 at 0. Only Thumb reads the position; EndScroll is given 99
// and still leaves 10.5, so letting go of the bar does not cost the value its fraction.
TEST(TableScroll, MovesByLinesAndPagesWithinNoughtToThreeHundred) {
  const struct {
    double value, step;
    int lines;
    TTableScroll scroll;
    int position;
    double expected;
  } cases[] = {
      {10, 0.25, 8, TTableScroll::PageDown, 0, 12},
      {10, 0.25, 8, TTableScroll::PageUp, 0, 8},
      {10, 0.25, 8, TTableScroll::LineUp, 0, 9.75},
      {10, 0.25, 8, TTableScroll::LineDown, 0, 10.25},
      {0, 1, 20, TTableScroll::PageDown, 0, 20},
      {10, 0.25, 8, TTableScroll::Top, 0, 0},
      {10, 0.25, 8, TTableScroll::Bottom, 0, 300},
      {10, 0.25, 8, TTableScroll::Thumb, 42, 42},
      {10.5, 0.25, 8, TTableScroll::EndScroll, 99, 10.5},
      {0.1, 0.25, 8, TTableScroll::LineUp, 0, 0},
      {295, 1, 20, TTableScroll::PageDown, 0, 300},
  };
  for (const auto& test : cases)
    EXPECT_DOUBLE_EQ(
        ScrolledTableValue(test.value, test.step, test.lines, test.scroll, test.position),
        test.expected)
        << static_cast<int>(test.scroll) << " from " << test.value;
}

}  // namespace
}  // namespace brantor
