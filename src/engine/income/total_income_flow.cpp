#include "engine/income/total_income_flow.h"

#include <algorithm>

#include "core/currencies/currency_converter.h"
#include "core/runtime/list_index.h"
#include "core/runtime/progress.h"
#include "engine/income/income_flow_list.h"

namespace brantor {

namespace {

VTotalIncome Converted(const VIncome& layer, const std::string& currencyCode,
                       const VCurrency& currency) {
  VTotalIncome total;
  total.Rent = currency.Convert(currencyCode, layer.Rent);
  total.HeadRent = currency.Convert(currencyCode, layer.HeadRents.Total);
  total.Costs = currency.Convert(currencyCode, layer.Costs.Total);
  total.NetIncome = currency.Convert(currencyCode, layer.NetIncome);
  return total;
}

void AddDifference(VTotalIncome& total, const VTotalIncome& to, const VTotalIncome& from) {
  total.Rent += to.Rent - from.Rent;
  total.HeadRent += to.HeadRent - from.HeadRent;
  total.Costs += to.Costs - from.Costs;
  total.NetIncome += to.NetIncome - from.NetIncome;
}

}  // namespace

const VTotalIncome& VTotalIncomeFlow::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return totals_[static_cast<std::size_t>(index)];
}

void VTotalIncomeFlow::Build(const VIncomeFlowList& flows, const VCurrency& currency) {
  totals_.clear();
  Add(flows, currency);
  Close();
}

VTotalIncome& VTotalIncomeFlow::ChangeOn(TDateTime date) {
  const auto at =
      std::lower_bound(totals_.begin(), totals_.end(), date,
                       [](const VTotalIncome& total, TDateTime key) { return total.Date < key; });
  if (at != totals_.end() && at->Date == date) return *at;
  VTotalIncome& change = *totals_.insert(at, VTotalIncome{});
  change.Date = date;
  return change;
}

void VTotalIncomeFlow::Add(const VIncomeFlowList& flows, const VCurrency& currency) {
  // Each layer adds what it changes in its flow's income on its date, and Close runs the
  // totals on from date to date: one pass over the layers, however many flows and dates there
  // are. A date's changes add up in the order of the flows, whichever list brought them.
  for (int f = 0; f < flows.GetCount(); ++f) {
    const VIncomeFlow& flow = flows.GetItem(f);
    VTotalIncome before;
    for (int i = 0; i < flow.GetCount(); ++i) {
      const VIncome& income = flow.GetItem(i);
      const VTotalIncome layer = Converted(income, flow.CurrencyCode, currency);
      AddDifference(ChangeOn(income.Date), layer, before);
      before = layer;
    }
    Progress.Refresh();
  }
}

void VTotalIncomeFlow::Close() {
  VTotalIncome running;
  for (VTotalIncome& total : totals_) {
    AddDifference(running, total, VTotalIncome{});
    running.Date = total.Date;
    total = running;
  }
}

}  // namespace brantor
