#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brantor {

class TSACalc;

// One input variable of a sensitivity run: how far each step moves it, how many steps there are,
// and which of its items (units, profiles ...) are moved. Subclasses move the model's adjustable
// numbers and put them back.
class TSACategory {
 public:
  explicit TSACategory(std::string name) : Name(std::move(name)) {}
  virtual ~TSACategory() = default;
  TSACategory(const TSACategory&) = delete;
  TSACategory& operator=(const TSACategory&) = delete;

  // Moves item itemIndex to step stepIndex of stepCount, measured from its saved base.
  virtual void ApplyToItem(int itemIndex, int stepIndex, int stepCount, TSACalc& calc) = 0;
  // Moves the whole category at once.
  virtual void ApplyToAll(int stepIndex, int stepCount, TSACalc& calc) {}
  // The window made this the category being edited.
  virtual void Activate() {}
  // Save keeps the current values as the bases the steps are measured from; Restore puts them
  // back. Restore runs while a failed run unwinds, so it must not throw.
  virtual void Save() = 0;
  virtual void Restore() noexcept = 0;
  virtual int GetItemCount() const = 0;
  virtual std::string GetItemName(int index) const = 0;
  virtual std::string GetItemValueText(int index) const = 0;

  // The offset of step index of count as text: "+10.000%", "0.000", "-0.500" ...
  std::string GetStepCaption(int index, int count) const;
  // An item beyond the flags counts as included.
  bool GetIncluded(int index) const;
  // One flag per item; kept flags stay, new ones are off.
  void ResizeIncluded();
  // Raises "Index exceeds category count" beyond the flags.
  void SetIncluded(int index, bool value);

  std::string DisplayFormat;
  std::string EditFormat;  // empty: DisplayFormat
  double Step = 0;         // in the variable's unit, or a percent of each base in percentage mode
  int StepCount = 5;
  bool Percentage = false;
  std::uint8_t AllowedVariance = 3;  // 1 amount only, 2 percentage only, 3 either
  bool AdjustAll = false;
  bool WholeOnly = false;  // no items of its own: always moved whole
  std::string Name;
  std::vector<bool> Included;
};

}  // namespace brantor
