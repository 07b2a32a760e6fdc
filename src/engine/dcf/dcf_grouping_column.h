#pragma once

#include <string>

#include "engine/dcf/dcf_group.h"

namespace brantor {

// One level of the grouped DCF view: the item field it groups by and, when conditional, the
// earlier column and value under which the level is shown. Position walks the group's values
// while the tree is built.
struct VDCFGroupingColumn {
  const std::string& CurrentValue() const { return Group->Values[Position]; }

  const VDCFGroup* Group = nullptr;
  int Position = 0;
  std::string Name;
  std::string ConditionColumn;
  std::string ConditionValue;
};

}  // namespace brantor
