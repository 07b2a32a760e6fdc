#pragma once

#include <optional>
#include <string>

#include "core/runtime/date_time.h"

namespace brantor {

// The unit dialog's derived facts, worked out from what its editors hold and the property's
// valuation date, apart from the widgets.
class TUnitRules {
 public:
  struct TStatus {
    std::string Text;
    bool OverRented = false;
  };
  // "Standard Unit" while the ERV covers the rent, else "Unit is over rented".
  static TStatus Status(double erv, double currentRent);

  // The inclusive term from start to expiry as "y/m/d"; empty without both dates.
  static std::string TermText(TDateTime start, TDateTime expiry);
  // The same from the later of start and the valuation date; empty once the lease has expired.
  static std::string UnexpiredTermText(TDateTime start, TDateTime expiry, TDateTime valuation);

  // The first review after the valuation date, counted in whole review periods from a lease
  // start on or before it; none when a review date is set or something is missing.
  static std::optional<TDateTime> SuggestedReviewDate(TDateTime reviewDate, TDateTime start,
                                                      TDateTime valuation, int reviewYears);

  // A lease starting after the valuation date is vacant then: holding over may be chosen, and
  // a rent typed only while holding over.
  struct THoldingOver {
    bool HoldingOverEnabled = false;
    bool CurrentRentEnabled = true;
  };
  static THoldingOver HoldingOver(TDateTime start, TDateTime valuation, bool holdingOver);
};

}  // namespace brantor
