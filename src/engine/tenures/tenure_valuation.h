#pragma once

#include "core/runtime/date_time.h"

namespace brantor {

class VIncomeFlow;
class VRentSchedule;
class VTenure;
struct VModelOptions;

// Values the head rent of a leasehold tenure as a flow of its own, and rebuilds the tenure's rent
// schedule (the dated total rent of the units let under it) that head rents are geared to.
class VTenureValuation {
 public:
  explicit VTenureValuation(const VModelOptions& options) : Options(options) {}

  // The head rent's layers from date on, by the head lease's head-rent method. The tenure must
  // have a head lease.
  void CalcHeadRent(VTenure& tenure, VIncomeFlow& flow, TDateTime date) const;
  // A layer for the rent in force at date and one for each later row of the head lease's profile,
  // each at its fixed rent or its geared percentage of the tenure's rent or rental value.
  void AddProfileHeadRent(VTenure& tenure, VIncomeFlow& flow, TDateTime date) const;
  // A layer for each row of the tenure's rent schedule at the head lease's percentage.
  void AddAsAndWhenHeadRent(VTenure& tenure, VIncomeFlow& flow) const;
  // Refills schedule with the gross rent of the included units let under the tenure, from their
  // capital flows at date; answers their total ERV.
  double BuildRentSchedule(VTenure& tenure, VRentSchedule& schedule, TDateTime date) const;
  // The same from their flows at exitDate of a cash flow starting on startDate, each unit's
  // profile grown by its growth assumption; the total ERV is today's, not grown.
  double BuildExitRentSchedule(VTenure& tenure, VRentSchedule& schedule, TDateTime startDate,
                               TDateTime exitDate) const;

  const VModelOptions& Options;

 private:
  template <typename BuildFlow>
  double FillRentSchedule(VTenure& tenure, VRentSchedule& schedule, BuildFlow buildFlow) const;
};

}  // namespace brantor
