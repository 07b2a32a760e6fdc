#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/identity/object.h"
#include "core/model/finance/finance.h"
#include "core/model/investment/investment_results.h"
#include "core/model/transactions/transaction.h"
#include "core/profiles/sa_double.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VCurrencyConverter;

// totals said to add up amounts in several currencies, unconverted: "Totals in mixed currencies,
// not converted" for "Totals".
std::string MixedCurrencyTotals(std::string_view totals);

// Anything that can be valued, bought, sold and financed: a portfolio or a single property.
class VInvestment : public VObject {
 public:
  VInvestment();
  explicit VInvestment(VObjectList* ownerList);

  // Resets the investment for reuse: no loans, manual transactions without prices and no DCF
  // sheet; the single yield, the currency and the DCF settings and results stay.
  virtual void Clear();
  // Frees the DCF sheets of this investment, of the portfolios holding it and of the virtual
  // portfolios selecting from them, before objects their rows point at are freed.
  void ClearSheets();
  // Converts amounts of this investment; may be null for a portfolio whose scenario is missing.
  virtual const VCurrencyConverter* GetCurrencyConverter() const = 0;
  // Estimated rental value of the included units, in CurrencyCode.
  virtual double GetERV() = 0;
  // Area of the included units, in the investment's area unit.
  virtual double GetArea() = 0;
  virtual int GetUnitCount() = 0;
  // The currency its amounts are shown in.
  virtual std::string GetAmountCurrencyCode() { return CurrencyCode; }
  // Whether its amounts add up those of properties in several currencies, unconverted, so that
  // no currency can be named for them.
  virtual bool AddsUpMixedCurrencies() { return false; }
  // The currency of its amounts as a caption names it: "mixed currencies, not converted" where
  // they add up several.
  std::string GetAmountCurrencyText();
  // totals, followed by " in mixed currencies, not converted" where its amounts add up several
  // currencies, so that no such sum stands bare.
  std::string NameTotals(std::string_view totals);
  // "Totals in mixed currencies, not converted" where its amounts add up several currencies, for
  // a caption above them; empty otherwise.
  std::string MixedTotalsCaption();
  // How a message names it: its name, or without one whatever else tells it apart.
  virtual std::string NameInMessages() const { return Name; }

  TDateTime Date;
  std::string CurrencyCode;
  bool VATElected = false;
  double VATRate = 0;  // percent
  bool UseSingleYield = false;
  TSADouble SingleYield;  // percent
  VTransaction Purchase;  // priced from a valuation until cleared
  VTransaction Sale;
  VFinance Finance;
  std::unique_ptr<VCustomValuation> Valuation;  // none until the investment is first valued
  // Never null and never replaced, so that whoever holds it keeps it: the settings from
  // creation on, and the sheet.
  const std::unique_ptr<VCustomDCF> DCF;
};

}  // namespace brantor
