#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/model/areas/area.h"
#include "core/model/costs/cost_list.h"
#include "core/model/units/unit.h"
#include "core/model/units/unit_iterator.h"
#include "core/runtime/date_time.h"
#include "core/runtime/error.h"
#include "core/runtime/money.h"

namespace brantor::testing {

// Walks the units it is given, in order.
class ListedUnits : public VUnitIterator {
 public:
  explicit ListedUnits(std::vector<VUnit*> units) : units_(std::move(units)) {}

  void First() override { index_ = 0; }
  void Next() override {
    if (!IsDone()) ++index_;
  }
  bool IsDone() const override { return index_ >= units_.size(); }
  VUnit& GetUnit() const override {
    if (IsDone()) RaiseError("No current unit");
    return *units_[index_];
  }

 private:
  std::vector<VUnit*> units_;
  std::size_t index_ = 0;
};

// Two let units on the valuation date: the first at a rent of 100,000 with a geared ERV of
// 120,000 (half of 240,000) on 10,000 square feet, the second at 50,000 with an ERV of 60,000 on
// 5,000. Each test adds the property's costs.
class TwoUnitPropertyTest : public ::testing::Test {
 protected:
  TwoUnitPropertyTest() {
    Let(first_, 100000, 240000, 50, {10000});
    Let(second_, 50000, 60000, 100, {3000, 2000});
  }

  VCost& AddCost(const std::string& name, TCostType type, TCostBasis basis, double amount,
                 const VUnit* unit = nullptr) {
    auto cost = std::make_unique<VCost>(&costs_);
    cost->Name = name;
    cost->Type = type;
    cost->Basis = basis;
    cost->Amount = amount;
    if (unit != nullptr) cost->ApplyUnitRef.SetObject(*unit);
    VCost& added = *cost;
    costs_.Add(cost.release());
    return added;
  }

  std::vector<VCost*> Costs() const {
    std::vector<VCost*> costs;
    for (VCost* cost : costs_.Items()) costs.push_back(cost);
    return costs;
  }

  const TDateTime date_ = EncodeDate(2010, 1, 1);
  VUnit first_;
  VUnit second_;
  VCostList costs_{nullptr, true};
  ListedUnits units_{{&first_, &second_}};

 private:
  void Let(VUnit& unit, double rent, double erv, double gearing, const std::vector<double>& areas) {
    unit.RentalProfile.AddRow(TRentEvent::LeaseStart, TRentBasis::Current, date_ - 365,
                              Money::FromDouble(rent));
    unit.ERV.Value = erv;
    unit.Gearing = gearing;
    for (double area : areas) {
      auto line = std::make_unique<VArea>();
      line->Area = area;
      unit.Areas.Add(std::move(line));
    }
  }
};

}  // namespace brantor::testing
