/*
 * Ranks named amounts and writes the leading ones to a table, each with its share of the given
 * total.
 */
#include "reports/analysis/ranked_rows.h"

#include <algorithm>

namespace brantor {

void FillRanked(MemoryDataset& table, std::vector<TRankedRow> rows, double total,
                const std::string& currencyCode, std::size_t limit) {
  // The stable sort leaves rows of equal value in the order they came.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const TRankedRow& a, const TRankedRow& b) { return a.Value > b.Value; });
  if (rows.size() > limit) rows.resize(limit);
  table.Clear();
  for (const TRankedRow& row : rows) {
    table.Append();
    table.Set("Name", row.Name);
    table.Set("Value", row.Value);
    table.Set("CurrencyCode", currencyCode);
    if (total != 0) table.Set("Percent", row.Value / total * 100);
  }
}

}  // namespace brantor
