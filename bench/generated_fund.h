#pragma once

// The family of models every benchmark of a whole fund, and the tests of long reports, run on: a
// test portfolio as the test-data generator makes it, drawn from one seed so that every run has
// the same model and runs of different sizes differ only in size.

#include "core/model/container/model.h"
#include "core/runtime/date_time.h"
#include "core/runtime/random_source.h"
#include "files/generator/mock_data.h"

namespace brantor::generated_fund {

inline const TDateTime kValuationDate = EncodeDate(2025, 3, 25);

// A fund in pounds of the given number of properties in regions and sectors, each of 15 to 25
// units (twenty on average) valued on one of three profiles of rates, at kValuationDate.
inline void Generate(VModel& model, int properties) {
  model.Portfolio.Name = "Fund";
  model.Portfolio.CurrencyCode = "GBP";
  VMockData generator(model, RandomSource(20250325));
  generator.AddProperties(properties);
  generator.AddUnits(15, 26);
  generator.AddCategories({":Region", "North", "Midlands", "London", "South East", ":Sector",
                           "Retail", "Office", "Industrial"});
  generator.SetCapProfiles(
      {{"Prime", 5, 5.75, 7.75}, {"Secondary", 6.5, 7.25, 9.25}, {"Tertiary", 8, 9, 11}});
  generator.AssignCapProfiles();
  generator.SetValuationDate(kValuationDate);
}

}  // namespace brantor::generated_fund
