/*
 * Copies a property's editable fields into the draft and back. The constructor loads the plain
 * fields, the category list and both transactions, and Store writes them all back. A transaction's
 * costs are not part of the draft, so storing leaves them as they are.
 */
#include "dialogs/property/property_draft.h"

#include "core/model/investment/property.h"
#include "core/settings/category_registry.h"

namespace brantor {

void TTransactionDraft::Load(const VTransaction& transaction) {
  Date = transaction.Date;
  Method = static_cast<int>(transaction.Method);
  Gross = transaction.Gross;
  Net = transaction.Net;
  NetNet = transaction.NetNet;
}

void TTransactionDraft::Store(VTransaction& transaction) const {
  transaction.Date = Date;
  // The cast is unchecked, so Method must still hold a number that Load could have taken from a
  // TManualAuto.
  transaction.Method = static_cast<TManualAuto>(Method);
  transaction.Gross = Gross;
  transaction.Net = Net;
  transaction.NetNet = NetNet;
}

TPropertyDraft::TPropertyDraft(const VProperty& property, const VCategoryRegistry& registry)
    : Name(property.Name),
      Ref(property.Ref),
      Address(property.Address),
      CurrencyCode(property.CurrencyCode),
      VATElected(property.VATElected),
      Dimensions(property.Dimensions),
      EquityShare(property.EquityShare),
      Notes(property.Notes) {
  Categories.Assign(property.Categories);
  // Runs after Assign, so that the property's own categories are already present, and before the
  // sort, so that added ones take their place by name.
  registry.FillCategoryList(Categories);
  Categories.SortByName();
  Purchase.Load(property.Purchase);
  Sale.Load(property.Sale);
}

void TPropertyDraft::Store(VProperty& property) const {
  property.Categories.Assign(Categories);
  property.Name = Name;
  property.Ref = Ref;
  property.Address = Address;
  property.CurrencyCode = CurrencyCode;
  property.Dimensions = Dimensions;
  property.EquityShare = EquityShare;
  property.VATElected = VATElected;
  Purchase.Store(property.Purchase);
  Sale.Store(property.Sale);
  property.Notes = Notes;
}

}  // namespace brantor
