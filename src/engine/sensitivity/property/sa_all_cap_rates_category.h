#pragma once

#include <vector>

#include "engine/sensitivity/sa_category.h"

namespace brantor {

class VCapProfile;
class VProperty;

// Steps every capitalisation rate the property's valuation uses, all at once: the profiles its
// units and head leases value by (their own, the property's or the portfolio's), each once,
// and the property's own profiles.
class VSAPropertyAllCapRatesCategory : public TSACategory {
 public:
  explicit VSAPropertyAllCapRatesCategory(VProperty& property)
      : TSACategory("All Cap Rates"), Property(property) {}

  void ApplyToItem(int itemIndex, int stepIndex, int stepCount, TSACalc& calc) override {}
  void ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) override;
  // Finds the profiles in use now; the run moves and puts back those.
  void Save() override;
  void Restore() noexcept override;
  int GetItemCount() const override { return 0; }
  std::string GetItemName(int index) const override { return {}; }
  std::string GetItemValueText(int index) const override { return {}; }

  VProperty& Property;

 private:
  void AddOnce(VCapProfile& profile);

  std::vector<VCapProfile*> profiles_;  // found by Save, in first-use order
};

}  // namespace brantor
