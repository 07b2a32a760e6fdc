#pragma once

#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "core/runtime/date_time.h"
#include "core/runtime/random_source.h"
#include "files/generator/cap_profile_proto.h"

namespace brantor {

// Fills a model with generated test portfolios, one operation per choice of the test-data
// dialog. Every operation works on the master portfolio's properties in list order; the
// random choices come from the source given, so a seeded source repeats a portfolio.
class VMockData {
 public:
  // The model is not owned and must outlive the generator.
  explicit VMockData(VModel& model, RandomSource random = RandomSource());

  // Appends "Property 1" to "Property <count>", referenced 1 to count, whatever is there.
  void AddProperties(int count);
  // Gives every property from min to max - 1 more units (min when max is not above it), all let
  // alike; tenants are numbered across the whole call.
  void AddUnits(int min, int max);
  // Raises every unit's current rent, to the last decimal of money, and ERV by percentage.
  void IncreaseRents(double percentage);
  // Applies blocks of lines: ":Name" starts a category, each further line is one of its values.
  // A value before any category line ends the operation with nothing applied.
  void AddCategories(const std::vector<std::string>& lines);
  // Gives every property one of the values, drawn anew for each; none for no values.
  void ApplyCategory(const std::string& name, const std::vector<std::string>& values);
  // Lets every unit use one of its property's cap-rate profiles, drawn anew for each unit.
  void AssignCapProfiles();
  // The portfolio and every property valued at date, with DCFs from date, the properties' over
  // five years.
  void SetValuationDate(TDateTime date);
  // Replaces every property's cap-rate profiles by one of each prototype, in order.
  void SetCapProfiles(const std::vector<VCapProfileProto>& prototypes);

 private:
  VModel& model_;
  RandomSource random_;
};

}  // namespace brantor
