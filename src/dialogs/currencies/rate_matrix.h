#pragma once

#include <string>
#include <vector>

namespace brantor {

class VFXRateScenario;

// The cross rates of the listed currencies as the scenario dialog edits them: the rate from each
// code to each other, 0 where the scenario has none. Rates of codes not listed are not touched.
class TRateMatrix {
 public:
  TRateMatrix(std::vector<std::string> codes, const VFXRateScenario& scenario);

  int Size() const { return static_cast<int>(codes_.size()); }
  const std::string& Code(int index) const { return codes_[index]; }
  // A code to itself has no cell to edit.
  bool IsDiagonal(int from, int to) const { return codes_[from] == codes_[to]; }
  // 1 on the diagonal.
  double Rate(int from, int to) const;
  void SetRate(int from, int to, double rate);
  // The reverse rate follows the rate from to to: its inverse, or 0 for 0.
  void Invert(int from, int to);
  // Each direction on its own: a rate is stored, a 0 deletes that one direction.
  void Store(VFXRateScenario& scenario) const;

 private:
  std::vector<std::string> codes_;
  std::vector<double> rates_;  // row by row, from × to
};

}  // namespace brantor
