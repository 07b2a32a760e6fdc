// The capitalisation operations of VIncomeFlow.
#include "engine/income/income_flow.h"

#include "core/model/settings/model_options.h"
#include "core/runtime/display_text.h"
#include "core/runtime/period.h"
#include "core/runtime/time_factors.h"
#include "engine/valuation/valuation_tables.h"

namespace brantor {

namespace {

Rate FromPercent(double percent) {
  return Rate(percent / 100);
}

// A layer's lines are written into the flow's scratch list and moved in whole, so that each
// layer holds a list of just its length, allocated once. A flow's layers are in its one
// currency, and a net rent is mostly capitalised whole: amounts keeps the last amount's text.
void WriteIncomeLines(const VIncome& layer, VLineList& lines, VLastText& amounts) {
  lines.Clear();
  lines.CurrencyCode = layer.CapitalisationLines.CurrencyCode;
  const auto format = [&lines](double amount) { return lines.FormatAmount(amount); };
  if (layer.NetIncome != layer.Rent)
    lines.AddLine("Net Rent", amounts.Text(layer.NetIncome, format));
  lines.AddLine("Capitalised Rent", amounts.Text(layer.CapitalisedIncome, format));
}

void KeepLines(VIncome& layer, VLineList& lines) {
  layer.CapitalisationLines.Clear();
  layer.CapitalisationLines.TakeLines(lines);
}

// What a flow's layers' lines repeat from one to the next.
struct VRepeatedTexts {
  VLastText Amounts;
  VLastText Rates;
  std::string Caption;  // room for each layer's captions
};

void WriteCapitalisationLines(VIncome& layer, VLineList& lines, VRepeatedTexts& texts) {
  WriteIncomeLines(layer, lines, texts.Amounts);
  layer.AddCapitalisationLines(lines, texts.Rates, texts.Caption);
  KeepLines(layer, lines);
}

void WriteNoValueLines(VIncome& layer, TDateTime endDate, VLineList& lines, VLastText& amounts) {
  WriteIncomeLines(layer, lines, amounts);
  lines.AddLine("No value: starts after the interest ends on " + DisplayDateText(endDate),
                "0.0000");
  KeepLines(layer, lines);
}

// Rent due after the interest has ended belongs to the reversion, not to this interest.
void ClearValue(VIncome& layer) {
  layer.Term = {};
  layer.TermYears = 0;
  layer.YP = 0;
  layer.Deferment = {};
  layer.DefermentYears = 0;
  layer.PV = 0;
  layer.Value = 0;
}

}  // namespace

double VIncomeFlow::Capitalise(const VModelOptions& options, TDateTime date, double ratePercent,
                               TWorking working) {
  CalcNetIncome();
  if (Method == TCapMethod::TermReversion || Method == TCapMethod::ShortcutDCF) RemoveRepeats();
  Value = 0;
  VLineList lines;
  VRepeatedTexts texts;
  for (int i = 0; i < GetCount(); ++i) {
    VIncome& layer = GetItem(i);
    if (ratePercent != 0) {
      layer.YPRate = ratePercent;
      layer.PVRate = ratePercent;
    }
    if (EndDate > 0 && layer.Date > EndDate) {
      ClearValue(layer);
      if (working == TWorking::Written) WriteNoValueLines(layer, EndDate, lines, texts.Amounts);
      continue;
    }
    layer.Term = LayerTerm(i);
    layer.TermYears = PeriodInYears(layer.Term);
    layer.YP = LayerYP(options, i, date, FromPercent(layer.YPRate));
    layer.Deferment = PeriodBetween(date, layer.Date);
    layer.DefermentYears = PeriodInYears(layer.Deferment);
    layer.PV = DefermentFactor(Years(layer.DefermentYears), FromPercent(layer.PVRate));
    layer.Value = layer.CapitalisedIncome * layer.YP;
    // Every deferred layer is discounted, even by a factor too small to show: a reversion
    // centuries away is worth next to nothing, never its undeferred value.
    if (layer.DefermentYears > 0) layer.Value *= layer.PV;
    Value += layer.Value;
    if (working == TWorking::Written) WriteCapitalisationLines(layer, lines, texts);
  }
  if (ExcessFlow == nullptr) return Value;
  return Value + ExcessFlow->Capitalise(options, date, ratePercent, working);
}

VPeriod VIncomeFlow::LayerTerm(int index) const {
  const VIncome& layer = GetItem(index);
  // Under hardcore every slice of income runs on to the end of the interest; otherwise a layer
  // runs to the next unless the interest ends first.
  if (Method != TCapMethod::Hardcore && index < GetCount() - 1) {
    const TDateTime next = GetItem(index + 1).Date;
    if (EndDate <= 0 || next <= EndDate) return PeriodBetween(layer.Date, next);
  }
  if (EndDate > 0) return PeriodOfTerm(layer.Date, EndDate);
  return {};
}

double VIncomeFlow::LayerYP(const VModelOptions& options, int index, TDateTime date,
                            Rate rate) const {
  const VIncome& layer = GetItem(index);
  if (options.YPPerp && options.YPPerpThreshold < layer.Term.Years)
    return YPPerpetuityByTiming(rate);
  const Years term(layer.TermYears);
  const Rate sinkingFund = FromPercent(SinkingFund);
  const Rate taxRate = FromPercent(TaxRate);
  if (SinkingFund != 0 && Correction)
    return CorrectedYP(YearsToEnd(index, date), term, rate, sinkingFund, taxRate);
  return YPByTiming(term, rate, sinkingFund, taxRate);
}

int VIncomeFlow::PaymentsPerYear(TYPMethod method) {
  switch (method) {
    case TYPMethod::QuarterlyInAdvance:
      return 4;
    case TYPMethod::MonthlyInAdvance:
      return 12;
    case TYPMethod::AnnuallyInArrears:
      break;
  }
  return 1;
}

double VIncomeFlow::YPByTiming(TYPMethod method, bool nominal, Years term, Rate rate,
                               Rate sinkingFund, Rate taxRate) {
  const int paymentsPerYear = PaymentsPerYear(method);
  const bool annually = paymentsPerYear == 1;
  if (term.Count > 0 && sinkingFund.Fraction > 0) {
    return annually
               ? YPDualRate(term, rate, sinkingFund, taxRate)
               : YPInAdvanceDualRate(nominal, term, rate, sinkingFund, taxRate, paymentsPerYear);
  }
  if (term.Count > 0) {
    return annually ? YPAnnuallyInArrears(term, rate)
                    : YPInAdvance(nominal, term, rate, paymentsPerYear);
  }
  return annually ? YPPerpetuity(rate) : YPInAdvancePerpetuity(nominal, rate, paymentsPerYear);
}

double VIncomeFlow::YPPerpetuityByTiming(Rate rate) const {
  return YPByTiming(Years(0), rate, Rate(0), Rate(0));
}

Years VIncomeFlow::YearsToEnd(int index, TDateTime date) const {
  if (EndDate <= 0) return Years(0);
  const TDateTime end = index > 0 ? EndDate - 1 : EndDate;
  return Years(YearsBetween(date, end));
}

double VIncomeFlow::CorrectedYP(TYPMethod method, bool nominal, Years yearsToEnd, Years term,
                                Rate rate, Rate sinkingFund, Rate taxRate) {
  const Rate none(0);
  const double single = YPByTiming(method, nominal, term, rate, none, none);
  const double dualToEnd = YPByTiming(method, nominal, yearsToEnd, rate, sinkingFund, taxRate);
  const double singleToEnd = YPByTiming(method, nominal, yearsToEnd, rate, none, none);
  if (singleToEnd == 0) return single;
  return single * dualToEnd / singleToEnd;
}

double VIncomeFlow::DefermentFactor(Years years, Rate rate) {
  if (years.Count <= 0) return 0;
  return DiscountFactor(years.Count, rate.Fraction);
}

}  // namespace brantor
