/*
 * Sets up and resets what portfolios and properties share, and words the captions of their
 * amounts. The captions turn on AddsUpMixedCurrencies, which a derived class may override: where
 * it is true, the mixed-currency wording takes the place of a currency code.
 */
#include "core/model/investment/investment.h"

#include "core/model/investment/property_list.h"
#include "core/runtime/clock.h"

namespace brantor {

VInvestment::VInvestment() : VInvestment(nullptr) {}

VInvestment::VInvestment(VObjectList* ownerList)
    : VObject(ownerList), Date(Today()), Finance(this), DCF(std::make_unique<VCustomDCF>()) {
  Purchase.Method = TManualAuto::Auto;
  Sale.Method = TManualAuto::Auto;
}

void VInvestment::Clear() {
  Name.clear();
  VATRate = 0;
  VATElected = false;
  Date = Today();
  Finance.Clear();
  Purchase.Clear();
  Sale.Clear();
  if (Valuation != nullptr) Valuation->Clear();
  DCF->ClearSheet();
}

void VInvestment::ClearSheets() {
  // Climbs from this investment through its owners; a holder that is no investment has no sheet
  // but is still passed through to reach those above it.
  for (VObject* holder = this; holder != nullptr; holder = holder->GetOwner()) {
    auto* investment = dynamic_cast<VInvestment*>(holder);
    if (investment != nullptr) investment->DCF->ClearSheet();
    // A holder may sit in a property list, whose selections can have sheets of their own; a null
    // or different list fails the cast and is skipped.
    if (const auto* properties = dynamic_cast<const VPropertyList*>(holder->OwnerList))
      properties->ClearSelectionSheets();
  }
}

namespace {

constexpr std::string_view kMixedCurrencies = "mixed currencies, not converted";

}  // namespace

std::string MixedCurrencyTotals(std::string_view totals) {
  return std::string(totals) + " in " + std::string(kMixedCurrencies);
}

std::string VInvestment::GetAmountCurrencyText() {
  return AddsUpMixedCurrencies() ? std::string(kMixedCurrencies) : GetAmountCurrencyCode();
}

std::string VInvestment::NameTotals(std::string_view totals) {
  return AddsUpMixedCurrencies() ? MixedCurrencyTotals(totals) : std::string(totals);
}

std::string VInvestment::MixedTotalsCaption() {
  return AddsUpMixedCurrencies() ? MixedCurrencyTotals("Totals") : std::string();
}

}  // namespace brantor
