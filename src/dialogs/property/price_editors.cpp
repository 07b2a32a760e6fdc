/*
 * Moves worked-out prices into the three editors of a transaction, sparing the one being typed
 * into.
 */
#include "dialogs/property/price_editors.h"

#include <utility>

#include "ui/editors/money_edit.h"

namespace brantor {

TMoneyEdit* TPriceEditors::Amount(TPriceField field) const {
  switch (field) {
    case TPriceField::Gross:
      return Gross;
    case TPriceField::Net:
      return Net;
    case TPriceField::NetNet:
      break;
  }
  return NetNet;
}

void TPriceEditors::Show(const TPrices& prices, std::optional<TPriceField> typed) const {
  const std::pair<TPriceField, double> shown[] = {{TPriceField::Gross, prices.Gross},
                                                  {TPriceField::Net, prices.Net},
                                                  {TPriceField::NetNet, prices.NetNet}};
  // An empty typed equals no field, so all three editors are then filled.
  for (const auto& [field, value] : shown)
    if (field != typed) Amount(field)->SetValue(Money::FromDouble(value));
}

void TPriceEditors::ShowValued(const std::function<TPrices()>& valued) const {
  // Emptied before valued runs: if it throws, no outdated price is left showing.
  for (TMoneyEdit* edit : {Gross, Net, NetNet}) edit->SetEmpty();
  Show(valued());
}

}  // namespace brantor
