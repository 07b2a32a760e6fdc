#pragma once

namespace brantor {

class VProperty;

// One change to one column of a property's global assumptions, applied to property after
// property by the global assumptions dialog's side commands. A column number that names no
// column of the command's kind changes nothing.
class TUpdateProperty {
 public:
  virtual ~TUpdateProperty() = default;
  virtual void Apply(VProperty& property, int column) const = 0;
};

// The yield column (TYieldColumn) := value, in percent.
class TSetYield : public TUpdateProperty {
 public:
  explicit TSetYield(double value) : value_(value) {}
  void Apply(VProperty& property, int column) const override;

 private:
  double value_;
};

// The yield column stepped by step (negative steps down), kept within 0 to 20.
class TAdjustYield : public TUpdateProperty {
 public:
  explicit TAdjustYield(double step) : step_(step) {}
  void Apply(VProperty& property, int column) const override;

 private:
  double step_;
};

// The period column (TPeriodColumn) := months.
class TSetPeriod : public TUpdateProperty {
 public:
  explicit TSetPeriod(int months) : months_(months) {}
  void Apply(VProperty& property, int column) const override;

 private:
  int months_;
};

// The period column stepped by step months, kept within 0 to 99.
class TAdjustPeriod : public TUpdateProperty {
 public:
  explicit TAdjustPeriod(int step) : step_(step) {}
  void Apply(VProperty& property, int column) const override;

 private:
  int step_;
};

// Yields typed for the bulk commands and where steps take them: 0 to 20 percent.
inline constexpr double kMaxBulkYield = 20;
inline constexpr int kMaxBulkPeriod = 99;
double ClampBulkYield(double yield);

}  // namespace brantor
