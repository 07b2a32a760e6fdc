/*
 * Supplies the built-in categories and their values. Each list class appends its texts to the
 * caller's vector, and the two Apply methods hand those lists to the registry under fixed category
 * names. The registry creates a table when its first value arrives, so the order of the calls in
 * Apply sets the order of new tables. Applying the defaults to a filled registry adds what is
 * missing and removes nothing.
 */
#include "core/settings/default_categories.h"

#include "core/settings/category_registry.h"

namespace brantor {

// Inserts at the end, so texts already in the vector are kept. The order here, London areas first,
// is not what the dialogs show, because the registry table sorts its values.
void VIPDRegions::GetValues(std::vector<std::string>& values) const {
  values.insert(values.end(), {"City", "Mid-town", "West End", "Inner London", "Outer London",
                               "South East", "South West", "Eastern", "East Midlands",
                               "West Midlands", "Yorkshire and Humber", "North West", "North East",
                               "Scotland", "Wales", "Northern Ireland", "Offshore UK"});
}

void VIPDSectors::GetValues(std::vector<std::string>& values) const {
  values.insert(values.end(), {"Retail", "Office", "Industrial", "Other Commercial", "Agricultural",
                               "Car Park", "Car Park Space"});
}

// Listed roughly from strong to weak, but the table sorts them by name, so "Blue Chip" comes
// before "FT-100".
void VCovenants::GetValues(std::vector<std::string>& values) const {
  values.insert(values.end(),
                {"FT-100", "Blue Chip", "Prime", "Secondary", "Tertiary", "Uncertain"});
}

// "Storeroom" comes in the retail, office and industrial groups; the table keeps it once.
void VUseTypes::GetValues(std::vector<std::string>& values) const {
  // The 48 entries hold 46 different texts, as "Storeroom" appears three times. A caller using the
  // vector directly, without a registry table, gets the repeats.
  values.insert(values.end(), {"Shop",
                               "Shopping Centre",
                               "Retail Warehouse",
                               "Department Store",
                               "Supermarket",
                               "Superstore",
                               "Hypermarket",
                               "Variety Store",
                               "Arcade",
                               "Showroom",
                               "Gallery",
                               "Restaurant",
                               "Public House/Wine Bar",
                               "Kiosk/Stall",
                               "Advertising",
                               "Bank",
                               "Building Society",
                               "Post Office",
                               "Storeroom",
                               "Other Retail",
                               "Office",
                               "Office Block",
                               "Terrace",
                               "Office Park",
                               "Storeroom",
                               "Other Estate",
                               "High Tech",
                               "Science Park",
                               "Research Park",
                               "High Grade Industrial",
                               "Mid-Tech",
                               "Distribution Centre",
                               "Workshop",
                               "Factory",
                               "Storeroom",
                               "Other Industrial",
                               "Hotel",
                               "Leisure",
                               "Medical",
                               "Educational",
                               "Development Land",
                               "Garage",
                               "Student Accommodation",
                               "Agricultural Let",
                               "Agricultural In Hand",
                               "Forestry",
                               "Car Park",
                               "Parking Space"});
}

void VDefaultPropertyCategories::Apply(VCategoryRegistry& registry) const {
  // The name passed here is the key under which objects store their value and the file stores its
  // section; changing it would start a separate table beside one loaded under the old name.
  registry.AddDefaultValues("Region", VIPDRegions());
  registry.AddDefaultValues("Sector", VIPDSectors());
}

void VDefaultUnitCategories::Apply(VCategoryRegistry& registry) const {
  // Tenant and guarantor start from the same list but get separate tables, so renaming or deleting
  // a value in one leaves the other unchanged.
  registry.AddDefaultValues("Tenant Covenant", VCovenants());
  registry.AddDefaultValues("Guarantor Covenant", VCovenants());
  registry.AddDefaultValues("Use Type", VUseTypes());
}

}  // namespace brantor
