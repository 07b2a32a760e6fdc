#pragma once

#include <memory>
#include <string>

#include "core/identity/object.h"
#include "core/identity/object_list.h"
#include "core/identity/source_id.h"
#include "core/model/costs/rent_schedule.h"
#include "core/model/tenures/head_lease.h"

namespace brantor {

class VProperty;
class VUnit;

// An interest through which a property is held: freehold, or leasehold under a head lease.
class VTenure : public VObject {
 public:
  // The tenure belongs to list; the caller still adds it there.
  explicit VTenure(VObjectList* ownerList = nullptr);
  ~VTenure() override;

  // Takes the source's identity as its own source and a copy of its head lease; a head lease of
  // this tenure stays when the source has none.
  void Assign(const VTenure& source);
  // The property whose tenure list holds the tenure; raises outside one.
  VProperty& RequireProperty() const;
  bool HasHeadLease() const { return HeadLease != nullptr; }
  // The head lease of a leasehold tenure; raises for a freehold one.
  VHeadLease& RequireHeadLease() const;
  VHeadLease& CreateHeadLease();
  void FreeHeadLease() { HeadLease.reset(); }
  // The unit is let under this tenure or under the tenure this one is a copy of.
  bool ContainsUnit(VUnit& unit) const;
  // The name, with the superior landlord in brackets when there is one.
  std::string GetCaption() const;

  VSourceID SourceID{*this};
  std::unique_ptr<VHeadLease> HeadLease;
  // The rents of the units let under the tenure, rebuilt by every head-rent calculation.
  VRentSchedule RentSchedule;
  double TotalERV = 0;
};

class VTenureList : public VObjectListOf<VTenure> {
 public:
  using VObjectListOf<VTenure>::VObjectListOf;

  // A tenure belonging to the list, not yet added to it.
  std::unique_ptr<VTenure> NewTenure();
  // The same, as a copy of source for a dialog to edit.
  std::unique_ptr<VTenure> NewTenureCopy(const VTenure& source);
  // Appends each tenure's caption with the tenure attached.
  void GetCaptions(TNamedObjects& captions) const;
};

}  // namespace brantor
