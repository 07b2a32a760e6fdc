/*
 * Prepares the income layers of a flow for capitalisation, each step rewriting them in place.
 * SplitExcess has to run before CalcNetIncome, which subtracts the Excess it sets. RemoveRepeats
 * compares incomes and rates, so it gives the right merge only once both are final. Lookups by
 * date rely on the layers standing in date order, which the code adding them has to keep.
 */
#include "engine/income/income_flow.h"

#include <algorithm>
#include <utility>

#include "core/runtime/list_index.h"

namespace brantor {

// The excess flow is cloned into the same memory, so the copy shares no layers with its source.
VIncomeFlow::VIncomeFlow(const VIncomeFlow& source, std::pmr::memory_resource* memory)
    : Name(source.Name),
      CurrencyCode(source.CurrencyCode),
      Deduct(source.Deduct),
      ReviewDate(source.ReviewDate),
      LettingDate(source.LettingDate),
      EndDate(source.EndDate),
      Date(source.Date),
      SinkingFund(source.SinkingFund),
      TaxRate(source.TaxRate),
      YPMethod(source.YPMethod),
      Method(source.Method),
      UseNominalRate(source.UseNominalRate),
      Correction(source.Correction),
      Value(source.Value),
      ExcessFlow(source.ExcessFlow != nullptr ? source.ExcessFlow->Clone(memory) : nullptr),
      layers_(source.layers_, memory) {}

std::unique_ptr<VIncomeFlow> VIncomeFlow::Clone(std::pmr::memory_resource* memory) const {
  // The copying constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<VIncomeFlow>(new VIncomeFlow(*this, memory));
}

VIncome& VIncomeFlow::AddLayer() {
  // The vector hands its own memory on to the new layer, so the layer's lines and deductions are
  // made there too.
  return layers_.emplace_back(CurrencyCode);
}

void VIncomeFlow::ReserveLayers(int count) {
  if (count > 0) layers_.reserve(static_cast<std::size_t>(count));
}

VIncome& VIncomeFlow::GetItem(int index) {
  CheckListIndex(index, GetCount());
  return layers_[static_cast<std::size_t>(index)];
}

const VIncome& VIncomeFlow::GetItem(int index) const {
  CheckListIndex(index, GetCount());
  return layers_[static_cast<std::size_t>(index)];
}

void VIncomeFlow::SetCount(int count) {
  // A count at or above the present one changes nothing, and a negative one empties the flow.
  if (count < GetCount())
    layers_.erase(layers_.begin() + std::max<std::ptrdiff_t>(count, 0), layers_.end());
}

VIncome* VIncomeFlow::FindAtDate(TDateTime date) {
  return const_cast<VIncome*>(std::as_const(*this).FindAtDate(date));
}

const VIncome* VIncomeFlow::FindAtDate(TDateTime date) const {
  // Walking back from the end, the first layer not after date is the latest such one: with layers
  // on days 1, 5 and 9, day 7 finds the one on day 5.
  for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
    if (layer->Date <= date) return &*layer;
  }
  return nullptr;
}

void VIncomeFlow::SetRates(double ratePercent) {
  for (VIncome& layer : layers_) {
    layer.YPRate = ratePercent;
    layer.PVRate = ratePercent;
  }
}

template <typename Field>
void VIncomeFlow::SetSwitchedRates(TReversionEvent switchKind, double rate1, double rate2,
                                   Field rate) {
  double current = rate1;
  for (int i = 0; i < GetCount(); ++i) {
    VIncome& layer = layers_[static_cast<std::size_t>(i)];
    const bool switches = (switchKind == TReversionEvent::Review && layer.Date == ReviewDate) ||
                          (switchKind == TReversionEvent::Relet && layer.Date == LettingDate) ||
                          (switchKind == TReversionEvent::Next && i == 1);
    // The rate stays switched for the layers that follow. When no layer falls exactly on the
    // switch date, all of them take rate1.
    if (switches) current = rate2;
    layer.*rate = current;
  }
}

