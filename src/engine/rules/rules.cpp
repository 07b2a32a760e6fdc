/*
 * Turns the valuation settings and the subclass's answers into the method, rates and layers of an
 * income flow. Apply drives the work: it stamps the settings, sets the rates for the method, then
 * splits off over-rent and limits the term. The excess flow gets its own rate and settings in
 * SplitOverage.
 */
#include "engine/rules/rules.h"

#include "core/options/options.h"
#include "engine/income/income_flow.h"

namespace brantor {

void VRules::Apply(VIncomeFlow& flow, bool singleYield, TDateTime date) const {
  flow.Date = date;
  flow.YPMethod = Settings.YPMethod;
  flow.UseNominalRate = Settings.UseNominalRate;
  flow.Correction = Settings.Correction;
  const TCapMethod method = GetCapMethod();
  flow.Method = method;
  const VRatePair rates = GetRates();
  SetFlowRates(flow, method, rates.Rate1, rates.Rate2);
  // Initial yield returns early, so it never reaches the over-rent split or the sinking fund and
  // tax rate. With a single yield and the convert option on, the flow becomes a term and reversion
  // that still ends with a leasehold term; otherwise it is cut to one layer.
  if (method == TCapMethod::InitialYield) {
    if (singleYield && VOptions::Instance().CalcSettings.ConvertInitialYield) {
      flow.Method = TCapMethod::TermReversion;
      SetTermLimit(flow);
    } else {
      flow.SetCount(1);
    }
    return;
  }
  if (HasOverage()) SplitOverage(flow);
  if (SetTermLimit(flow)) {
    flow.SinkingFund = Settings.SinkingFund;
    flow.TaxRate = Settings.TaxRate;
  }
}

void VRules::SetFlowRates(VIncomeFlow& flow, TCapMethod method, double rate1, double rate2) const {
  // The shortcut DCF crosses the rates: for 6 and 8 the YP rates are set as 8, 6 and the PV rates
  // as 6, 8.
  if (method == TCapMethod::ShortcutDCF) {
    flow.SetYPRates(TReversionEvent::Next, rate2, rate1);
    flow.SetPVRates(TReversionEvent::Next, rate1, rate2);
  } else if (method == TCapMethod::Hardcore &&
             Settings.HardcoreMethod == THardcoreMethod::SingleRate) {
    flow.SetYPRates(TReversionEvent::Next, rate1, rate1);
    flow.SetPVRates(TReversionEvent::Next, rate1, rate1);
  } else {
    flow.SetYPRates(Settings.ReversionEvent, rate1, rate2);
    flow.SetPVRates(Settings.ReversionEvent, rate1, rate2);
  }
}

void VRules::SplitOverage(VIncomeFlow& flow) const {
  flow.SplitExcess(GetOverageEndDate(), GetERV());
  VIncomeFlow* excess = flow.ExcessFlow.get();
  // The split may leave no excess flow, and then there is nothing to set.
  if (excess == nullptr) return;
  excess->SetRates(GetExcessRate());
  excess->YPMethod = Settings.YPMethod;
  excess->UseNominalRate = Settings.UseNominalRate;
  if (Settings.DualRateOnExcess) {
    excess->SinkingFund = Settings.SinkingFund;
    excess->TaxRate = Settings.TaxRate;
    excess->Correction = Settings.Correction;
  }
}

}  // namespace brantor
