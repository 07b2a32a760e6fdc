/*
 * Flattens property incomes into arrays so that their worth can be worked out at many rates
 * without walking the flows again. Build goes through properties, flows and excess flows in order
 * and stores each layer's income with indexes to its YP terms and deferment. Capitalise then works
 * out each distinct factor once per rate and sums the layers in that same order. A second layout,
 * taken after repeats are removed again, waits until Remerge puts it in place of the first. Build
 * has to come first, and it changes the flows it reads.
 */
#include "engine/income/flat_income.h"

#include <bit>

#include "core/currencies/currency_converter.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/period.h"
#include "engine/income/capital_income.h"
#include "engine/income/income_flow.h"
#include "engine/valuation/valuation_tables.h"

namespace brantor {

namespace {

// For these two methods AddFlow removes repeats both before and after setting the rate, so only
// they can give a second layout that differs from the first.
bool RemovesRepeats(TCapMethod method) {
  return method == TCapMethod::TermReversion || method == TCapMethod::ShortcutDCF;
}

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

}  // namespace

// Hashes the same fields as YPTermsEqual, through the same bits, so that equal terms hash alike. A
// new field has to enter the comparison too, or terms that differ would share one YP.
std::size_t VFlatIncome::YPTermsHash::operator()(const YPTerms& terms) const {
  std::uint64_t hash = Bits(terms.TermYears);
  const auto mix = [&hash](std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  };
  mix(Bits(terms.YearsToEnd));
  mix(Bits(terms.SinkingFund));
  mix(Bits(terms.TaxRate));
  // The shifts keep the three small values apart in one word: a kind of 1, a timing of 2 and a
  // nominal flag of 1 pack to 0x10201.
  mix(static_cast<std::uint64_t>(terms.Kind) << 16 | static_cast<std::uint64_t>(terms.Timing) << 8 |
      static_cast<std::uint64_t>(terms.Nominal));
  return static_cast<std::size_t>(hash);
}

bool VFlatIncome::YPTermsEqual::operator()(const YPTerms& a, const YPTerms& b) const {
  return Bits(a.TermYears) == Bits(b.TermYears) && Bits(a.YearsToEnd) == Bits(b.YearsToEnd) &&
         Bits(a.SinkingFund) == Bits(b.SinkingFund) && Bits(a.TaxRate) == Bits(b.TaxRate) &&
         a.Kind == b.Kind && a.Timing == b.Timing && a.Nominal == b.Nominal;
}

void VFlatIncome::Clear() {
  layers_.clear();
  mergedLayers_.clear();
  flows_.clear();
  properties_.clear();
  yps_.clear();
  deferments_.clear();
  ypIndex_.clear();
  defermentIndex_.clear();
}

void VFlatIncome::Build(VCapitalIncome& income, const VCurrency& currency, TDateTime date,
                        double ratePercent) {
  // The layers refer to the tables by position, so nothing of an earlier build may remain.
  Clear();
  properties_.reserve(static_cast<std::size_t>(income.GetCount()));
  for (int p = 0; p < income.GetCount(); ++p) {
    AddProperty(income.GetItem(p), currency, date, ratePercent);
  }
}

void VFlatIncome::AddProperty(VPropertyIncome& property, const VCurrency& currency,
                              TDateTime date, double ratePercent) {
  VIncomeFlowList& flows = property.Flows;
  for (int f = 0; f < flows.GetCount(); ++f) {
    AddFlow(flows.GetItem(f), property.Options, date, ratePercent, false);
  }
  // Converting multiplies by this factor, so taking it once changes no value.
  properties_.push_back(
      {static_cast<int>(flows_.size()), property.Share,
       currency.Converter->GetConversionRate(property.CurrencyCode, currency.Code)});
}

int VFlatIncome::YPIndex(const YPTerms& terms) {
  // The size before the insertion is the position new terms will take in yps_. Terms already known
  // are left alone, and their existing index is returned.
  const auto [found, added] = ypIndex_.try_emplace(terms, static_cast<int>(yps_.size()));
  if (added) yps_.push_back(terms);
  return found->second;
}

int VFlatIncome::DefermentIndex(double years) {
  const auto [found, added] =
      defermentIndex_.try_emplace(Bits(years), static_cast<int>(deferments_.size()));
  if (added) deferments_.push_back(years);
  return found->second;
}

void VFlatIncome::AddFlow(VIncomeFlow& flow, const VModelOptions& options, TDateTime date,
                          double ratePercent, bool excess) {
  // What a capitalisation does to the flow before it values the layers.
  flow.CalcNetIncome();
  const bool removesRepeats = RemovesRepeats(flow.Method);
  if (removesRepeats) flow.RemoveRepeats();
  flow.SetRates(ratePercent);
  // Held as an offset because AddLayers can reallocate layers_, which would invalidate an
  // iterator.
  const auto begin = static_cast<std::ptrdiff_t>(layers_.size());
  AddLayers(flow, options, date, layers_);
  // What the capitalisation of the next trial removes, done while the flow is at hand.
  const int count = flow.GetCount();
  // This removal runs with the new rate already on the layers, so it may go further than the
  // first; a changed count shows that it did, and only then are the layers read again.
  if (removesRepeats) flow.RemoveRepeats();
  if (flow.GetCount() == count) {
    mergedLayers_.insert(mergedLayers_.end(), layers_.begin() + begin, layers_.end());
  } else {
    AddLayers(flow, options, date, mergedLayers_);
  }
  // Both ends are positions in the whole layout, not counts for this flow. A flow with no layers
  // repeats the end before it, and FlowValue then adds nothing for it.
  flows_.push_back({static_cast<int>(layers_.size()), static_cast<int>(mergedLayers_.size()),
                    flow.Deduct, excess});
  // An excess flow must come directly after the flow it belongs to, since FlowValue finds it by
  // that position.
  if (flow.ExcessFlow != nullptr) AddFlow(*flow.ExcessFlow, options, date, ratePercent, true);
}

void VFlatIncome::AddLayers(const VIncomeFlow& flow, const VModelOptions& options, TDateTime date,
                            std::vector<Layer>& layers) {
  const bool corrected = flow.SinkingFund != 0 && flow.Correction;
  for (int i = 0; i < flow.GetCount(); ++i) {
    const VIncome& layer = flow.GetItem(i);
    // Past the end of the interest a layer is worth nothing at any rate.
    if (flow.EndDate > 0 && layer.Date > flow.EndDate) continue;
    const VPeriod term = flow.LayerTerm(i);
    YPTerms terms{};
    terms.Timing = flow.YPMethod;
    terms.Nominal = flow.UseNominalRate;
    // A perpetuity depends on the timing alone.
    if (options.YPPerp && options.YPPerpThreshold < term.Years) {
      // The other terms stay 0, so long layers with the same timing and nominal flag share one
      // entry whatever their length. The comparison is strict: with a threshold of 100, a term of
      // 100 years is still a term and one of 101 is a perpetuity.
      terms.Kind = TYPKind::Perpetuity;
    } else {
      terms.Kind = corrected ? TYPKind::Corrected : TYPKind::Term;
      terms.TermYears = PeriodInYears(term);
      terms.SinkingFund = flow.SinkingFund / 100;
      terms.TaxRate = flow.TaxRate / 100;
      // Filled in for corrected terms alone; elsewhere it would split equal terms into separate
      // entries over a figure YP does not read for them.
      if (corrected) terms.YearsToEnd = flow.YearsToEnd(i, date).Count;
    }
    // A layer that starts on or before the date gives no positive deferment and is marked
    // kUndeferred, so its value is not multiplied by a factor.
    const double deferment = PeriodInYears(PeriodBetween(date, layer.Date));
    layers.push_back({layer.CapitalisedIncome, YPIndex(terms),
                      deferment > 0 ? DefermentIndex(deferment) : kUndeferred});
  }
}

// To be called once per Build: the first layout is dropped, so a second call would leave no layers
// for the ends to refer to.
void VFlatIncome::Remerge() {
  layers_.swap(mergedLayers_);
  mergedLayers_.clear();
  for (Flow& flow : flows_) flow.LayerEnd = flow.MergedLayerEnd;
}

double VFlatIncome::YP(const YPTerms& terms, double ratePercent) {
  const Rate rate(ratePercent / 100);
  const Rate sinkingFund(terms.SinkingFund);
  const Rate taxRate(terms.TaxRate);
  const Rate none(0);
  const Years term(terms.TermYears);
  // Single-rate layers paid in advance take the rate per year of their payments as a flow
  // works it out once for them.
  const int payments = VIncomeFlow::PaymentsPerYear(terms.Timing);
  const auto inAdvanceYP = [&](Years years) {
    return YPInAdvanceFrom(InAdvanceBasis(terms.Nominal, rate, payments), years);
  };
  switch (terms.Kind) {
    case TYPKind::Term:
      // Yearly payments, and a sinking fund over a positive term, go to the general calculation.
      // The rest use the in-advance basis, where a term of 0 or less is worked as
      // kPerpetuityYears.
      if (payments == 1 || (term.Count > 0 && sinkingFund.Fraction > 0))
        return VIncomeFlow::YPByTiming(terms.Timing, terms.Nominal, term, rate, sinkingFund,
                                       taxRate);
      return inAdvanceYP(term.Count > 0 ? term : kPerpetuityYears);
    case TYPKind::Perpetuity:
      return payments == 1
                 ? VIncomeFlow::YPByTiming(terms.Timing, terms.Nominal, Years(0), rate, none, none)
                 : inAdvanceYP(kPerpetuityYears);
    case TYPKind::Corrected:
      break;
  }
  return VIncomeFlow::CorrectedYP(terms.Timing, terms.Nominal, Years(terms.YearsToEnd), term, rate,
                                  sinkingFund, taxRate);
}

// The flow and layer positions are shared with the caller and only move forward, so flows have to
// be read in the order they were built. With ends of 3 and 5 the first flow reads layers 0 to 2
// and the next 3 and 4.
double VFlatIncome::FlowValue(std::size_t& flow, std::size_t& layer, const std::vector<double>& yps,
                              const std::vector<double>& deferments) const {
  const Flow& own = flows_[flow++];
  double value = 0;
  for (const auto end = static_cast<std::size_t>(own.LayerEnd); layer < end; ++layer) {
    const Layer& flat = layers_[layer];
    double layerValue = flat.Income * yps[static_cast<std::size_t>(flat.YP)];
    if (flat.Deferment != kUndeferred)
      layerValue *= deferments[static_cast<std::size_t>(flat.Deferment)];
    value += layerValue;
  }
  // The position is already on the next flow here. An excess flow is added to its parent's value,
  // so the parent's Deduct decides the sign of both and the excess flow's own is not read.
  if (flow < flows_.size() && flows_[flow].ExcessOfPrevious)
    return value + FlowValue(flow, layer, yps, deferments);
  return value;
}

double VFlatIncome::Capitalise(double ratePercent) const {
  std::vector<double> yps;
  yps.reserve(yps_.size());
  // Kept in the order of yps_, because the layers look their factors up by index.
  for (const YPTerms& terms : yps_) yps.push_back(YP(terms, ratePercent));
  const Rate rate(ratePercent / 100);
  std::vector<double> deferments;
  deferments.reserve(deferments_.size());
  for (const double years : deferments_) {
    deferments.push_back(VIncomeFlow::DefermentFactor(Years(years), rate));
  }
  double sum = 0;
  std::size_t flow = 0;
  std::size_t layer = 0;
  for (const Property& property : properties_) {
    double flows = 0;
    while (flow < static_cast<std::size_t>(property.FlowEnd)) {
      // Read before FlowValue, which moves the position past this flow and its excess flows.
      const bool deduct = flows_[flow].Deduct;
      const double value = FlowValue(flow, layer, yps, deferments);
      flows += deduct ? -value : value;
    }
    // Flows worth 1,000 with a share of 0.5 and a conversion rate of 1.2 add 600.
    sum += flows * property.Share * property.ConversionRate;
  }
  return sum;
}

}  // namespace brantor
