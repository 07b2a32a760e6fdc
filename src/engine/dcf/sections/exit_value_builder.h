#pragma once

#include "engine/dcf/sections/unit_section_builder.h"

namespace brantor {

class VDCF;
class VProperty;
struct VModelOptions;

// Each unit's value at the exit, as a row received on the sale date.
class VDCFExitValueBuilder : public VDCFCustomSectionBuilder {
 public:
  // None is owned.
  VDCFExitValueBuilder(VProperty& property, const VModelOptions& options, VDCF& dcf)
      : Property(property), Options(options), DCF(dcf) {}

  // No row for a unit worth nothing at the exit.
  void AddRows(VUnit& unit, TDateTime startDate, TDateTime endDate) override;

  VProperty& Property;
  const VModelOptions& Options;
  VDCF& DCF;
};

}  // namespace brantor
