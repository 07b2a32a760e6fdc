#pragma once

// What the readers of both PISCES versions give back otherwise than a model holds it, of the
// parts no element of either version carries, each added to lost in a valuer's words.
#include <string>
#include <vector>

#include "core/runtime/date_time.h"

namespace brantor {

class VCost;
class VHeadLease;
class VPortfolio;
class VRentReceived;
struct VModelOptions;

namespace pisces_field_losses {

// A cost comes back counted everywhere, recurring on the date written, with no spread, growth
// or apportionment of its own, paid rather than received.
void NoteCost(VCost& cost, std::vector<std::string>& lost);
// Rent collection comes back on the English Traditional quarter days, on the pattern's
// defaults where the file gives no day. valuationDate places the day written.
void NoteRentReceived(const VRentReceived& received, TDateTime valuationDate,
                      const std::string& whose, std::vector<std::string>& lost);
// What no version carries of a head lease.
void NoteHeadLease(const VHeadLease& headLease, std::vector<std::string>& lost);
// The options of a new model come back.
void NoteModelOptions(const VModelOptions& options, std::vector<std::string>& lost);
// The portfolio comes back bought and sold property by property, without costs of its own.
void NotePortfolioDeals(const VPortfolio& portfolio, std::vector<std::string>& lost);

}  // namespace pisces_field_losses
}  // namespace brantor
