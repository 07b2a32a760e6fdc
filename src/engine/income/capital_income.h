#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "engine/income/property_income.h"

namespace brantor {

class VCurrency;
class VProgress;

// The property incomes of a valuation, capitalised together in one currency, and the single
// rate at which they reach a given value: the equivalent yield.
class VCapitalIncome {
 public:
  VCapitalIncome() = default;
  VCapitalIncome(const VCapitalIncome&) = delete;
  VCapitalIncome& operator=(const VCapitalIncome&) = delete;

  VPropertyIncome& Add(std::unique_ptr<VPropertyIncome> income);
  // Adds a copy of source, every flow and layer of it.
  VPropertyIncome& AddCopy(const VPropertyIncome& source);
  int GetCount() const { return static_cast<int>(items_.size()); }
  VPropertyIncome& GetItem(int index);
  const VPropertyIncome& GetItem(int index) const;
  // Frees the property incomes and forgets the last value.
  void Clear();
  void Swap(VCapitalIncome& other) noexcept;

  // The sum of the property incomes converted into currency; kept in Value with its code.
  double Capitalise(const VCurrency& currency, TDateTime date, double ratePercent,
                    TWorking working = TWorking::Written);
  // Capitalises the property income at index and adds its converted value to Value, so that a
  // valuation values each property while its flows are at hand: from a Value of 0, property by
  // property in order, to the same sum as Capitalise.
  void CapitaliseItem(int index, const VCurrency& currency, TDateTime date, double ratePercent,
                      TWorking working = TWorking::Written);
  void CapitaliseLast(const VCurrency& currency, TDateTime date, double ratePercent,
                      TWorking working = TWorking::Written);
  void SetRates(double ratePercent);
  void SetTiming(TYPMethod method);
  // The single rate, percent, between 0 and 1000 at which the income is worth value, to within
  // 1e-8 percent; 0 when none is found. The layers are left holding the last rate tried, which
  // is the rate found.
  double SolveRate(const VCurrency& currency, VProgress& progress, TDateTime date, double value);

  double Value = 0;
  std::string CurrencyCode;

 private:
  std::vector<std::unique_ptr<VPropertyIncome>> items_;
};

}  // namespace brantor
