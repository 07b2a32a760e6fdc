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

void AddLayer(VTotalIncome& total, const VIncome& layer, const std::string& currencyCode,
              const VCurrency& currency) {
  total.Rent += currency.Convert(currencyCode, layer.Rent);
  total.HeadRent += currency.Convert(currencyCode, layer.HeadRents.Total);
  total.Costs += currency.Convert(currencyCode, layer.Costs.Total);
  total.NetIncome += currency.Convert(currencyCode, layer.NetIncome);
}

}  // namespace

const VTotalIncome& VTotalIncomeFlow::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return totals_[static_cast<std::size_t>(index)];
}

void VTotalIncomeFlow::Build(const VIncomeFlowList& flows, const VCurrency& currency) {
  totals_.clear();
  const VDates dates = LayerDates(flows, Progress);
  for (int d = 0; d < dates.Count(); ++d) {
    VTotalIncome total;
    total.Date = dates[d];
    for (int f = 0; f < flows.GetCount(); ++f) {
      const VIncomeFlow& flow = flows.GetItem(f);
      const VIncome* layer = flow.FindAtDate(total.Date);
      if (layer != nullptr) AddLayer(total, *layer, flow.CurrencyCode, currency);
    }
    totals_.push_back(total);
    Progress.Refresh();
  }
}

}  // namespace brantor
