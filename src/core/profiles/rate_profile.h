#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/identity/object.h"
#include "core/identity/object_list.h"
#include "core/runtime/date_time.h"
#include "core/runtime/inline_vector.h"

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
  // The same from startYear, for a maker of many profiles that reads the clock once.
  VRateProfile(VObjectList* ownerList, const TGUID& id, int startYear);

  // The identity part as VObject::Assign, StartYear and every rate (the count included).
  void Assign(const VRateProfile& source);

  int GetCount() const { return static_cast<int>(rates_.Size()); }
  // Added rates are 0.
  void SetCount(int count);
  // An index outside the rates raises "List index out of bounds (index)".
  double GetRate(int index) const;
  void SetRate(int index, double value);
  // Every rate in place, for a reader that sets them in turn.
  std::span<double> Rates() { return {rates_.Data(), rates_.Size()}; }
  // Index of the last non-zero rate; -1 when all are 0.
  int GetLastRateIndex() const;

  double GetRateForYear(int year) const;
  double GetRateAtDate(TDateTime date) const;

  // The growth factor from startDate to endDate, compounded over pieces cut at 1 January; 1 when
  // endDate is not after startDate. When log is given, the working is appended to it.
  double GetProjection(std::vector<std::string>* log, TDateTime startDate, TDateTime endDate) const;
  // Bare projections (no working) from one start date to end dates asked for in rising order,
  // each the same to the bit as GetProjection's: the factors of the new years passed are
  // multiplied once for all of them, in GetProjection's order. An earlier end date starts over.
  class Walk {
   public:
    Walk(const VRateProfile& profile, TDateTime startDate);
    double To(TDateTime endDate);

   private:
    void Restart();

    const VRateProfile& profile_;
    const TDateTime startDate_;
    const int lastRateIndex_;
    bool started_ = false;
    TDateTime lastEnd_ = kEmptyDate;
    int year_ = 0;                    // the next new year to pass
    TDateTime newYear_ = kEmptyDate;  // its 1 January
    double result_ = 1;               // the product up to pieceStart_
    TDateTime pieceStart_ = kEmptyDate;
    bool cut_ = false;  // whether pieceStart_ is a cut
  };

  // The constant annual rate, as a fraction, that compounds to the projection over the period.
  double GetEffectiveRate(std::vector<std::string>* log, TDateTime startDate,
                          TDateTime endDate) const;

  std::int32_t StartYear;

 private:
  // GetRateForYear with the last rate's index already found.
  double RateForYear(int year, int lastRateIndex) const;

  // Most profiles hold the rates they start with: in place, with no block of their own.
  TInlineVector<double, kInitialRateCount> rates_;
};

class VRateProfileList : public VObjectListOf<VRateProfile> {
 public:
  using VObjectListOf<VRateProfile>::VObjectListOf;

  VRateProfile* GetProfile(int index) const { return GetItem(index); }
};

}  // namespace brantor
