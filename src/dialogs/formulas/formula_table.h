#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brantor {

// The formulas a valuation table can show, in the order the dialog lists them.
enum class TTableFormula { YPAnnuallyInArrears, YPQuarterlyInAdvance, PresentValue, AmountOfOne };

// What the user chose: rates in percent (10 for 10 %), terms in years.
struct TFormulaTableInput {
  TTableFormula Formula = TTableFormula::YPAnnuallyInArrears;
  double Years = 0;
  double YearsInterval = 1;
  double Rate = 10;
  double RateInterval = 0.25;
  double SinkingFund = 0;
  double Tax = 0;
};

// A printed valuation table on screen: one column per rate, one row per term.
class TFormulaTable {
 public:
  static constexpr int kRateColumns = 7;
  static constexpr int kTermRows = 19;
  // The longest term a factor is worked out for; a longer one is taken as this.
  static constexpr double kLongestTerm = 200;

  // The factor at rate (percent) over years; a term of 0 or less stands for perpetuity (years'
  // purchase) or now (present value, amount of 1). The sinking fund and tax apply to the years'
  // purchase formulas only. Nothing when the figures are beyond what the formula can work out.
  static std::optional<double> CellValue(const TFormulaTableInput& input, double rate,
                                         double years);

  // The label of a term: its years, whole or with the decimals it has (up to four); a term of 0
  // or less is the perpetuity of the years' purchase formulas.
  static std::string TermText(TTableFormula formula, double years);
  // The texts of the grid: row 0 the rates ("10.000%"), column 0 the terms (TermText), the
  // factors ("0.0000") at the crossings; the corner and a factor that cannot be worked out stay
  // empty.
  static std::vector<std::vector<std::string>> Texts(const TFormulaTableInput& input);
};

}  // namespace brantor
