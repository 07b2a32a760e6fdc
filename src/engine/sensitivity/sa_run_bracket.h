#pragma once

#include <initializer_list>
#include <vector>

namespace brantor {

class TSACalcList;
class TSACalc;
class TSACategory;

// Saves the calculations, then the categories, of a sensitivity run, and puts every one of them
// back when it goes out of scope, however the run ends: a failed or abandoned run must never
// leave stepped values in the model, which the next save would write.
class TSARunBracket {
 public:
  // Categories may be null (an axis without one).
  TSARunBracket(const TSACalcList& calcs, std::initializer_list<TSACategory*> categories);
  ~TSARunBracket();
  TSARunBracket(const TSARunBracket&) = delete;
  TSARunBracket& operator=(const TSARunBracket&) = delete;

 private:
  // Categories in reverse, then the calculations, of those saved so far.
  void RestoreSaved() noexcept;

  std::vector<TSACalc*> calcs_;
  std::vector<TSACategory*> categories_;
};

}  // namespace brantor
