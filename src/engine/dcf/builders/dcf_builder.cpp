#include "engine/dcf/builders/dcf_builder.h"

#include <array>
#include <memory>
#include <string>

#include "core/model/finance/finance.h"
#include "core/model/finance/loan.h"
#include "core/model/transactions/transaction.h"
#include "core/runtime/date_format.h"
#include "core/runtime/display_text.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/sections/loan_builder.h"
#include "engine/valuation/valuation.h"

namespace brantor {

namespace {

enum ProjectionLine { kGrossValue, kNetValue, kInitialYield, kEqYield, kIRR, kMIRR, kLineCount };

constexpr std::array<const char*, kLineCount> kCaptions{"Gross Value", "Net Value", "Initial Yield",
                                                        "Eq. Yield",   "IRR",       "MIRR"};

// Each build of a projection sells on its own exit; the model's sale date and the DCF's exit
// are put back on every way out, an exception included, so that nothing saved afterwards
// keeps them.
class SaleAndExitRestorer {
 public:
  SaleAndExitRestorer(VTransaction& sale, VDCF& dcf)
      : sale_(sale), dcf_(dcf), saleDate_(sale.Date), exitDate_(dcf.Settings.ExitDate) {}
  ~SaleAndExitRestorer() {
    sale_.Date = saleDate_;
    dcf_.Settings.ExitDate = exitDate_;
  }
  SaleAndExitRestorer(const SaleAndExitRestorer&) = delete;
  SaleAndExitRestorer& operator=(const SaleAndExitRestorer&) = delete;

 private:
  VTransaction& sale_;
  VDCF& dcf_;
  TDateTime saleDate_;
  TDateTime exitDate_;
};

}  // namespace

bool VDCFBuilder::Project(VProgress& progress, TDateTime startDate, TDateTime endDate) {
  std::array<std::unique_ptr<VValueRow>, kLineCount> rows;
  for (int i = 0; i < kLineCount; ++i) {
    rows[i] = CreateProjectionRow();
    rows[i]->SetTextCell(0, kCaptions[i]);
    if (i >= kInitialYield) {
      rows[i]->DisplayFormat = "0.000%";
      rows[i]->ExcelFormat = "0.000%";
    }
  }
  const int columnCount = DCF.Columns.GetCount();
  progress.SetMax(columnCount + 1);
  progress.Start();
  VSilentProgress silent;
  std::unique_ptr<VCustomDCFExitValuation> exitValuation = CreateExitValuation();
  bool cancelled = false;
  {
    VTransaction& sale = GetSale();
    const SaleAndExitRestorer restorer(sale, DCF);
    sale.Date = kEmptyDate;
    for (int j = 0; j < columnCount && !cancelled; ++j) {
      const TDateTime valueDate = DCF.Columns.GetItem(j).ValueDate;
      // A sale on or before the start would run the cash flow backwards.
      const bool sellable = valueDate > startDate;
      if (sellable) {
        DCF.Settings.ExitDate = valueDate;
        progress.SetMessage("Projecting cashflow to " +
                            FormatDateTime("dd/mm/yyyy", valueDate, FileFormatSettings()));
        Build(silent, startDate, valueDate);
      }
      progress.Step();
      cancelled = progress.Cancelled();
      if (cancelled || !sellable) continue;
      VValuation valuation;
      exitValuation->Calculate(valuation, silent, valueDate);
      rows[kGrossValue]->SetValue(j, valuation.Gross);
      rows[kNetValue]->SetValue(j, valuation.Net);
      rows[kInitialYield]->SetValue(j, valuation.InitialYield / 100);
      rows[kEqYield]->SetValue(j, valuation.EquivalentYield / 100);
      rows[kIRR]->SetValue(j, DCF.Settings.IRR / 100);
      rows[kMIRR]->SetValue(j, DCF.Settings.MIRR / 100);
    }
  }
  if (cancelled) {
    DCF.Clear();
  } else {
    Build(silent, startDate, endDate);
    DCF.AddBandRow("Projections", 0);
    for (int i = 0; i < kLineCount; ++i) {
      VValueRow& row = DCF.AddRow(std::move(rows[i]));
      DCF.ExcelData.Add(kCaptions[i], row);
    }
  }
  progress.Finish();
  return !cancelled;
}

void VDCFBuilder::AddFinanceSections(VFinance& finance, const std::string& currencyCode,
                                     const VRow& netIncome, double baseValue, VRow& cashflow) {
  for (VLoan* loan : finance.Loans.Items()) {
    // The rate is held in percent and shown as it is held.
    DCF.AddBandRow("Finance: " + loan->Name, 0)
        .AddText(DisplayNumberText("0.000%", loan->DebitRate));
    VDCFLoanBuilder loanRows(currencyCode, DCF, *loan);
    loanRows.AddLoanRows(netIncome, baseValue);
    loanRows.AddRepaymentTo(cashflow);
    loanRows.AddToDCF(DCF);
  }
}

}  // namespace brantor
