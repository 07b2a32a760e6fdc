#pragma once

namespace brantor {

class VModel;

// How big a model is: its properties and their units, over the master portfolio whatever
// portfolio is current.
class VMetrics {
 public:
  explicit VMetrics(const VModel& model) : model_(model) {}

  void Calculate();

  int PropertyCount = 0;
  int UnitCount = 0;
  // Units per property, rounded down; 0 without properties.
  int AverageUnits = 0;
  int MostUnits = 0;

 private:
  const VModel& model_;
};

}  // namespace brantor
