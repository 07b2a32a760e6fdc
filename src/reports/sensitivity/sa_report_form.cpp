/*
 * Turns one sensitivity page into a report. The constructor ties three datasets and a print
 * callback to the report once; each Show then refills the datasets and variables, loads the
 * template, prepares the report and hands it to the command. The matrix itself goes through no
 * dataset: the callback copies it from the page that Show is working on.
 */
#include "reports/sensitivity/sa_report_form.h"

#include <algorithm>

#include "engine/sensitivity/sa_category.h"
#include "engine/sensitivity/sa_model.h"
#include "engine/sensitivity/sa_page.h"
#include "reports/output/report_command.h"

namespace brantor {

namespace {

// Leaves "\n" as the only line separator, which LineCount relies on.
std::string WithNewLines(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// An empty text counts as one line, and "a\nb" as two.
int LineCount(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

void FillSensitivityCells(const TSAPage& page, CrossTabCells& cells) {
  cells.Clear();
  cells.SetText(0, 0, "");
  for (int col = 0; col < page.ColCount; ++col) cells.SetText(0, col + 1, page.GetColTitle(col));
  for (int row = 0; row < page.RowCount; ++row) {
    cells.SetText(row + 1, 0, page.GetRowTitle(row));
    for (int col = 0; col < page.ColCount; ++col) {
      // The page takes column before row, the cells row before column; both indexes move up by one
      // to leave room for the titles.
      cells.SetText(row + 1, col + 1, WithNewLines(page.GetCell(col, row)));
    }
  }
}

TSAReportForm::TSAReportForm(TReportSources sources) : sources_(std::move(sources)) {
  report_.AddDataset("HeaderData", header_);
  report_.AddDataset("YCategoryData", rowItems_);
  report_.AddDataset("XCategoryData", colItems_);
  report_.onBeforePrint = [this](ReportObject& object) {
    if (page_ == nullptr) return;
    // The first cell stands for the whole matrix: its line count sets the height of every row.
    const int lines = page_->RowCount > 0 && page_->ColCount > 0
                          ? LineCount(WithNewLines(page_->GetCell(0, 0)))
                          : 1;
    // One line gives 5.5, two give 10 and three 14.5.
    const double cellHeight = std::max(5.0, lines * 4.5 + 1);
    if (object.kind == ReportObject::Kind::CrossTab) {
      FillSensitivityCells(*page_, object.cells);
      object.cellHeight = cellHeight;
    } else if (object.name == "RowHeader") {
      // Placed by the footer below the matrix, it reaches back up beside the matrix's rows.
      object.height = page_->RowCount * cellHeight;
      // With 4 rows of height 10 the object is 40 high and starts at -40.
      object.y = -object.height;
    }
  };
}

void TSAReportForm::FillItems(MemoryDataset& items, const TSACategory* category) {
  items.Clear();
  // A missing category leaves its dataset empty, with no rows from an earlier Show.
  if (category == nullptr) return;
  for (int item = 0; item < category->GetItemCount(); ++item) {
    items.Append();
    items.Set("Name", category->Name + ": " + category->GetItemName(item));
    items.Set("Value", category->GetItemValueText(item));
    // Adjusting the whole category moves every item, whatever its own flag says.
    const bool moved = category->AdjustAll || category->GetIncluded(item);
    items.Set("Include", moved ? "Yes" : "No");
  }
}

void TSAReportForm::Show(const TSAModel& model, const TSAPage& page, ReportCommand& command) {
  page_ = &page;
  header_.Clear();
  header_.Append();
  header_.Set("Title", model.GetTitle());
  FillItems(rowItems_, model.RowCategory);
  FillItems(colItems_, model.ColCategory);
  report_.SetVariable("ReportCaption", model.GetTitle());
  report_.SetVariable("ReportHeader", model.GetHeader());
  // A header that is switched off is still set, as an empty text, so that the variable exists and
  // holds nothing from an earlier page.
  report_.SetVariable("ColHeader", page.ShowColHeader ? page.ColHeader : std::string());
  report_.SetVariable("RowHeader", page.ShowRowHeader ? page.RowHeader : std::string());
  report_.SetVariable("ResultCaption", page.Caption);
  LoadSourcedTemplate(report_, sources_, "SensitivityAnalysis.xml");
  report_.Prepare();
  command.Execute(report_);
  // The page belongs to the caller; without it the callback does nothing.
  page_ = nullptr;
}

}  // namespace brantor
