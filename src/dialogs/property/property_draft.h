#pragma once

#include <string>

#include "core/enums/enum_names.h"
#include "core/model/investment/address.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "core/settings/category_list.h"

namespace brantor {

class VCategoryRegistry;
class VProperty;
class VTransaction;

// What the property dialog edits of one transaction.
struct TTransactionDraft {
  TDateTime Date = kEmptyDate;
  int Method = 0;  // 0 manual, 1 from a valuation
  Money Gross;
  Money Net;
  Money NetNet;

  void Load(const VTransaction& transaction);
  void Store(VTransaction& transaction) const;
};

// The property dialog's working copy of what it edits, taken from the property and given back
// only on OK, so that Cancel leaves the property untouched.
class TPropertyDraft {
 public:
  // Takes property's fields; the categories are followed by every category of registry the
  // property lacks, with an empty value, and listed by name.
  TPropertyDraft(const VProperty& property, const VCategoryRegistry& registry);
  TPropertyDraft(const TPropertyDraft&) = delete;
  TPropertyDraft& operator=(const TPropertyDraft&) = delete;

  void Store(VProperty& property) const;

  std::string Name;
  std::string Ref;
  VAddress Address;
  std::string CurrencyCode;
  bool VATElected = false;
  TAreaUnit Dimensions = TAreaUnit::Feet;
  double EquityShare = 100;
  VCategoryList Categories;
  TTransactionDraft Purchase;
  TTransactionDraft Sale;
  std::string Notes;
};

}  // namespace brantor