void VIncomeFlow::SetYPRates(TReversionEvent switchKind, double rate1, double rate2) {
  SetSwitchedRates(switchKind, rate1, rate2, &VIncome::YPRate);
}

void VIncomeFlow::SetPVRates(TReversionEvent switchKind, double rate1, double rate2) {
  SetSwitchedRates(switchKind, rate1, rate2, &VIncome::PVRate);
}

// Rates, factors, values and the excess flow are left as they are.
void VIncomeFlow::ScaleAmounts(double factor) {
  for (VIncome& layer : layers_) {
    layer.Rent *= factor;
    layer.Excess *= factor;
    layer.HeadRents.Total *= factor;
    layer.Costs.Total *= factor;
    layer.NetIncome *= factor;
    layer.CapitalisedIncome *= factor;
  }
}

void VIncomeFlow::SplitExcess(TDateTime excessEndDate, double rentalValue) {
  // Made at the first layer above the rental value: most flows have none.
  std::unique_ptr<VIncomeFlow> excess;
  for (VIncome& layer : layers_) {
    // A rent equal to the rental value has no excess.
    if (layer.Rent <= rentalValue) continue;
    if (excess == nullptr) {
      // The excess layers live in this flow's memory, so that memory has to outlive the excess
      // flow as well.
      excess = std::make_unique<VIncomeFlow>(CurrencyCode, layers_.get_allocator().resource());
      excess->EndDate = excessEndDate - 1;
      excess->Method = TCapMethod::TermReversion;
    }
    // Rent itself stays whole: a rent of 120 against a rental value of 100 gives an Excess of 20,
    // which CalcNetIncome takes off here and which becomes the rent of an excess layer with the
    // same date.
    layer.Excess = layer.Rent - rentalValue;
    layer.RentLines.AddAmount("Less Excess", -layer.Excess);
    VIncome& excessLayer = excess->AddLayer();
    excessLayer.Date = layer.Date;
    excessLayer.Rent = layer.Excess;
    excessLayer.Event = "Excess";
  }
  if (excess != nullptr) ExcessFlow = std::move(excess);
}

void VIncomeFlow::CalcNetIncome() {
  const VIncome* previous = nullptr;
  for (VIncome& layer : layers_) {
    layer.NetIncome = layer.Rent - layer.HeadRents.Total - layer.Costs.Total - layer.Excess;
    switch (Method) {
      case TCapMethod::Hardcore:
        // Only the step over the layer before is capitalised: net incomes of 100, 120 and 110 give
        // 100, 20 and -10.
        layer.CapitalisedIncome =
            previous != nullptr ? layer.NetIncome - previous->NetIncome : layer.NetIncome;
        break;
      case TCapMethod::TermReversion:
      case TCapMethod::InitialYield:
        layer.CapitalisedIncome = layer.NetIncome;
        break;
      case TCapMethod::ShortcutDCF:
        // Builders work out the net income while the method is still term and reversion, so
        // the layers already carry what this method capitalises.
        break;
    }
    previous = &layer;
  }
}

namespace {

// The comparison is exact and ignores dates and events. Under the hardcore method, net incomes of
// 100, 100 and 100 capitalise 100, 0 and 0, so the third layer repeats the second but the second
// does not repeat the first.
bool ChangesNothing(const VIncome& layer, const VIncome& before) {
  return layer.Rent == before.Rent && layer.NetIncome == before.NetIncome &&
         layer.CapitalisedIncome == before.CapitalisedIncome && layer.YPRate == before.YPRate &&
         layer.PVRate == before.PVRate;
}

}  // namespace

void VIncomeFlow::RemoveRepeats() {
  // Going backwards, an erase moves only layers already visited, and a run of repeats shrinks to
  // its earliest layer, which keeps its date. The test stops before layer 0, which has nothing
  // before it, and also ends at once for an empty flow.
  for (std::size_t i = layers_.size(); i-- > 1;) {
    if (ChangesNothing(layers_[i], layers_[i - 1]))
      layers_.erase(layers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace brantor
