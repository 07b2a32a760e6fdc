#pragma once

#include <cstdint>
#include <string>

#include "core/model/finder/criteria.h"
#include "core/model/finder/property_finder.h"
#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property_list.h"

namespace brantor {

// A named selection, by criteria, of the master portfolio's properties. It never owns them, and
// must be freed before the master list it selects from.
class VVirtualPortfolio : public VCustomPortfolio {
 public:
  explicit VVirtualPortfolio(const VPropertyList& masterProperties);
  ~VVirtualPortfolio() override;
  VVirtualPortfolio(const VVirtualPortfolio&) = delete;
  VVirtualPortfolio& operator=(const VVirtualPortfolio&) = delete;

  // The selection, made again first when the criteria changed or any property left the master
  // list since it was last made, so that it never lists a property that is gone.
  VPropertyList& GetProperties() override;
  void Refresh() override;
  bool CanAddProperties() const override { return false; }
  bool CanDeleteProperties() const override { return false; }
  std::string GetAddPropertyText() const override {
    return "Cannot add properties to a Virtual Portfolio";
  }
  std::string GetTypeName() const override { return "Virtual Portfolio"; }

  VPropertyList Properties;
  VCriteria Criteria;
  VPropertyFinder Finder;
  bool NeedsRefresh = false;  // set by whoever changes Criteria

 private:
  std::uint64_t masterRemovals_;  // the master list's removal count when last selected
};

}  // namespace brantor
