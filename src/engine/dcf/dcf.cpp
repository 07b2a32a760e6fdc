#include "engine/dcf/dcf.h"

#include <algorithm>

#include "core/model/investment/investment.h"
#include "core/runtime/error.h"
#include "engine/dcf/gross_rent_row.h"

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
  ReplaceRows();
  const TDateTime start = Settings.StartDate;
  const TDateTime exit = Settings.ExitDate;
  if (!BuildColumns() || !(start > 0 && exit > 0 && start < exit)) {
    // A refused build holds on to nothing of the sheet it replaced.
    DropSpares();
    return false;
  }
  bool result = false;
  try {
    result = fill(start, exit);
  } catch (...) {
    DropSpares();
    TreeData.Clear();
    throw;
  }
  DropSpares();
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
  if (Settings.Interval < 1) return false;
  try {
    Columns.Build(Settings.Interval, Settings.StartDate, Settings.ExitDate);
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
void VDCF::ClearViews() {
  TreeData.Clear();
  Grid.Clear();
  ExcelData.Clear();
  spareItemRows_.erase(spareItemRows_.begin(),
                       spareItemRows_.begin() + static_cast<std::ptrdiff_t>(nextItemRow_));
  nextItemRow_ = 0;
  for (std::unique_ptr<VGrossRentItemRow>& itemRow : ItemRows.TakeRows()) {
    spareItemRows_.push_back(std::move(itemRow));
  }
  ColCount = 0;
}

void VDCF::Clear() {
  ClearViews();
  spareRooms_.erase(spareRooms_.begin(),
                    spareRooms_.begin() + static_cast<std::ptrdiff_t>(nextRoom_));
  nextRoom_ = 0;
  Rows.Clear([this](VCustomRow& row) {
    if (auto* unitRow = dynamic_cast<VGrossRentRow*>(&row)) {
      spareRooms_.push_back(unitRow->ReleaseRoom());
    }
  });
}

// Freed all at once, a large sheet's blocks would wait in the allocator's bins, out of the cache,
// for the new rows; freed just ahead of the rows that replace them, they are taken back warm.
void VDCF::ReplaceRows() {
  ClearViews();
  FreeReplacedRows();
  replacedRows_ = Rows.TakeRows();
}

void VDCF::ClearSheet() {
  Clear();
  DropSpares();
  Columns.Clear();
}

VUnitRowRoom VDCF::TakeUnitRowRoom() {
  if (nextRoom_ < spareRooms_.size()) return std::move(spareRooms_[nextRoom_++]);
  while (nextReplacedRow_ < replacedRows_.size()) {
    const std::unique_ptr<VCustomRow> row = std::move(replacedRows_[nextReplacedRow_++]);
    if (auto* unitRow = dynamic_cast<VGrossRentRow*>(row.get())) return unitRow->ReleaseRoom();
    KeepSpareBlock(*row);
  }
  return {};
}

void VDCF::FreeReplacedRows() {
  for (; nextReplacedRow_ < replacedRows_.size(); ++nextReplacedRow_) {
    KeepSpareBlock(*replacedRows_[nextReplacedRow_]);
    replacedRows_[nextReplacedRow_].reset();
  }
  replacedRows_.clear();
  nextReplacedRow_ = 0;
}

// A block of period cells is too large for the allocator's quick lists: taken afresh, it is
// searched for among the free blocks of a large sheet.
void VDCF::KeepSpareBlock(VCustomRow& row) {
  VCellBlock<VPaymentCell> block = row.Cells.TakeBlockRoom<VPaymentCell>();
  if (block.capacity() > 0) spareBlocks_.push_back(std::move(block));
}

void VDCF::GiveSpareBlock(VCellArray& cells) {
  if (nextBlock_ < spareBlocks_.size() && cells.KeepBlockRoom(spareBlocks_[nextBlock_])) {
    ++nextBlock_;
  }
}

void VDCF::DropSpares() {
  FreeReplacedRows();
  spareBlocks_.clear();
  nextBlock_ = 0;
  spareRooms_.clear();
  nextRoom_ = 0;
  spareItemRows_.clear();
  nextItemRow_ = 0;
}

void VDCF::FillGrid() {
  Grid.Clear();
  ColCount = 0;
  for (int i = 0; i < Rows.GetCount(); ++i) {
    const VCustomRow& row = Rows.GetItem(i);
    if (row.Level <= Settings.LevelOfDetail) Grid.AddRow(row);
    ColCount = std::max(ColCount, row.GetCellCount());
  }
}

void VDCF::LayoutRow(VCustomRow& row) const {
  row.Layout(Columns, kFirstValueColumn);
}

void VDCF::LayoutRowAhead(VRow& row) const {
  row.LayoutAhead(Columns, kFirstValueColumn);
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

std::unique_ptr<VGrossRentItemRow> VDCF::NewItemRow(VObject& source) {
  if (nextItemRow_ < spareItemRows_.size()) {
    std::unique_ptr<VGrossRentItemRow> itemRow = std::move(spareItemRows_[nextItemRow_++]);
    itemRow->Renew(&source);
    return itemRow;
  }
  auto itemRow = std::make_unique<VGrossRentItemRow>(&source);
  // Its captions and then its period cells take their places in one allocation.
  itemRow->Cells.Reserve(kFirstValueColumn + Columns.GetCount());
  return itemRow;
}

double VDCF::CalcNPV(VPaymentList& payments) {
  Settings.NPV = payments.DiscountedSum(Settings.StartDate, Settings.DiscountRate / 100);
  return Settings.NPV;
}

double VDCF::CalcIRR(VPaymentList& payments) {
  Settings.IRR = payments.InternalRateOfReturn(Settings.StartDate) * 100;
  return Settings.IRR;
}

double VDCF::CalcMIRR(VPaymentList& payments) {
  Settings.CompoundedInflows =
      payments.CompoundedInflows(Settings.ExitDate, Settings.ReinvestRate / 100);
  Settings.DiscountedOutflows =
      payments.DiscountedOutflows(Settings.StartDate, Settings.FinanceRate / 100);
  Settings.MIRR =
      VPaymentList::ModifiedIRR(Settings.StartDate, Settings.ExitDate, Settings.CompoundedInflows,
                                Settings.DiscountedOutflows) *
      100;
  return Settings.MIRR;
}

TDateTime VDCF::ClampPurchaseDate(TDateTime date) const {
  return date > Settings.StartDate ? date : Settings.StartDate;
}

TDateTime VDCF::ClampSaleDate(TDateTime date) const {
  return date > Settings.StartDate && date < Settings.ExitDate ? date : Settings.ExitDate;
}

VDCF& GetDCF(VCustomDCF& dcf) {
  if (dcf.Sheet == nullptr) dcf.Sheet = std::make_unique<VDCF>(dcf);
  return dynamic_cast<VDCF&>(*dcf.Sheet);
}

VDCF& GetDCF(VInvestment& investment) {
  return GetDCF(*investment.DCF);
}

}  // namespace brantor
