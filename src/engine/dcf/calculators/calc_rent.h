#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "core/runtime/working.h"

namespace brantor {

class VCalcBase;
class VPaymentList;
class VRentReceived;
class VRentalProfile;
struct VMinimumRent;
struct VModelOptions;

// Works out a unit's head-rent payments.
class VCalcRent {
 public:
  VCalcRent() = default;
  virtual ~VCalcRent() = default;
  VCalcRent(const VCalcRent&) = delete;
  VCalcRent& operator=(const VCalcRent&) = delete;

  virtual void Calculate(VPaymentList& payments, TDateTime startDate, TDateTime endDate) = 0;

  TWorking Working = TWorking::Written;  // whether the payments explain themselves
};

// Head rent as and when the unit's rent is paid: the percentage of each payment, taken as a
// yearly rent so that margin, base rent and minimum apply to a year.
class VCalcLinkedRent : public VCalcRent {
 public:
  VCalcLinkedRent(double headRentPercentage, const VPaymentList& unitPayments,
                  const VMinimumRent& minimumRent, int paymentsPerYear, double share,
                  std::string item)
      : HeadRentPercentage(headRentPercentage),
        UnitPayments(unitPayments),
        MinimumRent(minimumRent),
        PaymentsPerYear(paymentsPerYear),
        Share(share),
        Item(std::move(item)) {}

  // Raises, naming Item, for rent paid no times a year, which has no yearly rent.
  void Calculate(VPaymentList& payments, TDateTime startDate, TDateTime endDate) override;

  double HeadRentPercentage;  // percent
  const VPaymentList& UnitPayments;
  const VMinimumRent& MinimumRent;
  int PaymentsPerYear;
  double Share;  // fraction of the head rent the unit bears
  std::string Item;
};

// Head rent from the head lease's own profile, the unit's share of each row, geared rows worked
// out on the base, generated over the head lease's rent-received schedule.
class VCalcHeadLeaseProfile : public VCalcRent {
 public:
  VCalcHeadLeaseProfile(VRentalProfile& profile, const VRentalProfile& sourceProfile,
                        const VMinimumRent& minimumRent, VRentReceived& rentReceived,
                        const VCalcBase& calcBase, double share, const VModelOptions& options,
                        std::string item)
      : Profile(profile),
        SourceProfile(sourceProfile),
        MinimumRent(minimumRent),
        RentReceived(rentReceived),
        CalcBase(calcBase),
        Share(share),
        Options(options),
        Item(std::move(item)) {}

  // Raises, naming Item, for a row whose amount is beyond the range of numbers.
  void Calculate(VPaymentList& payments, TDateTime startDate, TDateTime endDate) override;

  VRentalProfile& Profile;  // the working copy, refilled from SourceProfile
  const VRentalProfile& SourceProfile;
  const VMinimumRent& MinimumRent;
  VRentReceived& RentReceived;
  const VCalcBase& CalcBase;
  double Share;
  const VModelOptions& Options;
  std::string Item;
};

}  // namespace brantor
