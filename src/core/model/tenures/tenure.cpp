/*
 * Manages a tenure's optional head lease and its ties to the property and units around it. Owning
 * a head lease is what makes a tenure leasehold, so the code tests for that object. A copy
 * remembers its source's identity, which lets units let under the original still be matched to it.
 */
#include "core/model/tenures/tenure.h"

#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/error.h"

namespace brantor {

VTenure::VTenure(VObjectList* ownerList) : VObject(ownerList) {}

VTenure::~VTenure() = default;

void VTenure::Assign(const VTenure& source) {
  VObject::Assign(source);
  SourceID.Assign(source.SourceID);
  if (source.HeadLease != nullptr) CreateHeadLease().Assign(*source.HeadLease);
}

VProperty& VTenure::RequireProperty() const {
  // The cast gives null for a missing owner as well as for one of another type, so both raise.
  auto* property = dynamic_cast<VProperty*>(GetOwner());
  if (property == nullptr) RaiseError("The tenure " + Name + " belongs to no property");
  return *property;
}

VHeadLease& VTenure::RequireHeadLease() const {
  if (HeadLease == nullptr) RaiseError("The tenure " + Name + " has no head lease");
  return *HeadLease;
}

VHeadLease& VTenure::CreateHeadLease() {
  // An existing head lease is returned untouched, so calling this again loses no terms and leaves
  // references to it valid.
  if (HeadLease == nullptr) HeadLease = std::make_unique<VHeadLease>(*this);
  return *HeadLease;
}

bool VTenure::ContainsUnit(VUnit& unit) const {
  const VTenure* tenure = unit.GetTenure();
  // Compares identities and not addresses, because the unit points to the original tenure even
  // when this one is a copy.
  return tenure != nullptr && SourceID == tenure->GetID();
}

std::string VTenure::GetCaption() const {
  if (HeadLease != nullptr && !HeadLease->Landlord.empty()) {
    return Name + " (" + HeadLease->Landlord + ")";
  }
  return Name;
}

std::unique_ptr<VTenure> VTenureList::NewTenure() {
  return std::make_unique<VTenure>(this);
}

std::unique_ptr<VTenure> VTenureList::NewTenureCopy(const VTenure& source) {
  std::unique_ptr<VTenure> copy = NewTenure();
  copy->Assign(source);
  return copy;
}

void VTenureList::GetCaptions(TNamedObjects& captions) const {
  for (VTenure* tenure : Items()) captions.emplace_back(tenure->GetCaption(), tenure);
}

}  // namespace brantor
