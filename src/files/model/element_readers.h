#pragma once

#include <cstddef>
#include <pugixml.hpp>

#include "files/model/model_name_match.h"

namespace brantor {

class VCapProfile;
class VCategoryList;
class VCost;
class VFinance;
class VGlobalAssumptions;
class VInvestment;
class VModelReadContext;
class VPortfolioCost;
class VProperty;
class VRateProfile;
class VTenure;
class VTransaction;
class VUnitList;
struct VDCFSettings;
struct VValuationSettings;

// The readers of the model document's elements that several owners share, and of tenures and
// units: each fills its model part from element. A missing element (an empty node) leaves the
// part as it was.

// Whether name is expected ignoring letter case, as repeated children are found.
bool IsNamed(const char* name, const char* expected);
inline bool IsNamed(pugi::xml_node child, const char* expected) {
  return IsNamed(child.name(), expected);
}
// Whether child is called exactly expected, as element.child(expected) finds a child. A walk that
// tests each child against several names reads the child's name once and passes it to HasName.
template <std::size_t N>
bool HasName(pugi::xml_node child, const char (&expected)[N]) {
  return HasName(child.name(), expected);
}

// One Category child into categories.
void ReadCategory(pugi::xml_node child, VCategoryList& categories);
void ReadCategories(pugi::xml_node element, VCategoryList& categories);
void ReadCapProfile(pugi::xml_node element, VModelReadContext& context, VCapProfile& profile);
// The Rate children fill the yearly rates from the first until the profile has no more.
void ReadRateProfile(pugi::xml_node element, VModelReadContext& context, VRateProfile& profile);
void ReadGlobalAssumptions(pugi::xml_node element, VModelReadContext& context,
                           VGlobalAssumptions& assumptions);
// The property's assumptions kept in the legacy DCF and ExitValuationSettings elements.
void ReadLegacyAssumptions(pugi::xml_node property, VModelReadContext& context,
                           VGlobalAssumptions& assumptions);
void ReadPortfolioCost(pugi::xml_node element, VModelReadContext& context, VPortfolioCost& cost);
void ReadPropertyCost(pugi::xml_node element, VModelReadContext& context, VCost& cost);
void ReadTransaction(pugi::xml_node element, VTransaction& transaction);
void ReadValuation(pugi::xml_node element, VInvestment& investment);
// A missing element or a missing start gives the default settings; the column length and the
// term are kept to what a DCF can be built with.
void ReadDCF(pugi::xml_node element, VDCFSettings& dcf);
void ReadFinance(pugi::xml_node element, VFinance& finance);
void ReadValuationSettings(pugi::xml_node element, VValuationSettings& settings);

void ReadTenure(pugi::xml_node element, VModelReadContext& context, VTenure& tenure);
// Each Unit child of property into a new unit of units, made under the identities written for it
// and its own profiles.
void ReadUnits(pugi::xml_node property, VModelReadContext& context, VUnitList& units);

}  // namespace brantor
