#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "core/runtime/working.h"
#include "engine/income/income.h"
#include "engine/valuation/rate_and_years.h"

namespace brantor {

struct VModelOptions;

// The income layers of one unit or tenure in date order, in one currency, with the settings that
// govern their capitalisation.
class VIncomeFlow {
 public:
  // memory holds the layers and what they hold, and must outlive the flow.
  explicit VIncomeFlow(std::string currencyCode,
                       std::pmr::memory_resource* memory = std::pmr::get_default_resource())
      : CurrencyCode(std::move(currencyCode)), layers_(memory) {}
  VIncomeFlow& operator=(const VIncomeFlow&) = delete;
  // A copy of the settings, the layers and the excess flow, whose layers are held in memory.
  std::unique_ptr<VIncomeFlow> Clone(std::pmr::memory_resource* memory) const;

  // A new last layer in the flow's currency, for the caller to fill. The reference, like every
  // layer reference and pointer, holds until the next layer is added or removed.
  VIncome& AddLayer();
  // Room for count layers in all, so that a flow built to a known length takes no more.
  void ReserveLayers(int count);
  int GetCount() const { return static_cast<int>(layers_.size()); }
  VIncome& GetItem(int index);
  const VIncome& GetItem(int index) const;
  // Drops layers from the end until count remain.
  void SetCount(int count);
  // The last layer starting on or before date; null when every layer starts later.
  VIncome* FindAtDate(TDateTime date);
  const VIncome* FindAtDate(TDateTime date) const;

  void SetRates(double ratePercent);
  // Every layer takes rate1 until the switch layer, then rate2: the second layer for Next, the
  // layer starting on ReviewDate for Review, on LettingDate for Relet.
  void SetYPRates(TReversionEvent switchKind, double rate1, double rate2);
  void SetPVRates(TReversionEvent switchKind, double rate1, double rate2);
  // Scales the layers' totals; the items inside the components keep their amounts.
  void ScaleAmounts(double factor);
  // Moves the rent above rentalValue of every layer into an excess flow ending the day before
  // excessEndDate.
  void SplitExcess(TDateTime excessEndDate, double rentalValue);
  void CalcNetIncome();
  // Merges each layer that changes nothing into the one before it.
  void RemoveRepeats();

  // The capital value at the valuation date of the layers and of the excess flow, every step
  // written into the layers and, unless skipped, their capitalisation lines. ratePercent 0
  // capitalises each layer at its own rates; any other rate is written into every layer and used
  // throughout. A layer starting after EndDate is worth nothing.
  double Capitalise(const VModelOptions& options, TDateTime date, double ratePercent,
                    TWorking working = TWorking::Written);
  // Years' purchase by the flow's payment timing: dual rate when a sinking fund is given, in
  // perpetuity when the term is not above 0.
  double YPByTiming(Years term, Rate rate, Rate sinkingFund, Rate taxRate) const {
    return YPByTiming(YPMethod, UseNominalRate, term, rate, sinkingFund, taxRate);
  }
  static double YPByTiming(TYPMethod method, bool nominal, Years term, Rate rate, Rate sinkingFund,
                           Rate taxRate);
  double YPPerpetuityByTiming(Rate rate) const;
  // The remaining years of the interest from date, one day shorter for every layer after the
  // first; 0 without an end date.
  Years YearsToEnd(int index, TDateTime date) const;
  // The single-rate years' purchase of the term, scaled by the ratio of dual-rate to single-rate
  // years' purchase over the rest of the interest.
  double CorrectedYP(Years yearsToEnd, Years term, Rate rate, Rate sinkingFund,
                     Rate taxRate) const {
    return CorrectedYP(YPMethod, UseNominalRate, yearsToEnd, term, rate, sinkingFund, taxRate);
  }
  static double CorrectedYP(TYPMethod method, bool nominal, Years yearsToEnd, Years term, Rate rate,
                            Rate sinkingFund, Rate taxRate);
  // The present value of 1 due in years; 0 when not deferred or when the factor overflows.
  static double DefermentFactor(Years years, Rate rate);

  std::string Name;
  const std::string CurrencyCode;
  bool Deduct = false;
  TDateTime ReviewDate = kEmptyDate;
  TDateTime LettingDate = kEmptyDate;
  TDateTime EndDate = kEmptyDate;  // empty: the last layer runs in perpetuity
  TDateTime Date = kEmptyDate;
  double SinkingFund = 0;  // percent; non-zero makes the years' purchase dual rate
  double TaxRate = 0;      // percent
  TYPMethod YPMethod = TYPMethod::AnnuallyInArrears;
  TCapMethod Method = TCapMethod::TermReversion;
  bool UseNominalRate = false;
  bool Correction = false;
  double Value = 0;
  std::unique_ptr<VIncomeFlow> ExcessFlow;

 private:
  // The flat layout of a yield solve reads the layers' terms as a capitalisation works them out.
  friend class VFlatIncome;

  VIncomeFlow(const VIncomeFlow& source, std::pmr::memory_resource* memory);

  static int PaymentsPerYear(TYPMethod method);

  template <typename Field>
  void SetSwitchedRates(TReversionEvent switchKind, double rate1, double rate2, Field rate);
  // The layer's term under the flow's method: to the next layer or to the end date inclusive,
  // whichever comes first; empty for a perpetuity.
  VPeriod LayerTerm(int index) const;
  double LayerYP(const VModelOptions& options, int index, TDateTime date, Rate rate) const;

  // Side by side rather than one allocation each: a valuation holds tens of thousands and walks
  // them in order. The layers and what they hold are made in the memory the flow was given.
  std::pmr::vector<VIncome> layers_;
};

}  // namespace brantor
