#pragma once

#include <string>
#include <vector>

namespace brantor {

class TSACategory;
class TSAResultList;
class VProgress;

// One table of a sensitivity run: the steps of one category down the rows and the results
// across, or the steps of two categories down and across with the results in each cell.
class TSAPage {
 public:
  void SetSize(int rowCount, int colCount);
  const std::string& GetCell(int col, int row) const { return Cells[row][col]; }
  const std::string& GetRowTitle(int row) const { return RowTitles[row]; }
  const std::string& GetColTitle(int col) const { return ColTitles[col]; }
  // Headers and step captions of the categories given; an empty header for a missing one.
  void SetTitles(const TSACategory* colCategory, const TSACategory* rowCategory);

  // Every value moved is put back afterwards, also when a calculation fails or the run is
  // cancelled. A progress, when given, gets the cell count as its maximum and a step per cell;
  // false when it was cancelled, the page then being incomplete.
  bool Fill1D(const TSAResultList& results, TSACategory& category, VProgress* progress = nullptr);
  bool Fill2D(const TSAResultList& results, TSACategory& colCategory, TSACategory& rowCategory,
              VProgress* progress = nullptr);

  std::vector<std::vector<std::string>> Cells;  // [row][col]
  int RowCount = 0;
  int ColCount = 0;
  std::vector<std::string> RowTitles;
  std::vector<std::string> ColTitles;
  std::string RowHeader;
  std::string ColHeader;
  std::string Caption;  // two-axis pages: the names of the results shown
  bool ShowColHeader = false;
  bool ShowRowHeader = false;
};

}  // namespace brantor
