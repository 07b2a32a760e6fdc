#pragma once

namespace brantor {

// A model value that sensitivity analysis can step around a saved base and put back afterwards.
// Outside a sensitivity run only Value is read and written.
class TSADouble {
 public:
  TSADouble() = default;
  TSADouble(const TSADouble&) = delete;
  TSADouble& operator=(const TSADouble&) = delete;

  void Save() { Base = Value; }
  void Restore() { Value = Base; }
  // Copies Base as well, so a copy made during a run restores to the same value.
  void Assign(const TSADouble& source);
  // Value := Base + delta * (index - (count - 1) div 2), where delta is step itself, or step
  // percent of Base in percentage mode. Always measured from Base, so steps never accumulate.
  void SetStep(int index, int count, bool percentage, double step);

  double Base = 0;
  double Value = 0;
};

// Saves an adjustable number for a sensitivity run and restores it on leaving the scope,
// however the run ends.
class SADoubleGuard {
 public:
  explicit SADoubleGuard(TSADouble& number) : number_(number) { number_.Save(); }
  ~SADoubleGuard() { number_.Restore(); }
  SADoubleGuard(const SADoubleGuard&) = delete;
  SADoubleGuard& operator=(const SADoubleGuard&) = delete;

 private:
  TSADouble& number_;
};

}  // namespace brantor
