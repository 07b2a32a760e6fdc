/*
 * Supplies the element names, attribute names and fixed values as shared string constants, so the
 * writer's code never spells them out in place. In the first group each constant is spelled like
 * its text; the last four hold values instead. XML names are case-sensitive, so changing a text
 * changes the document itself. The namespace is also filled by other headers, and a name defined
 * twice would not compile where both are included.
 */
#pragma once

namespace brantor::pisces_names {

// Names and fixed texts only the PISCES 1.6.1 writer puts into its documents.
inline constexpr const char* AssumedActive = "AssumedActive";
inline constexpr const char* AssumedPurchasePrice = "AssumedPurchasePrice";
inline constexpr const char* Company = "Company";
inline constexpr const char* DateAssumedActive = "DateAssumedActive";
inline constexpr const char* Dimensions = "Dimensions";
inline constexpr const char* EquivalentYieldCalculatedFrom = "EquivalentYieldCalculatedFrom";
inline constexpr const char* EquivalentYieldCalculatedFromDescription =
    "EquivalentYieldCalculatedFromDescription";
inline constexpr const char* Fund = "Fund";
inline constexpr const char* InflationApplies = "InflationApplies";
inline constexpr const char* InflationProfileIndex = "InflationProfileIndex";
// Carries the total from the unit's area schedule, next to the unit's own ERV under another name.
inline constexpr const char* NetCalculatedERV = "NetCalculatedERV";
inline constexpr const char* NetPresentValue = "NetPresentValue";
inline constexpr const char* OtherCharges = "OtherCharges";
inline constexpr const char* OtherMethodDescription = "OtherMethodDescription";
inline constexpr const char* OutputEquivalentYield = "OutputEquivalentYield";
// Gets the same date as the first quarter's attribute, and only for rent received monthly.
inline constexpr const char* Qtr2Date = "Qtr2Date";
inline constexpr const char* Recoverable = "Recoverable";
// For a head lease this is the day after expiry.
inline constexpr const char* ReletDate = "ReletDate";
inline constexpr const char* RunningYieldsCalculatedFrom = "RunningYieldsCalculatedFrom";
inline constexpr const char* RunningYieldsCalculatedFromDescription =
    "RunningYieldsCalculatedFromDescription";
inline constexpr const char* SellersCost = "SellersCost";
inline constexpr const char* ShortCutDCFAnalysisRate = "ShortCutDCFAnalysisRate";
inline constexpr const char* ShortCutDCFTermCapRate = "ShortCutDCFTermCapRate";
inline constexpr const char* TotalERV = "TotalERV";
inline constexpr const char* WholeOrPart = "WholeOrPart";

// The values are read and written from the gross value.
inline constexpr const char* CalculatedFromGross = "1";
inline constexpr const char* GrossValueDescription = "GrossValue";
inline constexpr const char* NoOtherMethod = "N/A";
// No inflation profiles are written, so every adjustment names the first.
inline constexpr const char* FirstInflationProfile = "1";

}  // namespace brantor::pisces_names
