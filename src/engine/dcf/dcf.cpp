#include "engine/dcf/dcf.h"

#include <algorithm>

#include "core/model/investment/investment.h"
#include "core/runtime/error.h"

namespace brantor {

namespace {

constexpr std::uint32_t kBandColor = 8388607;      // light yellow
constexpr std::uint32_t kSubBandColor = 15780518;  // sky blue
constexpr std::int32_t kBandExcelColor = 36;
constexpr std::int32_t kSubBandExcelColor = 37;

std::unique_ptr<VBandRow> NewBandRow(std::string caption, std::int32_t level, std::uint32_t color,
                                     std::int32_t excelColor) {
  auto band = std::make_unique<VBandRow>();
  band->AddText(std::move(caption));
  band->Level = level;
  band->Color = color;
  band->ExcelColorIndex = excelColor;
  return band;
}

}  // namespace

template <typename Fill>
bool VDCF::Run(Fill fill) {
  Clear();
  if (!BuildColumns()) return false;
  if (!(StartDate > 0 && ExitDate > 0 && StartDate < ExitDate)) return false;
  const bool result = fill(StartDate, ExitDate);
  if (result) {
    LayoutRows(Rows);
    FillGrid();
    LayoutRows(ItemRows);
  } else {
    // The grouped view sums cells that unlaid rows do not have.
    TreeData.Clear();
  }
  return result;
}

// Interval is a plain stored number, so a file may hold one that cuts no columns or columns
// beyond the calendar; the sheet is then refused, not the file.
bool VDCF::BuildColumns() {
  Columns.Clear();
  if (Interval < 1) return false;
  try {
    Columns.Build(Interval, StartDate, ExitDate);
  } catch (const EVError&) {
    Columns.Clear();
    return false;
  }
  return true;
}

bool VDCF::Build(VCustomDCFBuilder& builder, VProgress& progress) {
  return Run([&](TDateTime start, TDateTime end) { return builder.Build(progress, start, end); });
}

bool VDCF::Project(VCustomDCFBuilder& builder, VProgress& progress) {
  return Run([&](TDateTime start, TDateTime end) { return builder.Project(progress, start, end); });
}

// The grouped view, grid and spreadsheet rows refer to the rows, so they let go first.
void VDCF::Clear() {
  TreeData.Clear();
  Grid.Clear();
  ExcelData.Clear();
  ItemRows.Clear();
  Rows.Clear();
  ColCount = 0;
}

void VDCF::ClearSheet() {
  Clear();
  Columns.Clear();
}

void VDCF::FillGrid() {
  Grid.Clear();
  ColCount = 0;
  for (int i = 0; i < Rows.GetCount(); ++i) {
    const VCustomRow& row = Rows.GetItem(i);
    if (row.Level <= LevelOfDetail) Grid.AddRow(row);
    ColCount = std::max(ColCount, row.GetCellCount());
  }
}

void VDCF::LayoutRow(VCustomRow& row) const {
  row.Layout(Columns, kFirstValueColumn);
}

VBandRow& VDCF::AddBandRow(std::string caption, std::int32_t level) {
  return AddRow(NewBandRow(std::move(caption), level, kBandColor, kBandExcelColor));
}

void VDCF::AddSubBandRow(std::string caption, std::int32_t level) {
  AddRow(NewBandRow(std::move(caption), level, kSubBandColor, kSubBandExcelColor));
}

VGrossRentItemRow& VDCF::AddItemRow(std::unique_ptr<VGrossRentItemRow> itemRow) {
  return ItemRows.Add(std::move(itemRow));
}

double VDCF::CalcNPV(VPaymentList& payments) {
  NPV = payments.DiscountedSum(StartDate, DiscountRate / 100);
  return NPV;
}

double VDCF::CalcIRR(VPaymentList& payments) {
  IRR = payments.InternalRateOfReturn(StartDate) * 100;
  return IRR;
}

double VDCF::CalcMIRR(VPaymentList& payments) {
  CompoundedInflows = payments.CompoundedInflows(ExitDate, ReinvestRate / 100);
  DiscountedOutflows = payments.DiscountedOutflows(StartDate, FinanceRate / 100);
  MIRR =
      VPaymentList::ModifiedIRR(StartDate, ExitDate, CompoundedInflows, DiscountedOutflows) * 100;
  return MIRR;
}

TDateTime VDCF::ClampPurchaseDate(TDateTime date) const {
  return date > StartDate ? date : StartDate;
}

TDateTime VDCF::ClampSaleDate(TDateTime date) const {
  return date > StartDate && date < ExitDate ? date : ExitDate;
}

VDCF& GetDCF(VInvestment& investment) {
  if (auto* dcf = dynamic_cast<VDCF*>(investment.DCF.get())) return *dcf;
  auto dcf = std::make_unique<VDCF>(*investment.DCF);
  VDCF& result = *dcf;
  investment.DCF = std::move(dcf);
  return result;
}

}  // namespace brantor
