/*
 * Works out from an old data sheet's contents which cells an update had filled. The constructor
 * measures the block once, as a count of period columns and a count of named rows; Contains then
 * tests single cells against those counts.
 */
#include "sheets/update/written_block.h"

#include "core/runtime/text_compare.h"
#include "sheets/model/worksheet.h"
#include "sheets/update/data_sheet_layout.h"

namespace brantor {

namespace {

// The place of the caption among the named rows, or -1.
int RowNameIndex(const Worksheet& sheet, int row) {
  const SheetCell* caption = sheet.CellAt(1, row);
  if (caption == nullptr || caption->Kind != TCellKind::Text) return -1;
  for (int i = 0; i < static_cast<int>(kDataRowNames.size()); ++i) {
    if (SameText(sheet.TextOf(*caption), kDataRowNames[static_cast<std::size_t>(i)])) return i;
  }
  return -1;
}

}  // namespace

VWrittenBlock::VWrittenBlock(const Worksheet& sheet) : sheet_(sheet) {
  for (const SheetCell* date = nullptr;; ++periods_) {
    const SheetCell* next = sheet.CellAt(kFirstPeriodColumn + periods_, kDataDateRow);
    if (next == nullptr || next->Kind != TCellKind::Number) break;
    // Dates 100, 200, 200 give two periods: the third does not increase, so it is taken as not
    // ours.
    if (date != nullptr && !(next->Number > date->Number)) break;
    date = next;
  }
  for (int last = -1;; ++rows_) {
    const int index = RowNameIndex(sheet, kFirstDataRow + rows_);
    // Since last starts at -1, an unknown caption ends the run as well. Captions at places 0, 2, 1
    // count as two rows.
    if (index <= last) break;
    last = index;
  }
}

bool VWrittenBlock::Contains(CellReference at) const {
  if (at.Row == 1) return true;
  const SheetCell* cell = sheet_.CellAt(at.Column, at.Row);
  if (cell != nullptr && cell->Kind == TCellKind::Formula) return false;
  const int end = kFirstPeriodColumn + periods_;
  if (at.Row == kDataDateRow) return at.Column >= kFirstPeriodColumn && at.Column < end;
  // There is no lower bound on the column, as the captions left of the periods belong to the
  // block.
  return at.Row >= kFirstDataRow && at.Row < kFirstDataRow + rows_ && at.Column < end;
}

}  // namespace brantor
