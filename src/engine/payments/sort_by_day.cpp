#include "engine/payments/sort_by_day.h"

namespace brantor::sort_by_day {

// A row's list is runs in day order one after another, one per row it takes in, so the runs are
// merged pairwise, each merge keeping the earlier run first among equal days: the order a stable
// sort gives, in fewer passes.
void MergeRunsByDay(std::vector<DayAndIndex>& order) {
  std::vector<std::size_t> runs{0};  // where each run starts, then where the last one ends
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (order[i].day < order[i - 1].day) runs.push_back(i);
  }
  runs.push_back(order.size());
  const auto byDay = [](const DayAndIndex& a, const DayAndIndex& b) { return a.day < b.day; };
  std::vector<DayAndIndex> merged(order.size());
  std::vector<std::size_t> mergedRuns;
  while (runs.size() > 2) {
    mergedRuns.clear();
    const std::size_t count = runs.size() - 1;
    for (std::size_t k = 0; k < count; k += 2) {
      const auto first = order.begin() + static_cast<std::ptrdiff_t>(runs[k]);
      const auto middle = order.begin() + static_cast<std::ptrdiff_t>(runs[k + 1]);
      const auto last =
          k + 1 < count ? order.begin() + static_cast<std::ptrdiff_t>(runs[k + 2]) : middle;
      std::merge(first, middle, middle, last, merged.begin() + static_cast<std::ptrdiff_t>(runs[k]),
                 byDay);
      mergedRuns.push_back(runs[k]);
    }
    mergedRuns.push_back(order.size());
    order.swap(merged);
    runs.swap(mergedRuns);
  }
}

}  // namespace brantor::sort_by_day
