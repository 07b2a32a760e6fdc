#pragma once

#include <string>

#include "sheets/reports/worksheet_renderer.h"

namespace brantor {

class VDCF;
class VProgress;

// A calculated DCF sheet cell for cell: the header row as bold centred text, then each grid
// row's captions and values, the values in the row's number format and band rows in their
// colour, on a sheet named "BRANTOR Discounted Cashflow".
class DCFWorksheetRenderer : public WorksheetRenderer {
 public:
  // Neither is owned; both outlive the renderer.
  DCFWorksheetRenderer(const VDCF& dcf, VProgress& progress) : dcf_(dcf), progress_(progress) {}

  // False, without a word, for a DCF of no columns or no rows under the header; false with an
  // error for one wider than the sheet, or when the user cancels.
  bool Render(Workbook& workbook) override;

 private:
  const VDCF& dcf_;
  VProgress& progress_;
};

// The name a DCF's workbook is shown under: "Discounted Cashflow - " and the name of the
// property or portfolio whose DCF it is, or "Discounted Cashflow" alone when it has none.
std::string DCFWorkbookTitle(const std::string& ownerName);

}  // namespace brantor
