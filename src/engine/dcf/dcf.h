#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/investment/investment_results.h"
#include "core/runtime/date_time.h"
#include "core/runtime/working.h"
#include "engine/dcf/band_row.h"
#include "engine/dcf/custom_dcf_builder.h"
#include "engine/dcf/dcf_columns.h"
#include "engine/dcf/dcf_excel_data.h"
#include "engine/dcf/dcf_grid.h"
#include "engine/dcf/dcf_tree_data.h"
#include "engine/dcf/gross_rent_item_row.h"
#include "engine/dcf/gross_rent_row.h"
#include "engine/dcf/row_list.h"
#include "engine/payments/payment_list.h"

namespace brantor {

class VProgress;

class VInvestment;

// The sheet of a discounted cash flow, rows over period columns that a builder fills, cut and
// valued by the settings it refers to, where its results go too. An investment's is owned by
// the investment's DCF, whose settings they are.
class VDCF : public VCustomDCFSheet {
 public:
  // The settings are not owned and outlive the sheet.
  explicit VDCF(VDCFSettings& settings) : Settings(settings) {}
  VDCF(const VDCF&) = delete;
  VDCF& operator=(const VDCF&) = delete;

  // Clears the sheet, cuts the columns and, when the dates are in order, lets the builder fill
  // the sheet; a completed build is laid out. The old rows go as the new unit rows take their
  // room, the rest by the end of the build. False, refusing the build, for dates out of order
  // or an Interval whose columns cannot be cut or dated; false for a cancelled build, whose rows
  // stay unlaid, but for those laid out ahead, and out of the grouped view.
  bool Build(VCustomDCFBuilder& builder, VProgress& progress);
  // The same with the builder's projection.
  bool Project(VCustomDCFBuilder& builder, VProgress& progress);
  // Frees the rows and empties the grid, the grouped view and the spreadsheet rows; the
  // columns and results stay. The unit rows' rent profiles and the room of their payments are
  // kept for the rows of the build under way or the next, which take them in turn, and so are
  // the grouped view's rows; a build lets go of those left over.
  void Clear();
  // Clear, and the columns and the kept rooms and rows go too.
  void ClearSheet() override;
  // The grid shows the rows up to the settings' LevelOfDetail; ColCount counts the hidden ones too.
  void FillGrid();
  void LayoutRow(VCustomRow& row) const;
  // Lays row out as soon as its payments are final, while they are at hand: in a large fund they
  // are out of the cache by the time the sheet is laid out.
  void LayoutRowAhead(VRow& row) const;
  template <typename T>
  void LayoutRows(const VRowListOf<T>& rows) const {
    for (int i = 0; i < rows.GetCount(); ++i) LayoutRow(rows.GetItem(i));
  }

  // A row of payments takes the room of a freed row's period cells, when there is one, for its
  // own.
  template <typename R>
  R& AddRow(std::unique_ptr<R> row) {
    if constexpr (std::is_base_of_v<VRow, R>) GiveSpareBlock(row->Cells);
    return Rows.Add(std::move(row));
  }
  // A light yellow section caption; builders may add further texts to it.
  VBandRow& AddBandRow(std::string caption, std::int32_t level);
  // A sky blue sub-section caption.
  void AddSubBandRow(std::string caption, std::int32_t level);
  VGrossRentItemRow& AddItemRow(std::unique_ptr<VGrossRentItemRow> itemRow);
  // A unit's row for the grouped view, with room for a cell per column: one a clear let go,
  // renewed, or a new one.
  std::unique_ptr<VGrossRentItemRow> NewItemRow(VObject& source);
  // A unit row's rent profile and room for its payments: a cleared row's, whose profile rows a
  // rebuild reuses, or new ones. The rows of the sheet a build replaces are freed up to the next
  // unit row, whose room is taken.
  VUnitRowRoom TakeUnitRowRoom();
  // Frees what is left of the rows the build under way replaces, before rows as large as the
  // whole fund's totals are made beside them.
  void FreeReplacedRows();

  // Stores and returns the results of payments.
  double CalcNPV(VPaymentList& payments);
  double CalcIRR(VPaymentList& payments);
  // Inflows compounded to ExitDate at ReinvestRate, outflows discounted to StartDate at
  // FinanceRate, over the years between the two.
  double CalcMIRR(VPaymentList& payments);

  // A purchase is never before StartDate.
  TDateTime ClampPurchaseDate(TDateTime date) const;
  // A sale strictly inside the term stays, any other falls on ExitDate.
  TDateTime ClampSaleDate(TDateTime date) const;

  std::int32_t GetColCount() const { return ColCount; }
  int GetRowCount() const { return Rows.GetCount(); }

  VDCFSettings& Settings;
  // Whether the rows keep the lines that explain their payments and rent profiles. No view
  // shows them, so a build skips them unless its caller asks before building.
  TWorking Working = TWorking::Skipped;
  std::int32_t ColCount = 0;
  VCustomRowList Rows{true};
  VGrossRentItemRowList ItemRows{true};
  VDCFGrid Grid;
  VDCFColumns Columns;
  VDCFTreeData TreeData;
  VDCFExcelData ExcelData;

 private:
  template <typename Fill>
  bool Run(Fill fill);
  // False, with no columns, when Interval cuts none or they cannot be dated.
  bool BuildColumns();
  // The grouped view, grid and spreadsheet rows let go, and the grouped view's rows are kept.
  void ClearViews();
  // As Clear, but the rows are kept as replacedRows_ for the build to free as it goes.
  void ReplaceRows();
  void DropSpares();
  // The room of row's block of period cells is kept for a row yet to be added.
  void KeepSpareBlock(VCustomRow& row);
  void GiveSpareBlock(VCellArray& cells);

  // Those from spareRooms_[nextRoom_] and spareItemRows_[nextItemRow_] on are still to be taken.
  std::vector<VUnitRowRoom> spareRooms_;
  std::size_t nextRoom_ = 0;
  std::vector<std::unique_ptr<VGrossRentItemRow>> spareItemRows_;
  std::size_t nextItemRow_ = 0;
  // Those from spareBlocks_[nextBlock_] on are still to be given.
  std::vector<VCellBlock<VPaymentCell>> spareBlocks_;
  std::size_t nextBlock_ = 0;
  // Those from replacedRows_[nextReplacedRow_] on are still to be freed.
  std::vector<std::unique_ptr<VCustomRow>> replacedRows_;
  std::size_t nextReplacedRow_ = 0;
};

// The sheet of the DCF, made on first use and kept with it.
VDCF& GetDCF(VCustomDCF& dcf);
// The sheet of the DCF the investment holds since its creation.
VDCF& GetDCF(VInvestment& investment);

}  // namespace brantor
