/*
 * Lays a report's texts out as a grid. A first pass collects the rounded left edges of the whole
 * report, so columns line up across pages; then rows are numbered page by page, continuing from
 * the last.
 */
#include "reports/output/report_workbook.h"

#include <cmath>
#include <map>
#include <set>

#include "core/runtime/text_conversions.h"

namespace brantor {

namespace {

// Texts within a millimetre of each other share a column or a row.
long Millimetre(double value) {
  // Rounds to the nearest whole: 10.4 gives 10 and 10.6 gives 11.
  return std::lround(value);
}

std::set<long> LeftEdges(const PreparedReport& report) {
  std::set<long> edges;
  for (const PreparedPage& page : report.pages) {
    for (const PreparedItem& item : page.items) {
      if (const auto* text = std::get_if<PreparedText>(&item))
        edges.insert(Millimetre(text->rect.x));
    }
  }
  return edges;
}

}  // namespace

Workbook ReportWorkbook(const PreparedReport& report, const std::string& sheetName) {
  Workbook workbook;
  Worksheet& sheet = workbook.AddWorksheet();
  sheet.SetName(sheetName);
  const std::set<long> edges = LeftEdges(report);
  int firstRow = 1;
  for (const PreparedPage& page : report.pages) {
    // Row and column of every text of the page, top to bottom, left to right.
    std::map<std::pair<long, long>, std::string> cells;
    for (const PreparedItem& item : page.items) {
      const auto* text = std::get_if<PreparedText>(&item);
      if (text == nullptr) continue;
      // Texts rounded to the same place share a cell, joined by spaces in item order.
      std::string& cell = cells[{Millimetre(text->rect.y), Millimetre(text->rect.x)}];
      if (!cell.empty()) cell += ' ';
      cell += report.DisplayText(*text);
    }
    std::map<long, int> rows;
    for (const auto& [place, text] : cells) {
      // Distinct heights get consecutive rows, without gaps: with firstRow 1, heights 10, 10 and
      // 25 go to rows 1, 1 and 2.
      const auto [row, added] =
          rows.try_emplace(place.first, firstRow + static_cast<int>(rows.size()));
      // With edges 10, 40 and 90, a text at 40 lands in column 2. The search succeeds because
      // LeftEdges rounded the same texts.
      const int column =
          static_cast<int>(std::distance(edges.begin(), edges.find(place.second))) + 1;
      double number = 0;
      if (TryTextToFloat(text, number)) {
        sheet.SetNumber(column, row->second, number);
      } else {
        sheet.SetText(column, row->second, text);
      }
    }
    firstRow += static_cast<int>(rows.size());
  }
  sheet.AutoFitColumns(1, std::max<int>(1, static_cast<int>(edges.size())));
  return workbook;
}

}  // namespace brantor
