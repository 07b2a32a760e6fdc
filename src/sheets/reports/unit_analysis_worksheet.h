#pragma once

#include "sheets/reports/property_worksheet_renderer.h"
#include "sheets/reports/unit_analysis_data.h"
#include "sheets/tables/excel_table.h"

namespace brantor {

class VProgress;

// The units of a property, one row each, in the columns of the layout the user chose, with
// totals, shares and bands. The caller sets the table's layout file and layout before rendering.
class UnitAnalysisWorksheetRenderer : public PropertyWorksheetRenderer {
 public:
  // None is owned; all outlive the renderer.
  UnitAnalysisWorksheetRenderer(VProperty& property, const VModelOptions& options,
                                VProgress& progress);

  ExcelTable& Table() { return table_; }
  // The built-in layout, added to the table's layout and saved as "Default".
  void AddDefaultLayout();
  // Values the property first: false without a word when it cannot be valued, false with a
  // message when it has no units, false when the progress was cancelled.
  bool Render(Workbook& workbook) override;

 private:
  VProgress& progress_;
  UnitAnalysisData data_;
  ExcelTable table_;
};

}  // namespace brantor
