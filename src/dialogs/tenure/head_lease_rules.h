#pragma once

#include <optional>
#include <string>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VTenure;
struct VModelOptions;

// The head-lease dialog's derived figures, worked out from the tenure in the model and what the
// editors hold, apart from the widgets.
class THeadLeaseRules {
 public:
  // The rent a geared head rent follows and the head rent it gives, both formatted ",0".
  struct TGearing {
    std::string GearedTo;
    std::string Gearing;
  };
  // Rebuilds the rent schedules of the tenure's property at its valuation date, then gears
  // gearing percent to the tenure's passing rent at that date or to its units' total ERV; no
  // choice gears to nothing.
  static TGearing Gearing(VTenure& tenure, const VModelOptions& options,
                          std::optional<THeadRentGearedTo> gearedTo, double gearing);

  // The inclusive term from the valuation date to expiry as "y/m/d"; empty without both dates.
  // A head lease always counts from the valuation date, even when it starts later.
  static std::string UnexpiredTermText(TDateTime expiry, TDateTime valuation);
};

}  // namespace brantor
