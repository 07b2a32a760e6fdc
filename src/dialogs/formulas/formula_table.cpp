/*
 * Works out the texts of a valuation table from a first rate and term and their steps. Texts lays
 * out the grid and calls CellValue for each crossing; CellValue turns percent into a fraction,
 * caps the term and passes both to Factor, which picks the formula. No state is kept between
 * calls.
 */
#include "dialogs/formulas/formula_table.h"

#include <algorithm>

#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/time_factors.h"
#include "engine/valuation/valuation_tables.h"

namespace brantor {

namespace {

// Expects rate as a fraction already, while the sinking fund and tax in input are still
// percentages and are divided here.
double Factor(const TFormulaTableInput& input, Rate rate, Years years) {
  const Rate sinkingFund(input.SinkingFund / 100);
  const Rate tax(input.Tax / 100);
  // The tables show a rate as it is given, not as a nominal one.
  constexpr bool kNominal = false;
  switch (input.Formula) {
    case TTableFormula::YPAnnuallyInArrears:
      // Perpetuity is settled before the sinking fund is looked at, so a term of 0 ignores sinking
      // fund and tax. For a positive term, a sinking fund above 0 selects the dual rate formula.
      if (years.Count <= 0) return YPPerpetuity(rate);
      if (sinkingFund.Fraction > 0) return YPDualRate(years, rate, sinkingFund, tax);
      return YPAnnuallyInArrears(years, rate);
    case TTableFormula::YPQuarterlyInAdvance:
      if (years.Count <= 0) return YPQuarterlyInAdvancePerpetuity(kNominal, rate);
      if (sinkingFund.Fraction > 0)
        return YPQuarterlyInAdvanceDualRate(kNominal, years, rate, sinkingFund, tax);
      return YPQuarterlyInAdvance(kNominal, years, rate);
    case TTableFormula::PresentValue:
      return years.Count <= 0 ? 1 : DiscountFactor(years.Count, rate.Fraction);
    case TTableFormula::AmountOfOne:
      return years.Count <= 0 ? 1 : GrowthFactor(years.Count, rate.Fraction);
  }
  return 0;
}

}  // namespace

std::optional<double> TFormulaTable::CellValue(const TFormulaTableInput& input, double rate,
                                               double years) {
  try {
    // Only the upper end is limited: 250 years is worked out as 200, while 0 or less passes
    // unchanged so that Factor can take it as perpetuity or now.
    return Factor(input, Rate(rate / 100), Years(std::min(years, kLongestTerm)));
  } catch (const EVError&) {
    // A rate typed far out of range overflows; the cell shows nothing rather than stop the table.
    return std::nullopt;
  }
}

std::string TFormulaTable::TermText(TTableFormula formula, double years) {
  const bool yearsPurchase = formula == TTableFormula::YPAnnuallyInArrears ||
                             formula == TTableFormula::YPQuarterlyInAdvance;
  if (years <= 0) return yearsPurchase ? "Perpetuity" : "0";
  return FormatFloat("0.####", years);
}

std::vector<std::vector<std::string>> TFormulaTable::Texts(const TFormulaTableInput& input) {
  const double firstRate = std::max(input.Rate, 0.0);
  const double rateStep = std::max(input.RateInterval, 0.0);
  std::vector<std::vector<std::string>> texts(kTermRows + 1,
                                              std::vector<std::string>(kRateColumns + 1));
  // With a first rate of 10 and a step of 0.25 the headings run from 10.000% to 11.500% in column
  // 7.
  for (int column = 1; column <= kRateColumns; ++column)
    texts[0][column] = FormatFloat("0.000%", firstRate + (column - 1) * rateStep);
  for (int row = 1; row <= kTermRows; ++row) {
    // Each term is computed from the first one rather than added up, so rounding does not build up
    // down the rows.
    const double years = input.Years + (row - 1) * input.YearsInterval;
    texts[row][0] = TermText(input.Formula, years);
    for (int column = 1; column <= kRateColumns; ++column) {
      const std::optional<double> factor =
          CellValue(input, firstRate + (column - 1) * rateStep, years);
      if (factor) texts[row][column] = FormatFloat("0.0000", *factor);
    }
  }
  return texts;
}

}  // namespace brantor
