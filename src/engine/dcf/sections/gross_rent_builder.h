#pragma once

#include <vector>

#include "core/runtime/date_time.h"
#include "core/runtime/dates.h"
#include "engine/dcf/sections/section_builder.h"

namespace brantor {

class VDCF;
class VDCFCustomSectionBuilder;
class VDCFGrossRentSubBuilder;
class VGrossRentRow;
class VProperty;
class VUnit;
struct VModelOptions;

// The rent part of a property's sheet, unit by unit in the options' unit order: each included
// unit's gross rent with the rows the other builders add under it, then the item sections of
// the sub-builders.
class VDCFGrossRentBuilder : public VDCFSectionBuilder {
 public:
  // None is owned.
  VDCFGrossRentBuilder(VProperty& property, const VModelOptions& options, VDCF& dcf);

  // Builders are called in the order added; they are not owned.
  void AddSubBuilder(VDCFGrossRentSubBuilder& builder) { subBuilders_.push_back(&builder); }
  void AddUnitBuilder(VDCFCustomSectionBuilder& builder) { unitBuilders_.push_back(&builder); }
  // The "Gross Rent" band, the units' rows and the item sections. The unit is held from
  // purchaseDate to saleDate; its rows run from startDate.
  void AddRows(TDateTime startDate, TDateTime purchaseDate, TDateTime saleDate);
  // The unit's rent, then the other builders' rows for it; the rent is scaled to the equity
  // share only after they have read it.
  VGrossRentRow& AddUnitRow(VUnit& unit, TDateTime startDate, TDateTime purchaseDate,
                            TDateTime saleDate);

  VProperty& Property;
  const VModelOptions& Options;
  VDCF& DCF;

 private:
  std::vector<VDCFGrossRentSubBuilder*> subBuilders_;
  // Room for a unit's rent payment dates, kept from one unit to the next.
  VDates paymentDates_;
  std::vector<VDCFCustomSectionBuilder*> unitBuilders_;
};

}  // namespace brantor
