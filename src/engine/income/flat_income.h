#pragma once

#include <cstdint>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VCapitalIncome;
class VCurrency;
class VIncomeFlow;
struct VModelOptions;

// The capital incomes of a yield solve laid out as flat arrays of what does not depend on the
// rate: per layer the capitalised income, term, years to the end and deferment; per flow its
// timing and sign; per property its share and conversion factor. A trial walks the arrays
// instead of the incomes, with the same factors in the same order, so it gives the same value
// to the last bit as capitalising the incomes at that rate.
class VFlatIncome {
 public:
  // Readies the flows as a capitalisation at ratePercent (not 0) does, repeats removed, and lays
  // them out. The flows are left holding ratePercent.
  void Build(VCapitalIncome& income, const VCurrency& currency, TDateTime date, double ratePercent);
  // The value at ratePercent (not 0), converted into the currency Build was given.
  double Capitalise(double ratePercent) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }

 private:
  enum class TYPKind : std::uint8_t { Term, Perpetuity, Corrected };
  struct Layer {
    double Income;
    double TermYears;
    double YearsToEnd;
    double DefermentYears;
    TYPKind Kind;
  };
  struct Flow {
    double SinkingFund;  // as fractions
    double TaxRate;
    int LayerEnd;
    TYPMethod Timing;
    bool Nominal;
    bool Deduct;
    bool ExcessOfPrevious;  // valued with the flow before it, as its excess
  };
  struct Property {
    int FlowEnd;
    double Share;
    double ConversionRate;
  };

  void AddFlow(VIncomeFlow& flow, const VModelOptions& options, TDateTime date, double ratePercent,
               bool excess);
  double FlowValue(std::size_t& flow, std::size_t& layer, double ratePercent) const;

  std::vector<Layer> layers_;
  std::vector<Flow> flows_;
  std::vector<Property> properties_;
};

}  // namespace brantor
