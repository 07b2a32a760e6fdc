#include "core/model/investment/portfolio.h"

namespace brantor {

VPortfolio::VPortfolio()
    : Properties(this, true),
      CapProfiles(this, true),
      GrowthProfiles(this, true),
      IndexationProfiles(this, true) {}

}  // namespace brantor
