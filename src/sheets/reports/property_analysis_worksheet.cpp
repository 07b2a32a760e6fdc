/*
 * Sets up the property analysis table and writes it to the workbook's current sheet. The
 * constructor defines the columns that can be shown, and a layout, set by the caller or made by
 * AddDefaultLayout, picks from them by key and sets their order. PropertyAnalysisData supplies the
 * rows while WriteAnalysisSheet writes them.
 */
#include "sheets/reports/property_analysis_worksheet.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/runtime/notifier.h"
#include "sheets/model/workbook.h"
#include "sheets/reports/analysis_formats.h"
#include "sheets/reports/analysis_sheet.h"

namespace brantor {

// table_ is built on data_, so data_ has to stay declared before it in the class: members are
// initialised in that order, whatever the order of this list.
PropertyAnalysisWorksheetRenderer::PropertyAnalysisWorksheetRenderer(VCustomPortfolio& portfolio,
                                                                     const VModelOptions& options,
                                                                     VProgress& progress)
    : portfolio_(portfolio), progress_(progress), data_(portfolio, options), table_(data_) {
  const AnalysisFormats formats(portfolio.GetAmountCurrencyCode());
  table_.DefineColumn("Name", "Name", "");
  table_.DefineColumn("Ref", "Ref", "");
  table_.DefineColumn("ValuationDate", "Valuation Date", "");
  DefineRentColumns(table_, formats);
  DefineValueColumns(table_, formats);
  for (const auto& [key, caption] : {std::pair{"InitialYield", "Initial Yield"},
                                     {"EqYield", "Eq. Yield"},
                                     {"TrueEqYield", "True Eq. Yield"},
                                     {"RevYield", "Rev. Yield"},
                                     {"IRR", "IRR"},
                                     {"MIRR", "MIRR"}}) {
    table_.DefineColumn(key, caption, formats.Percent).AlignRight();
  }
}

void PropertyAnalysisWorksheetRenderer::AddDefaultLayout() {
  for (const char* key : {"Ref",         "Name",        "ValuationDate", "Area",     "CurrentRent",
                          "CurrentRate", "CurrentPerc", "ERV",           "ERVRate",  "ERVPerc",
                          "GrossValue",  "PurchCosts",  "CapEx",         "NetValue", "InitialYield",
                          "EqYield",     "TrueEqYield", "RevYield",      "IRR",      "MIRR"}) {
    table_.AddLayoutColumn(key);
  }
  // Saves the whole layout, including any columns it held before the call.
  table_.SaveLayout("Default", table_.Layout);
}

bool PropertyAnalysisWorksheetRenderer::Render(Workbook& workbook) {
  if (portfolio_.GetProperties().GetCount() == 0) {
    Notifier().Information("Portfolio has no properties.");
    return false;
  }
  // No valuation is made first, because each row values its own property as it is prepared.
  return WriteAnalysisSheet(workbook.Current(), table_, progress_, portfolio_.Name);
}

}  // namespace brantor
