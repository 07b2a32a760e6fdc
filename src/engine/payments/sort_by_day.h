#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

namespace sort_by_day {

struct DayAndIndex {
  TDateTime day;
  std::size_t index;
};

// A stable sort of order by day, merging the runs already in day order.
void MergeRunsByDay(std::vector<DayAndIndex>& order);

// A sort by counting costs a pass over every day between the first and the last, so it is
// used while there are at most this many days an item.
inline constexpr double kDaysCountedPerItem = 8;

}  // namespace sort_by_day

// Earlier whole days first; items on the same day keep their order. dateOf gives an item's
// date. A list already in order is left as it is; a dense one is counted out by day, and any
// other has its runs merged: each gives the order a stable sort gives.
template <typename T, typename DateOfItem>
void SortByDay(std::vector<T>& items, DateOfItem dateOf) {
  if (items.size() < 2) return;
  const auto dayOf = [&](const T& item) { return DateOf(dateOf(item)); };
  bool sorted = true;
  bool countable = true;  // no day is not a number
  TDateTime first = dayOf(items[0]);
  TDateTime last = first;
  TDateTime previous = first;
  for (const T& item : items) {
    const TDateTime day = dayOf(item);
    sorted = sorted && !(day < previous);
    countable = countable && !std::isnan(day);
    first = std::min(first, day);
    last = std::max(last, day);
    previous = day;
  }
  if (sorted) return;
  const double span = last - first;
  std::vector<T> moved(items.size());
  if (countable && span <= sort_by_day::kDaysCountedPerItem * static_cast<double>(items.size())) {
    // Each day's place is counted first, then each item moved into the next place of its day.
    const auto dayIndex = [&](const T& item) {
      return static_cast<std::size_t>(dayOf(item) - first);
    };
    const auto days = static_cast<std::size_t>(span) + 1;
    std::vector<std::size_t> next(days + 1, 0);  // the count of each day, then its next place
    for (const T& item : items) ++next[dayIndex(item) + 1];
    for (std::size_t day = 1; day <= days; ++day) next[day] += next[day - 1];
    for (T& item : items) moved[next[dayIndex(item)]++] = std::move(item);
  } else {
    std::vector<sort_by_day::DayAndIndex> order;
    order.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) order.push_back({dayOf(items[i]), i});
    sort_by_day::MergeRunsByDay(order);
    for (std::size_t k = 0; k < order.size(); ++k) moved[k] = std::move(items[order[k].index]);
  }
  items = std::move(moved);
}

}  // namespace brantor
