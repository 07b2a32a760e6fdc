/*
 * Supplies the starting choices for generated test data and replaces a model's contents according
 * to the choices made.
 */
#include "dialogs/test_data/test_data_choice.h"

#include <algorithm>

#include "core/model/container/data.h"
#include "core/runtime/text_compare.h"
#include "files/generator/mock_data.h"

namespace brantor {

TTestDataChoice TTestDataChoice::Defaults(TDateTime today) {
  TTestDataChoice choice;
  choice.ValuationDate = today;
  choice.CapProfiles = {{"Office", 5, 6, 7.5}, {"Retail", 7, 8, 8.5}};
  choice.Categories = {":Region", "South East", "South West", "Scotland",   "Midlands",
                       "",        ":Sector",    "Office",     "Industrial", "Retail"};
  return choice;
}

void CreateTestData(VData& data, const TTestDataChoice& choice) {
  // Whatever the data held before is dropped, even if the choice then generates little.
  data.Clear();
  VMockData generator(data.Model);
  generator.AddProperties(choice.Properties);
  generator.AddUnits(choice.MinUnits, choice.MaxUnits);
  std::vector<VCapProfileProto> profiles;
  // A profile whose name is empty or only blanks is left out; the others keep their order.
  std::ranges::copy_if(
      choice.CapProfiles, std::back_inserter(profiles),
      [](const VCapProfileProto& profile) { return !TrimText(profile.Name).empty(); });
  generator.SetCapProfiles(profiles);
  // Comes after SetCapProfiles, so that there are profiles to assign, and after the properties and
  // units are added.
  generator.AssignCapProfiles();
  generator.SetValuationDate(choice.ValuationDate);
  generator.AddCategories(choice.Categories);
}

}  // namespace brantor
