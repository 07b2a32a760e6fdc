#pragma once

#include "engine/dcf/sections/unit_section_builder.h"

namespace brantor {

class VDCF;
class VProperty;

// The unit's rental value, rental rate and zone A rate grown to each column's value date, as the
// DCF asks for them.
class VDCFRentalValueBuilder : public VDCFCustomSectionBuilder {
 public:
  // Neither is owned.
  VDCFRentalValueBuilder(VProperty& property, VDCF& dcf) : Property(property), DCF(dcf) {}

  // The dates are not used: the rows follow the DCF's columns. No rate row for a unit without
  // area or zone A rate.
  void AddRows(VUnit& unit, TDateTime startDate, TDateTime endDate) override;

  VProperty& Property;
  VDCF& DCF;
};

}  // namespace brantor
