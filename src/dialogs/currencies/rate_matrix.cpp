/*
 * Copies a scenario's rates into a flat square table, where they are edited, and writes them back
 * on Store. Throughout, 0 means that there is no rate.
 */
#include "dialogs/currencies/rate_matrix.h"

#include "core/currencies/fx_rate_scenario.h"

namespace brantor {

// rates_ takes its size from codes_, so codes_ must stay declared first; all cells start at 0.
TRateMatrix::TRateMatrix(std::vector<std::string> codes, const VFXRateScenario& scenario)
    : codes_(std::move(codes)), rates_(codes_.size() * codes_.size()) {
  for (int from = 0; from < Size(); ++from) {
    for (int to = 0; to < Size(); ++to) {
      const VFXRate* rate = scenario.FindRate(codes_[from], codes_[to]);
      if (!IsDiagonal(from, to) && rate != nullptr) SetRate(from, to, rate->Rate);
    }
  }
}

double TRateMatrix::Rate(int from, int to) const {
  // With 3 codes, the rate from 1 to 2 is at 1 * 3 + 2 = 5.
  return IsDiagonal(from, to) ? 1 : rates_[from * Size() + to];
}

void TRateMatrix::SetRate(int from, int to, double rate) {
  if (!IsDiagonal(from, to)) rates_[from * Size() + to] = rate;
}

void TRateMatrix::Invert(int from, int to) {
  const double rate = Rate(from, to);
  // A rate of 0.8 gives 1.25 in reverse; 0 stays 0 instead of being divided by.
  SetRate(to, from, rate == 0 ? 0 : 1 / rate);
}

void TRateMatrix::Store(VFXRateScenario& scenario) const {
  for (int from = 0; from < Size(); ++from) {
    for (int to = 0; to < Size(); ++to) {
      if (IsDiagonal(from, to)) continue;
      const double rate = Rate(from, to);
      if (rate != 0) {
        scenario.AddRate(codes_[from], codes_[to], false, rate);
      } else {
        scenario.DeleteRate(codes_[from], codes_[to]);
      }
    }
  }
}

}  // namespace brantor
