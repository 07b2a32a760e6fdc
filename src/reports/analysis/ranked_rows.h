#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reports/engine/memory_dataset.h"

namespace brantor {

// A named amount for a table ranked by amount.
struct TRankedRow {
  std::string Name;
  double Value = 0;
};

// Writes rows into table (Name, Value, Percent, CurrencyCode), largest value first, keeping at
// most limit of them; Percent is each value's share of total and stays empty when total is 0.
void FillRanked(MemoryDataset& table, std::vector<TRankedRow> rows, double total,
                const std::string& currencyCode, std::size_t limit = SIZE_MAX);

}  // namespace brantor
