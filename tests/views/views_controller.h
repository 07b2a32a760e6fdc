#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "support/recording_controller.h"

namespace brantor::testing {

// The controller the lower views ask to open their items' dialogs: each showing runs the next
// scripted change on the item and confirms, or cancels when the script says nothing.
class ViewsController : public RecordingController {
 public:
  using RecordingController::RecordingController;
  using TStep = std::function<void(VObject&)>;

  bool EditCapProfile(VCapProfile& profile) override { return Play("EditCapProfile", profile); }
  bool EditRateProfile(VRateProfile& profile) override { return Play("EditRateProfile", profile); }
  bool EditCost(VCost& cost) override { return Play("EditCost", cost); }
  bool EditTenure(VTenure& tenure) override { return Play("EditTenure", tenure); }
  bool EditUnit(VUnit& unit, bool) override { return Play("EditUnit", unit); }
  VUnit* AddUnit(VProperty& property) override {
    std::unique_ptr<VUnit> unit = property.Units.NewUnit();
    if (!Play("AddUnit", *unit)) return nullptr;
    return property.Units.GetItem(property.Units.Add(unit.release()));
  }
  void ResetUnitColumns() override { calls.push_back("ResetUnitColumns"); }

  // An empty step cancels.
  std::deque<TStep> steps;

 private:
  bool Play(const std::string& call, VObject& item) {
    calls.push_back(call);
    if (steps.empty()) return false;
    TStep step = std::move(steps.front());
    steps.pop_front();
    if (!step) return false;
    step(item);
    return true;
  }
};

}  // namespace brantor::testing
