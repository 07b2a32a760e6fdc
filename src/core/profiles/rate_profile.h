#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/identity/object.h"
#include "core/identity/object_list.h"
#include "core/runtime/date_time.h"

namespace brantor {

// A named growth or indexation profile: a rate in percent for each calendar year from StartYear
// on. Years after the last non-zero rate keep that rate.
class VRateProfile : public VObject {
 public:
  static constexpr int kInitialRateCount = 20;

  // 20 rates of 0 from the current year.
  VRateProfile();
  explicit VRateProfile(VObjectList* ownerList);
  // Under id when it is free (see VObject).
  VRateProfile(VObjectList* ownerList, const TGUID& id);

  // The identity part as VObject::Assign, StartYear and every rate (the count included).
  void Assign(const VRateProfile& source);

  int GetCount() const { return static_cast<int>(rates_.size()); }
  // Added rates are 0.
  void SetCount(int count);
  // An index outside the rates raises "List index out of bounds (index)".
  double GetRate(int index) const;
  void SetRate(int index, double value);
  // Index of the last non-zero rate; -1 when all are 0.
  int GetLastRateIndex() const;

  double GetRateForYear(int year) const;
  double GetRateAtDate(TDateTime date) const;

  // The growth factor from startDate to endDate, compounded over pieces cut at 1 January; 1 when
  // endDate is not after startDate. When log is given, the working is appended to it.
  double GetProjection(std::vector<std::string>* log, TDateTime startDate, TDateTime endDate) const;
  // The constant annual rate, as a fraction, that compounds to the projection over the period.
  double GetEffectiveRate(std::vector<std::string>* log, TDateTime startDate,
                          TDateTime endDate) const;

  std::int32_t StartYear;

 private:
  std::vector<double> rates_;
};

class VRateProfileList : public VObjectListOf<VRateProfile> {
 public:
  using VObjectListOf<VRateProfile>::VObjectListOf;

  VRateProfile* GetProfile(int index) const { return GetItem(index); }
};

}  // namespace brantor
