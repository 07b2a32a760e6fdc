#include "engine/income/flat_income.h"

#include <optional>

#include "core/currencies/currency_converter.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/period.h"
#include "engine/income/capital_income.h"
#include "engine/income/income_flow.h"
#include "engine/valuation/valuation_tables.h"

namespace brantor {

namespace {

bool RemovesRepeats(TCapMethod method) {
  return method == TCapMethod::TermReversion || method == TCapMethod::ShortcutDCF;
}

}  // namespace

void VFlatIncome::Build(VCapitalIncome& income, const VCurrency& currency, TDateTime date,
                        double ratePercent) {
  layers_.clear();
  flows_.clear();
  properties_.clear();
  properties_.reserve(static_cast<std::size_t>(income.GetCount()));
  for (int p = 0; p < income.GetCount(); ++p) {
    VPropertyIncome& property = income.GetItem(p);
    VIncomeFlowList& flows = property.Flows;
    for (int f = 0; f < flows.GetCount(); ++f) {
      VIncomeFlow& flow = flows.GetItem(f);
      AddFlow(flow, property.Options, date, ratePercent, false);
    }
    // Converting multiplies by this factor, so taking it once changes no value.
    properties_.push_back(
        {static_cast<int>(flows_.size()), property.Share,
         currency.Converter->GetConversionRate(property.CurrencyCode, currency.Code)});
  }
}

void VFlatIncome::AddFlow(VIncomeFlow& flow, const VModelOptions& options, TDateTime date,
                          double ratePercent, bool excess) {
  // What a capitalisation does to the flow before it values the layers.
  flow.CalcNetIncome();
  if (RemovesRepeats(flow.Method)) flow.RemoveRepeats();
  flow.SetRates(ratePercent);
  const bool corrected = flow.SinkingFund != 0 && flow.Correction;
  for (int i = 0; i < flow.GetCount(); ++i) {
    const VIncome& layer = flow.GetItem(i);
    // Past the end of the interest a layer is worth nothing at any rate.
    if (flow.EndDate > 0 && layer.Date > flow.EndDate) continue;
    const VPeriod term = flow.LayerTerm(i);
    Layer flat{};
    flat.Income = layer.CapitalisedIncome;
    flat.TermYears = PeriodInYears(term);
    flat.DefermentYears = PeriodInYears(PeriodBetween(date, layer.Date));
    if (options.YPPerp && options.YPPerpThreshold < term.Years) {
      flat.Kind = TYPKind::Perpetuity;
    } else if (corrected) {
      flat.Kind = TYPKind::Corrected;
      flat.YearsToEnd = flow.YearsToEnd(i, date).Count;
    } else {
      flat.Kind = TYPKind::Term;
    }
    layers_.push_back(flat);
  }
  flows_.push_back({flow.SinkingFund / 100, flow.TaxRate / 100, static_cast<int>(layers_.size()),
                    flow.YPMethod, flow.UseNominalRate, flow.Deduct, excess});
  if (flow.ExcessFlow != nullptr) AddFlow(*flow.ExcessFlow, options, date, ratePercent, true);
}

double VFlatIncome::FlowValue(std::size_t& flow, std::size_t& layer, double ratePercent) const {
  const Flow& own = flows_[flow++];
  const Rate rate(ratePercent / 100);
  const Rate sinkingFund(own.SinkingFund);
  const Rate taxRate(own.TaxRate);
  const Rate none(0);
  // Single-rate layers paid in advance share the rate per year of their payments, worked out
  // once for the flow as each layer would work it out.
  const int payments = VIncomeFlow::PaymentsPerYear(own.Timing);
  std::optional<VInAdvanceBasis> inAdvance;
  const auto inAdvanceYP = [&](Years years) {
    if (!inAdvance) inAdvance = InAdvanceBasis(own.Nominal, rate, payments);
    return YPInAdvanceFrom(*inAdvance, years);
  };
  double value = 0;
  for (const auto end = static_cast<std::size_t>(own.LayerEnd); layer < end; ++layer) {
    const Layer& flat = layers_[layer];
    const Years term(flat.TermYears);
    double yp = 0;
    switch (flat.Kind) {
      case TYPKind::Term:
        if (payments == 1 || (term.Count > 0 && sinkingFund.Fraction > 0)) {
          yp = VIncomeFlow::YPByTiming(own.Timing, own.Nominal, term, rate, sinkingFund, taxRate);
        } else {
          yp = inAdvanceYP(term.Count > 0 ? term : kPerpetuityYears);
        }
        break;
      case TYPKind::Perpetuity:
        yp = payments == 1
                 ? VIncomeFlow::YPByTiming(own.Timing, own.Nominal, Years(0), rate, none, none)
                 : inAdvanceYP(kPerpetuityYears);
        break;
      case TYPKind::Corrected:
        yp = VIncomeFlow::CorrectedYP(own.Timing, own.Nominal, Years(flat.YearsToEnd), term, rate,
                                      sinkingFund, taxRate);
        break;
    }
    const double pv = VIncomeFlow::DefermentFactor(Years(flat.DefermentYears), rate);
    double layerValue = flat.Income * yp;
    if (flat.DefermentYears > 0) layerValue *= pv;
    value += layerValue;
  }
  if (flow < flows_.size() && flows_[flow].ExcessOfPrevious)
    return value + FlowValue(flow, layer, ratePercent);
  return value;
}

double VFlatIncome::Capitalise(double ratePercent) const {
  double sum = 0;
  std::size_t flow = 0;
  std::size_t layer = 0;
  for (const Property& property : properties_) {
    double flows = 0;
    while (flow < static_cast<std::size_t>(property.FlowEnd)) {
      const bool deduct = flows_[flow].Deduct;
      const double value = FlowValue(flow, layer, ratePercent);
      flows += deduct ? -value : value;
    }
    sum += flows * property.Share * property.ConversionRate;
  }
  return sum;
}

}  // namespace brantor
