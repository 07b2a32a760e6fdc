#pragma once

#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "files/generator/cap_profile_proto.h"

namespace brantor {

class VData;

// What a generated test portfolio is made of: how many properties, how many units each (from
// MinUnits up to, not including, MaxUnits; MinUnits when they are equal), the cap-rate profiles
// every property gets, the category lines (":Name" then its values) and the valuation date.
struct TTestDataChoice {
  // 10 properties of 10 units, "Office" and "Retail" profiles, regions and sectors, valued at
  // today.
  static TTestDataChoice Defaults(TDateTime today);

  int Properties = 10;
  int MinUnits = 10;
  int MaxUnits = 10;
  TDateTime ValuationDate = kEmptyDate;
  std::vector<VCapProfileProto> CapProfiles;
  std::vector<std::string> Categories;
};

// Replaces data's model (and data source) by a portfolio generated as chosen. Profiles whose
// name is blank are left out.
void CreateTestData(VData& data, const TTestDataChoice& choice);

}  // namespace brantor
