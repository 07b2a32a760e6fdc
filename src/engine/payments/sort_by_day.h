#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

// The days a list of items spans, for choosing how to put them in day order.
class TDaySpan {
 public:
  void Add(TDateTime day) {
    countable_ = countable_ && !std::isnan(day);
    first_ = count_ == 0 ? day : std::min(first_, day);
    last_ = count_ == 0 ? day : std::max(last_, day);
    ++count_;
  }
  // count items from firstDay to lastDay, as a list in day order is known by its ends.
  void AddEnds(TDateTime firstDay, TDateTime lastDay, std::size_t count) {
    Add(firstDay);
    Add(lastDay);
    count_ = count_ + count - 2;
  }
  std::size_t Count() const { return count_; }
  TDateTime First() const { return first_; }
  // The days from the first to the last, both counted.
  std::size_t Days() const { return static_cast<std::size_t>(last_ - first_) + 1; }
  // Whether day is one from the first to the last: never for a day that is not a number.
  bool Holds(TDateTime day) const { return day >= first_ && day <= last_; }
  // Whether every day is a number, so that days can be compared.
  bool Numbers() const { return countable_; }
  // Whether counting the items out by day is cheap: it costs a pass over every day between the
  // first and the last, so it is chosen while there are at most 8 days an item, and no day is
  // not a number.
  bool Countable() const {
    return count_ > 0 && countable_ && last_ - first_ <= 8 * static_cast<double>(count_);
  }

 private:
  TDateTime first_ = 0;
  TDateTime last_ = 0;
  std::size_t count_ = 0;
  bool countable_ = true;
};

// The places of items in day order, those of one day in the order they come: every item's day
// is counted first, then each item, in the same order, takes the next place of its day.
class TDayPlaces {
 public:
  explicit TDayPlaces(const TDaySpan& span) : first_(span.First()), next_(span.Days() + 1, 0) {}
  void Count(TDateTime day, std::size_t count = 1) { next_[Index(day) + 1] += count; }
  // After every day is counted.
  void Counted() {
    for (std::size_t day = 1; day < next_.size(); ++day) next_[day] += next_[day - 1];
  }
  std::size_t Place(TDateTime day) { return next_[Index(day)]++; }

 private:
  std::size_t Index(TDateTime day) const { return static_cast<std::size_t>(day - first_); }

  TDateTime first_;
  std::vector<std::size_t> next_;  // the count of each day, then its next place
};

namespace sort_by_day {

struct DayAndIndex {
  TDateTime day;
  std::size_t index;
};

// A stable sort of order by day, merging the runs already in day order.
void MergeRunsByDay(std::vector<DayAndIndex>& order);

}  // namespace sort_by_day

// Earlier whole days first; items on the same day keep their order. dateOf gives an item's
// date. A list already in order is left as it is; one in order but for a few items at its end has
// them sorted and merged in; a dense one is counted out by day, and any other has its runs
// merged: each gives the order a stable sort gives.
template <typename T, typename DateOfItem>
void SortByDay(std::vector<T>& items, DateOfItem dateOf) {
  if (items.size() < 2) return;
  const auto dayOf = [&](const T& item) { return DateOf(dateOf(item)); };
  std::size_t inOrder = items.size();  // how many come first in day order
  TDaySpan span;
  TDateTime previous = dayOf(items[0]);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TDateTime day = dayOf(items[i]);
    if (inOrder == items.size() && day < previous) inOrder = i;
    span.Add(day);
    previous = day;
  }
  if (inOrder == items.size()) return;
  if (span.Numbers() && items.size() - inOrder <= items.size() / 8) {
    const auto byDay = [&](const T& a, const T& b) { return dayOf(a) < dayOf(b); };
    const auto rest = items.begin() + static_cast<std::ptrdiff_t>(inOrder);
    std::stable_sort(rest, items.end(), byDay);
    std::inplace_merge(items.begin(), rest, items.end(), byDay);
    return;
  }
  std::vector<T> moved(items.size());
  if (span.Countable()) {
    TDayPlaces places(span);
    for (const T& item : items) places.Count(dayOf(item));
    places.Counted();
    for (T& item : items) moved[places.Place(dayOf(item))] = std::move(item);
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
