#pragma once

namespace brantor {

class VGlobalAssumptions;
class VRateProfile;

// The columns the bulk commands of the global assumptions change, numbered as their lists offer
// them. Any other number stands for no column: reading gives 0 and writing does nothing.
enum class TYieldColumn {
  InitialYield,
  RevYield,
  ExcessYield,
  GrowthRate,
  IndexationRate,
  ExitInitialYield,
  ExitRevYield
};
enum class TPeriodColumn { RentFree, FinalVoid };
inline constexpr int kYieldColumns = 7;
inline constexpr int kPeriodColumns = 2;

// Percent.
double GetYield(const VGlobalAssumptions& assumptions, int column);
void SetYield(VGlobalAssumptions& assumptions, int column, double value);
// Months.
int GetPeriod(const VGlobalAssumptions& assumptions, int column);
void SetPeriod(VGlobalAssumptions& assumptions, int column, int months);

// The rate of a profile's first year; a profile without years reads 0 and gains its first year
// when written.
double FirstYearRate(const VRateProfile& profile);
void SetFirstYearRate(VRateProfile& profile, double rate);

}  // namespace brantor
