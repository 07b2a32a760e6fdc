#pragma once

#include <memory>
#include <string>

#include "core/enums/enum_names.h"
#include "core/identity/object_list.h"
#include "core/identity/reference.h"
#include "core/identity/source_id.h"
#include "core/model/areas/area_schedule.h"
#include "core/model/assumptions/break_schedule.h"
#include "core/model/assumptions/unit_assumption_source.h"
#include "core/model/assumptions/unit_assumptions.h"
#include "core/model/producers/rent_producer.h"
#include "core/model/units/indexation_scope.h"
#include "core/model/units/unit_field.h"
#include "core/profiles/cap_profile.h"
#include "core/profiles/indexation_options.h"
#include "core/profiles/next_lease.h"
#include "core/profiles/profile_ref.h"
#include "core/profiles/rate_profile.h"
#include "core/profiles/recurring_lease.h"
#include "core/profiles/unit_lease_facts.h"
#include "core/runtime/guid.h"
#include "core/runtime/working.h"
#include "core/settings/category_list.h"

namespace brantor {

class VDCFCostEvents;
class VProperty;
class VTenure;
struct VModelOptions;

// The identities a unit and its own profiles are made under, as a document gives them; a null
// one is drawn fresh.
struct VUnitIdentities {
  TGUID Unit;
  TGUID NextLeaseCapProfile;
  TGUID GrowthProfile;
  TGUID IndexationProfile;
  TGUID CapProfile;
};

// One lettable unit of a property: its tenant and lease, rents, ERV, voids, breaks, areas, the
// lettings assumed after the lease, the profiles it is valued with and the tenure it is let
// under. Queries at a date expect the rental profile to be current (CalcRentalProfile).
class VUnit : public VRentProducer, public VUnitAssumptionSource, public IUnitLeaseFacts {
 public:
  // The unit belongs to list (its property's unit list); the caller still adds it there.
  explicit VUnit(VObjectList* ownerList = nullptr);
  // The unit and its own profiles under the identities given, each when it is free (see
  // VObject); its own rate profiles start in profileStartYear.
  VUnit(VObjectList* ownerList, const VUnitIdentities& ids, int profileStartYear);
  // Frees the DCF sheets that may show the unit, however it leaves its list; a working copy was
  // never listed, so no sheet shows it and it frees none.
  ~VUnit() override;

  // Every persistent field; a reference to the source's own local profile becomes a reference
  // to this unit's.
  void Assign(const VUnit& source);

  // The property whose unit list holds the unit; nullptr outside one.
  VProperty* GetProperty() const override;
  // The same; raises outside a property's unit list.
  VProperty& RequireProperty() const;
  // The tenure the unit is let under; none when unset, gone or not a tenure.
  VTenure* GetTenure();
  // Lets the unit under the property's first tenure, when it has one.
  void SetDefaultTenure();
  VCapProfile& GetCapProfile() override { return CapProfileRef.Get(); }
  VRateProfile& GetGrowthProfile() override { return GrowthProfileRef.Get(); }
  VRateProfile& GetIndexationProfile() override { return IndexationProfileRef.Get(); }
  int GetFinalVoidPeriod() const override { return FinalVoidPeriod; }
  int GetReletRentFreePeriod() const override { return NextLease.RentFreePeriod; }
  // The property's currency.
  const std::string& GetCurrencyCode() const;

  bool IsVacant(TDateTime date) const;
  // The rent of the rental-profile row in force at date; 0 before the first.
  double GetRentAt(TDateTime date) const;
  // ERV less the rent at date (negative when over-rented); 0 while vacant.
  double GetReversion(TDateTime date) const;
  // The rent expected after an outstanding review below the ERV, else the current rent.
  double GetAnticipatedRent() const;
  double GetGearedERV() const override { return Gearing / 100 * ERV.Value; }

  // The date of the break the unit's break rule picks; 0 when none.
  TDateTime GetBreakDate() const;
  // The break date, else the day after expiry; never more than 200 years after the start year.
  TDateTime GetTermEndDate() const override;
  // The term end plus the final void.
  TDateTime GetReletDate() const;
  TDateTime GetOverageEndDate() const;
  // Years (of 365.25 days) from date, or the lease start when later, to the expiry.
  double GetUnexpiredLease(TDateTime date) const;
  // The same to the active break; 0 without one.
  double GetUnexpiredBreak(TDateTime date) const;

  // "Name - Tenant", or whichever of the two there is.
  std::string GetCaption() const;
  // The caption and, on a second line, the property's name.
  std::string GetLongCaption() const;
  std::string GetSortText(TUnitField sortBy) const;
  // "O" over-rented, "P" a profile kept by the user, "C" costs apply.
  std::string GetStatusFlags();
  // Some cost of the property applies to the unit.
  bool HasCosts();

