#pragma once

#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

class VCurrency;
class VUnitIterator;

// A lease ending, at expiry or at a break, with the rent that ends with it.
struct VLeaseExpiry {
  TDateTime Date = kEmptyDate;
  double Rent = 0;
};

// The rent expiring within one band of whole years after the reference date.
struct VBand {
  int Index = 0;         // 0 for 0 to 5 years ... 5 for the open band from 25 years
  double Percent = 0;    // of the total rent
  double Remaining = 0;  // percent of the total rent not yet expired when the band starts
  double FromYears = 0;
  double ToYears = 0;
};

// How the current rent of a set of units falls due to expire: in five-year bands up to 25 years
// and an open band beyond, empty bands left out. Each rent counts as the share of it held, in
// one currency, so that units of several properties weigh what they bring.
class VAgeProfile {
 public:
  // Iterator and currency stay the caller's and must outlive the profile.
  VAgeProfile(VUnitIterator& iterator, TDateTime date, const VCurrency& currency)
      : Date(date), Iterator(iterator), Currency(currency) {}

  // Rebuilds the bands from the leases' expiries, or from their breaks where a break is picked
  // unless ignoreBreaks. Leases ended by Date count nowhere.
  void Calculate(bool ignoreBreaks);

  int GetBandCount() const { return static_cast<int>(Bands.size()); }
  const VBand& GetBand(int index) const { return Bands[index]; }
  // "0 to 5 years" ... "20 to 25 years", "Over 25 years".
  std::string GetBandCaption(int index) const;

  TDateTime Date;
  std::vector<VBand> Bands;
  std::vector<VLeaseExpiry> Expiries;  // by date
  double TotalRent = 0;                // of the leases expiring after Date
  VUnitIterator& Iterator;
  const VCurrency& Currency;

 private:
  void CollectExpiries(bool ignoreBreaks);
  void BuildBands();
};

}  // namespace brantor
