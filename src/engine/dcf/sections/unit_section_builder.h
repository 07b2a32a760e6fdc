#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VUnit;

// Adds rows of its own for each unit of a property's gross-rent section, under the unit's rows.
class VDCFCustomSectionBuilder {
 public:
  VDCFCustomSectionBuilder() = default;
  virtual ~VDCFCustomSectionBuilder() = default;
  VDCFCustomSectionBuilder(const VDCFCustomSectionBuilder&) = delete;
  VDCFCustomSectionBuilder& operator=(const VDCFCustomSectionBuilder&) = delete;

  virtual void AddRows(VUnit& unit, TDateTime startDate, TDateTime endDate) = 0;
};

}  // namespace brantor
