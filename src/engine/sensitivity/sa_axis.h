#pragma once

namespace brantor {

class TSACalc;
class TSACategory;

// Walks the steps of one category, or stands for an axis without one.
class TSAAxis {
 public:
  explicit TSAAxis(TSACategory* category) : Category(category) {}

  void First() { Index = 0; }
  bool HasMore() const;
  void Next() { ++Index; }
  // Moves the category to the current step: whole, or each included item.
  void Apply(TSACalc& calc) const;

  int Index = 0;
  TSACategory* Category;
};

}  // namespace brantor
