#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "core/runtime/period.h"

namespace brantor {

class VCapProfile;
class VCategoryList;
class VCost;
class VCustomValuation;
class VFinance;
class VGlobalAssumptions;
class VObject;
class VPortfolioCost;
class VRateProfile;
class VTenure;
class VTransaction;
class VUnit;
struct VDCFSettings;
struct VValuationSettings;

// The writers of the model document's elements that several owners share, and of tenures and
// units. Each appends its element to parent. Owners are taken by non-const reference where
// asking for the profile in use may point a reference at the owner's local profile.

// The ID child, and the PISCES child when the object came from a PISCES file.
void WriteIdentity(pugi::xml_node element, const VObject& object);
// One CDATA section; nothing for empty notes.
void WriteNotes(pugi::xml_node parent, std::string_view notes);
// A child named by its use with the attributes Years, Months and Days.
void WritePeriod(pugi::xml_node parent, const char* name, const VPeriod& period);

// One Category child per category: Class the value, Type the name.
void WriteCategories(pugi::xml_node element, const VCategoryList& categories);

void WriteCapProfile(pugi::xml_node parent, const char* name, const VCapProfile& profile);
// Every yearly rate, zeros included.
void WriteRateProfile(pugi::xml_node parent, const char* name, const VRateProfile& profile);
void WriteGlobalAssumptions(pugi::xml_node parent, const VGlobalAssumptions& assumptions);
void WritePortfolioCost(pugi::xml_node parent, VPortfolioCost& cost);
void WritePropertyCost(pugi::xml_node parent, VCost& cost);
void WriteTransaction(pugi::xml_node parent, const char* name, const VTransaction& transaction);
// The stored results of the last valuation; zeros for an investment never valued.
void WriteValuation(pugi::xml_node parent, const VCustomValuation* valuation);
// The settings and last results of the investment's DCF.
void WriteDCF(pugi::xml_node parent, const VDCFSettings& dcf);
void WriteFinance(pugi::xml_node parent, const VFinance& finance);
void WriteValuationSettings(pugi::xml_node parent, const VValuationSettings& settings);

void WriteTenure(pugi::xml_node parent, const VTenure& tenure);
void WriteUnit(pugi::xml_node parent, VUnit& unit);

}  // namespace brantor
