#include "engine/income/total_income_flow.h"

#include "core/currencies/currency_converter.h"
#include "core/runtime/dates.h"
#include "core/runtime/list_index.h"
#include "core/runtime/progress.h"
#include "engine/income/income_flow_list.h"

namespace brantor {

namespace {

VDates LayerDates(const VIncomeFlowList& flows, VProgress& progress) {
  VDates dates;
  dates.SetSorted(true);
  dates.SetDuplicates(TDuplicates::Ignore);
  for (int f = 0; f < flows.GetCount(); ++f) {
    const VIncomeFlow& flow = flows.GetItem(f);
    for (int i = 0; i < flow.GetCount(); ++i) dates.Add(flow.GetItem(i).Date);
    progress.Refresh();
  }
  return dates;
}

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
  const VDates dates = LayerDates(flows, Progress);
  // Each layer adds what it changes in its flow's income on its date, and the totals run on
  // from date to date: one pass over the layers, however many flows and dates there are.
  totals_.assign(static_cast<std::size_t>(dates.Count()), VTotalIncome{});
  for (int f = 0; f < flows.GetCount(); ++f) {
    const VIncomeFlow& flow = flows.GetItem(f);
    VTotalIncome before;
    for (int i = 0; i < flow.GetCount(); ++i) {
      const VTotalIncome layer = Converted(flow.GetItem(i), flow.CurrencyCode, currency);
      AddDifference(totals_[static_cast<std::size_t>(dates.IndexOf(flow.GetItem(i).Date))], layer,
                    before);
      before = layer;
    }
    Progress.Refresh();
  }
  VTotalIncome running;
  for (int d = 0; d < dates.Count(); ++d) {
    VTotalIncome& total = totals_[static_cast<std::size_t>(d)];
    AddDifference(running, total, VTotalIncome{});
    total = running;
    total.Date = dates[d];
  }
}

}  // namespace brantor
