#include "engine/dcf/builders/dcf_builder.h"

#include <array>
#include <memory>
#include <string>

#include "core/model/finance/finance.h"
#include "core/model/finance/loan.h"
#include "core/model/investment/dcf_settings.h"
#include "core/model/investment/figures_in_range.h"
#include "core/model/transactions/transaction.h"
#include "core/runtime/date_format.h"
#include "core/runtime/display_text.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/no_rate.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/dcf/sections/loan_builder.h"
#include "engine/payments/payment_list.h"
#include "engine/valuation/valuation.h"

namespace brantor {

namespace {

enum ProjectionLine { kGrossValue, kNetValue, kInitialYield, kEqYield, kIRR, kMIRR, kLineCount };

constexpr std::array<const char*, kLineCount> kCaptions{"Gross Value", "Net Value", "Initial Yield",
                                                        "Eq. Yield",   "IRR",       "MIRR"};

using ProjectionRows = std::array<std::unique_ptr<VValueRow>, kLineCount>;

// Each build of a projection sells on its own exit; the model's sale date and the DCF's
// settings, exit and results, are put back on every way out, an exception included, so that
// nothing saved afterwards keeps a trial's. Kept, the settings stay as the last build left them.
class SaleAndSettingsRestorer {
 public:
  SaleAndSettingsRestorer(VTransaction& sale, VDCF& dcf)
      : sale_(sale), dcf_(dcf), saleDate_(sale.Date), settings_(dcf.Settings) {}
  ~SaleAndSettingsRestorer() {
    if (!kept_) Restore();
  }
  SaleAndSettingsRestorer(const SaleAndSettingsRestorer&) = delete;
  SaleAndSettingsRestorer& operator=(const SaleAndSettingsRestorer&) = delete;

  void Restore() {
    sale_.Date = saleDate_;
    dcf_.Settings = settings_;
  }
  void Keep() { kept_ = true; }

 private:
  VTransaction& sale_;
  VDCF& dcf_;
  TDateTime saleDate_;
  VDCFSettings settings_;
  bool kept_ = false;
};

ProjectionRows CreateProjectionRows(VCustomDCFBuilder& builder) {
  ProjectionRows rows;
  for (int i = 0; i < kLineCount; ++i) {
    rows[i] = builder.CreateProjectionRow();
    rows[i]->SetTextCell(0, kCaptions[i]);
    if (i >= kInitialYield) {
      rows[i]->DisplayFormat = "0.000%";
      rows[i]->ExcelFormat = "0.000%";
    }
  }
  return rows;
}

// One build per column sold at its value date, its figures into rows; false when cancelled or
// when a build refuses, whose results would be the previous column's.
bool ProjectColumns(VDCFBuilder& builder, VDCF& dcf, VProgress& progress, TDateTime startDate,
                    ProjectionRows& rows) {
  VSilentProgress silent;
  std::unique_ptr<VCustomDCFExitValuation> exitValuation = builder.CreateExitValuation();
  for (int j = 0; j < dcf.Columns.GetCount(); ++j) {
    const TDateTime valueDate = dcf.Columns.GetItem(j).ValueDate;
    // A sale on or before the start would run the cash flow backwards.
    const bool sellable = valueDate > startDate;
    if (sellable) {
      dcf.Settings.ExitDate = valueDate;
      progress.SetMessage("Projecting cashflow to " +
                          FormatDateTime("dd/mm/yyyy", valueDate, FileFormatSettings()));
      if (!builder.Build(silent, startDate, valueDate)) return false;
    }
    progress.Step();
    if (progress.Cancelled()) return false;
    if (!sellable) {
      // Nothing is bought and sold within the column: no rate of return, rather than 0.
      rows[kIRR]->SetValue(j, kNoRate);
      rows[kMIRR]->SetValue(j, kNoRate);
      continue;
    }
    const VDCFExitFigures exit = builder.ValueExit(*exitValuation, valueDate);
    rows[kGrossValue]->SetValue(j, exit.Gross);
    rows[kNetValue]->SetValue(j, exit.Net);
    rows[kInitialYield]->SetValue(j, exit.InitialYield / 100);
    rows[kEqYield]->SetValue(j, exit.EquivalentYield / 100);
    rows[kIRR]->SetValue(j, dcf.Settings.IRR / 100);
    rows[kMIRR]->SetValue(j, dcf.Settings.MIRR / 100);
  }
  return true;
}

}  // namespace

bool VDCFBuilder::Project(VProgress& progress, TDateTime startDate, TDateTime endDate) {
  ProjectionRows rows = CreateProjectionRows(*this);
  progress.SetMax(DCF.Columns.GetCount() + 1);
  progress.Start();
  VTransaction& sale = GetSale();
  SaleAndSettingsRestorer restorer(sale, DCF);
  sale.Date = kEmptyDate;
  projectingColumns_ = true;
  bool completed = ProjectColumns(*this, DCF, progress, startDate, rows);
  projectingColumns_ = false;
  restorer.Restore();
  VSilentProgress silent;
  completed = completed && Build(silent, startDate, endDate);
  if (completed) {
    restorer.Keep();
    DCF.AddBandRow("Projections", 0);
    for (int i = 0; i < kLineCount; ++i) {
      VValueRow& row = DCF.AddRow(std::move(rows[i]));
      DCF.ExcelData.Add(kCaptions[i], row);
    }
  } else {
    DCF.Clear();
  }
  progress.Finish();
  return completed;
}

VDCFExitFigures VDCFBuilder::ValueExit(VCustomDCFExitValuation& exitValuation, TDateTime date) {
  if (keptSale_ && keptSale_->Date == date) return *keptSale_;
  VValuation valuation;
  VSilentProgress silent;
  exitValuation.Calculate(valuation, silent, date);
  return {date, valuation.Gross, valuation.Net, valuation.InitialYield, valuation.EquivalentYield};
}

void VDCFBuilder::KeepSaleValuation(const VValuation* sale, TDateTime date) {
  keptSale_.reset();
  if (sale != nullptr) {
    keptSale_ = {date, sale->Gross, sale->Net, sale->InitialYield, sale->EquivalentYield};
  }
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

void VDCFBuilder::CalcReturns(VPaymentList& flows) {
  double sum = 0;
  for (const VPayment& payment : flows.Items()) {
    RequireMoney({payment.Amount()});
    sum += payment.Amount();
  }
  RequireMoney({sum});
  DCF.CalcIRR(flows);
  DCF.CalcMIRR(flows);
  DCF.CalcNPV(flows);
}

}  // namespace brantor
