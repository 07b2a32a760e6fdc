#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VCapitalIncome;
class VCurrency;
class VIncomeFlow;
class VPropertyIncome;
struct VModelOptions;

// The capital incomes of a yield solve laid out as flat arrays of what does not depend on the
// rate: per layer the capitalised income and which factors it takes; per flow its sign; per
// property its share and conversion factor. Layers share their years' purchase when they share
// its terms (timing, rates' roles and years) and their deferment factor when they share its
// years, so a trial works each distinct factor once and then walks the layers, with the same
// factors in the same order: it gives the same value to the last bit as capitalising the incomes
// at that rate.
class VFlatIncome {
 public:
  // Readies the flows as a capitalisation at ratePercent (not 0) does, repeats removed, and lays
  // them out. The flows are left holding ratePercent, and with the repeats that one rate makes
  // removed too, laid out for Remerge.
  void Build(VCapitalIncome& income, const VCurrency& currency, TDateTime date, double ratePercent);
  // As Build, one property at a time, so that a valuation lays out a property while its flows
  // are at hand; Clear first.
  void AddProperty(VPropertyIncome& property, const VCurrency& currency, TDateTime date,
                   double ratePercent);
  void Clear();
  // Once, after the first trial: the layout a Build at any other rate would make now. Layers that
  // differed only in their rates repeat each other once Build has given them all one rate.
  void Remerge();
  // The value at ratePercent (not 0), converted into the currency Build was given.
  double Capitalise(double ratePercent) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }
  // How many distinct factors a trial works out.
  int FactorCount() const { return static_cast<int>(yps_.size() + deferments_.size()); }

 private:
  enum class TYPKind : std::uint8_t { Term, Perpetuity, Corrected };
  // What a years' purchase depends on besides the rate.
  struct YPTerms {
    double TermYears;
    double YearsToEnd;
    double SinkingFund;  // as fractions
    double TaxRate;
    TYPKind Kind;
    TYPMethod Timing;
    bool Nominal;
  };
  // Terms are the same when they are the same to the bit: a factor is then the same at any rate.
  struct YPTermsEqual {
    bool operator()(const YPTerms& a, const YPTerms& b) const;
  };
  struct YPTermsHash {
    std::size_t operator()(const YPTerms& terms) const;
  };
  static constexpr int kUndeferred = -1;
  struct Layer {
    double Income;
    int YP;
    int Deferment;  // kUndeferred when the layer is not discounted
  };
  struct Flow {
    int LayerEnd;
    int MergedLayerEnd;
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
  int YPIndex(const YPTerms& terms);
  int DefermentIndex(double years);
  static double YP(const YPTerms& terms, double ratePercent);
  void AddLayers(const VIncomeFlow& flow, const VModelOptions& options, TDateTime date,
                 std::vector<Layer>& layers);
  double FlowValue(std::size_t& flow, std::size_t& layer, const std::vector<double>& yps,
                   const std::vector<double>& deferments) const;

  std::vector<Layer> layers_;
  std::vector<Layer> mergedLayers_;
  std::vector<Flow> flows_;
  std::vector<Property> properties_;
  std::vector<YPTerms> yps_;
  std::vector<double> deferments_;  // in years
  std::unordered_map<YPTerms, int, YPTermsHash, YPTermsEqual> ypIndex_;
  std::unordered_map<std::uint64_t, int> defermentIndex_;  // by the years' bits
};

}  // namespace brantor
