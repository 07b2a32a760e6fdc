#pragma once

#include <string>
#include <string_view>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "reports/engine/memory_dataset.h"

namespace brantor {

class Report;
class VCapitalIncome;
class VIncomeFlow;
class VValuation;
struct VTotals;

// The tables the valuation templates read, under the names the templates give them.
struct TValuationDatasets {
  MemoryDataset Valuation{{"Date", "Event", "Gross", "Capitalised", "Value", "IncomeID", "FlowID",
                           "Name", "CurrencyCode"}};
  MemoryDataset Header{{"Col1", "Col2"}};
  MemoryDataset Title{{"Text"}};
  MemoryDataset Line{{"IncomeID", "Text", "Amount"}};
  MemoryDataset Summary{{"Gross",
                         "Net",
                         "SellersCosts",
                         "NetNet",
                         "NetSay",
                         "InitialYield",
                         "EqYield",
                         "RevYield",
                         "TrueEqYield",
                         "CurrencyCode",
                         "ShowNetSay",
                         "GrossRent",
                         "NetRent",
                         "ERV",
                         "TotalArea",
                         "TotalUnits",
                         "TotalVacantUnits",
                         "TotalVacantPerc",
                         "AreaDesc",
                         "PurchCostsVAT",
                         "Notes"}};
  MemoryDataset PurchCosts{{"Name", "Amount", "Value", "CurrencyCode"}};
  MemoryDataset CapitalCosts{{"Name", "Amount", "DiscountRate", "Date", "Value", "CurrencyCode"}};
  MemoryDataset SellersCosts{{"Name", "Amount", "Value", "CurrencyCode"}};

  void AddTo(Report& report);
  void Clear();

  void AddTitle(const std::string& text);
  void AddHeader(const std::string& col1, const std::string& col2);
  // A valuation row per layer of every flow, each followed by its explanation lines; a flow's
  // excess layers follow its own under its FlowID. IncomeID runs on over every row.
  void AddCapitalIncome(const VCapitalIncome& income);
  void AddFlow(const VIncomeFlow& flow, int flowId);
  // The one summary row: the valuation's values and yields in currencyCode.
  void AddSummary(const VValuation& valuation, const std::string& currencyCode);
  // The purchaser's costs with data, the seller's cost when there is one and, unless left out,
  // the capital costs.
  void AddCosts(const VValuation& valuation, const std::string& currencyCode,
                bool withCapitalCosts);
  // The investment's size, written into the summary row.
  void SetTotals(const VTotals& totals, TAreaUnit areaUnit);

 private:
  int nextIncomeId_ = 1;
};

// "dd/mm/yyyy", or nothing for a date that is not set.
std::string ReportDate(TDateTime date);
// The area unit as a summary shows it: acres and hectares take an "s" above 1.
std::string AreaDescription(TAreaUnit unit, double totalArea);
// "(VAT @ 17.500% applied)" for a rate of 0.175; nothing for no VAT.
std::string PurchaseCostsVATText(double vatRate);
// The caption of a unit's or tenure's capital value and the value with its currency's sign, both
// for the share held.
struct TCapitalValueText {
  std::string Title;
  std::string Value;
};
TCapitalValueText CapitalValueText(double value, double equitySharePercent,
                                   std::string_view currencyCode);

}  // namespace brantor
