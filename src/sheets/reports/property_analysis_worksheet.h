#pragma once

#include "sheets/reports/property_analysis_data.h"
#include "sheets/reports/worksheet_renderer.h"
#include "sheets/tables/excel_table.h"

namespace brantor {

class VCustomPortfolio;
class VProgress;
struct VModelOptions;

// The properties of a portfolio, one row each, in the columns of the layout the user chose, with
// totals, shares and bands. The caller sets the table's layout file and layout before rendering.
class PropertyAnalysisWorksheetRenderer : public WorksheetRenderer {
 public:
  // None is owned; all outlive the renderer.
  PropertyAnalysisWorksheetRenderer(VCustomPortfolio& portfolio, const VModelOptions& options,
                                    VProgress& progress);

  ExcelTable& Table() { return table_; }
  // The built-in layout, added to the table's layout and saved as "Default".
  void AddDefaultLayout();
  // False with a message for a portfolio without properties, false when the progress was
  // cancelled.
  bool Render(Workbook& workbook) override;

 private:
  VCustomPortfolio& portfolio_;
  VProgress& progress_;
  PropertyAnalysisData data_;
  ExcelTable table_;
};

}  // namespace brantor
