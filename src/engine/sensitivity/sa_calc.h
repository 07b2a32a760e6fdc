#pragma once

#include <string_view>
#include <vector>

namespace brantor {

class TSAAxis;

// A calculation of a sensitivity run: moves the categories it depends on to a cell's steps and
// recalculates.
class TSACalc {
 public:
  TSACalc() = default;
  virtual ~TSACalc() = default;
  TSACalc(const TSACalc&) = delete;
  TSACalc& operator=(const TSACalc&) = delete;

  virtual void Calculate(const TSAAxis& colAxis, const TSAAxis& rowAxis) = 0;
  // Keep and put back what the calculation changes besides the categories' numbers. Restore runs
  // while a failed run unwinds, so it must not throw.
  virtual void Save() {}
  virtual void Restore() noexcept {}

 protected:
  // Applies the axis whose category is called name, the column axis first; neither when no axis
  // has it.
  void ApplyCategory(const TSAAxis& colAxis, const TSAAxis& rowAxis, std::string_view name);
};

// Calculations run together, each once per cell; the list does not own them.
class TSACalcList {
 public:
  // Adds calc unless it is there already.
  void AddOnce(TSACalc& calc);
  int GetCount() const { return static_cast<int>(calcs_.size()); }
  TSACalc& GetItem(int index) const { return *calcs_[index]; }

  void CalculateAll(const TSAAxis& colAxis, const TSAAxis& rowAxis);

 private:
  std::vector<TSACalc*> calcs_;
};

}  // namespace brantor