  // The lease facts the automatic rental profile is built from.
  const VLease& GetLease() const override { return Lease; }
  bool IsHoldingOver() const override { return HoldingOver; }
  Money GetCurrentRent() const override { return CurrentRent; }
  int GetRentFreePeriod() const override { return RentFreePeriod; }
  TDateTime GetNextReviewDate() const override { return NextReviewDate; }
  bool HasOutstandingRR() const override { return OutstandingRR; }
  double GetAnticipatedRentAsEntered() const override { return AnticipatedRent; }
  double GetERV() const override { return ERV.Value; }
  double GetReletProbability() const override { return NextLease.ReletProbability; }
  // Current: the current rent; Anticipated: the anticipated rent as entered; ERV: the geared
  // ERV; Full ERV: the ERV; other bases keep their amount.
  void CalcRowAmount(VRentalRow& row) const override;

  // Brings RentalProfile up to date at date: automatic, or the user's rows merged into a fresh
  // automatic profile.
  void CalcRentalProfile(TDateTime date, const VModelOptions& options);
  // Replaces the rows of profile by the automatic ones at date.
  void BuildAutoProfile(VRentalProfile& profile, TDateTime date,
                        const VModelOptions& options) const;
  // A fresh automatic profile at date keeping the user's relets, reviews and steps of profile in
  // place of its own relets and reviews; every amount then follows from its basis. The result
  // is a profile the user keeps (Auto off).
  void MergeAutoProfile(VRentalProfile& profile, TDateTime date,
                        const VModelOptions& options) const;
  // The date of the first review after date becomes the next review date; kept without one.
  void UpdateNextReviewDate(TDateTime date);
  // Moves the lease to start the initial void after date, keeping its term, with no rent yet.
  void ApplyInitialVoid(TDateTime date);
  // The profile at date, followed by the lettings assumed after the current lease up to endDate.
  void BuildProjectedProfile(VRentalProfile& profile, TDateTime date, TDateTime endDate,
                             const VModelOptions& options);
  // Grows the rental-value amounts of profile from fromDate, upward only as the lease says, with
  // the working in the rows' logs when asked.
  void ApplyGrowth(const VRateProfile& growthProfile, VRentalProfile& profile, TDateTime fromDate,
                   TDateTime toDate, TWorking working = TWorking::Written) const;
  // Indexes profile from date up to endDate (0: its last row) by the assumed indexation profile.
  void ApplyIndexation(VRentalProfile& profile, TDateTime date, TDateTime endDate) const;
  // The active break as DCF cost events when it falls from startDate to endDate: landlord,
  // tenant, or both (landlord first) for a mutual break.
  void AddBreakEvents(VDCFCostEvents& events, TDateTime startDate, TDateTime endDate) const;

  VSourceID SourceID{*this};
  VCategoryList Categories;
  VBreakSchedule Breaks;
  VAreaSchedule Areas;
  VIndexationOptions IndexationOptions;
  VNextLease NextLease;
  VRecurringLease RecurringLease;
  VRateProfile LocalGrowthProfile;
  VRateProfile LocalIndexationProfile;
  VCapProfile LocalCapProfile;
  VUnitAssumptions Assumptions{*this};
  VProfileRef<VCapProfile> CapProfileRef{LocalCapProfile};
  VProfileRef<VRateProfile> GrowthProfileRef{LocalGrowthProfile};
  VProfileRef<VRateProfile> IndexationProfileRef{LocalIndexationProfile};
  VRef<VTenure> TenureRef;
  bool Include = true;
  std::string Ref;
  std::string Address;
  std::string Tenant;
  std::string ParentCompany;
  double Gearing = 100;  // percent of the ERV let
  bool HoldingOver = false;
  bool OutstandingRR = false;
  double AnticipatedRent = 0;
  TIndexationScope IndexationScope;
  TLeaseType LeaseType = TLeaseType::Normal;
  int RentFreePeriod = 0;     // months
  int InitialVoidPeriod = 0;  // months
  int FinalVoidPeriod = 0;    // months
  std::string Notes;
  std::string SICCode;
  std::string ActivityCode;

 private:
  friend class VUnitList;

  // Made by NewUnitCopy for a dialog, which gives the unit its edits and drops the copy.
  bool workingCopy_ = false;
};

class VUnitList : public VObjectListOf<VUnit> {
 public:
  using VObjectListOf<VUnit>::VObjectListOf;

  // A unit belonging to the list, not yet added to it.
  std::unique_ptr<VUnit> NewUnit();
  // The same, as a copy of source for a dialog to edit; it is never added to the list.
  std::unique_ptr<VUnit> NewUnitCopy(const VUnit& source);
  // A list of the same units with the same owner that does not own them.
  std::unique_ptr<VUnitList> CreateShallowCopy() const;
  // By name, reference or tenant, ignoring case.
  void Sort(TUnitField sortBy);
};

}  // namespace brantor
