/*
 * Indexes a portfolio's properties and units in two hash tables so that objects can be matched by
 * key. Check empties both tables, fills them from one portfolio and logs what it cannot register;
 * AddProperty and AddUnit then extend them without logging. Keys are worked out from the options
 * at each call, so the chosen kind of key must stay the same between registering and finding.
 */
#include "core/model/data_source/data_source_registry.h"

#include "core/model/investment/portfolio.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"

namespace brantor {
namespace {

std::string Describe(const std::string& name, const std::string& ref) {
  return "Name: " + name + " -- Ref: " + ref;
}

}  // namespace

// hashFunction_ is declared before the tables and so is constructed before they receive it.
VDataSourceRegistry::VDataSourceRegistry(const VDataSourceOptions& options, VErrorLog& errorLog)
    : options_(options),
      errorLog_(errorLog),
      properties_(kBucketCount, hashFunction_),
      units_(kBucketCount, hashFunction_) {}

bool VDataSourceRegistry::Check(VPortfolio& portfolio, const std::string& sourceName) {
  // Only the tables are emptied; errors of earlier calls stay in the log, so the checks of several
  // files can share it.
  Clear();
  bool result = true;
  const std::string prefix = "ERROR in " + sourceName + ": ";
  for (VProperty* property : portfolio.Properties.Items()) {
    const std::string key = options_.GetPropertyKey(*property);
    // Looked up before it is added, so of two properties with one key the first stays registered
    // and the second is reported.
    const char* fault = key.empty()                    ? "Missing Property Reference ("
                        : FindProperty(key) != nullptr ? "Duplicate Property Reference ("
                                                       : nullptr;
    if (fault == nullptr) {
      properties_.Add(key, property);
      // A unit fault fails the check without ending it, so later properties are still registered
      // and reported.
      if (!CheckUnits(*property, sourceName)) result = false;
      continue;
    }
    // The units of a property that cannot be matched are not checked.
    errorLog_.AddError(prefix + fault + DescribeProperty(*property) + ")");
    result = false;
  }
  return result;
}

bool VDataSourceRegistry::CheckUnits(VProperty& property, const std::string& sourceName) {
  bool result = true;
  for (VUnit* unit : property.Units.Items()) {
    const std::string key = options_.GetUnitKey(*unit);
    // units_ still holds the units of earlier properties, so a key used in two properties is
    // reported in the second.
    const char* fault = key.empty()                ? "Missing Unit Reference ("
                        : FindUnit(key) != nullptr ? "Duplicate Unit Reference ("
                                                   : nullptr;
    if (fault == nullptr) {
      units_.Add(key, unit);
      continue;
    }
    errorLog_.AddError("ERROR in " + sourceName + ": " + fault + DescribeUnit(*unit) +
                       " in Property " + DescribeProperty(property) + ")");
    result = false;
  }
  return result;
}

VProperty* VDataSourceRegistry::FindProperty(const std::string& key) const {
  return properties_.Find(key);
}

VUnit* VDataSourceRegistry::FindUnit(const std::string& key) const {
  return units_.Find(key);
}

void VDataSourceRegistry::AddProperty(VProperty& property) {
  const std::string key = options_.GetPropertyKey(property);
  if (FindProperty(key) == nullptr) properties_.Add(key, &property);
  // Runs even when the property's key was taken, so its units still join under keys not yet in
  // use.
  for (VUnit* unit : property.Units.Items()) AddUnit(*unit);
}

void VDataSourceRegistry::AddUnit(VUnit& unit) {
  const std::string key = options_.GetUnitKey(unit);
  if (FindUnit(key) == nullptr) units_.Add(key, &unit);
}

void VDataSourceRegistry::Clear() {
  properties_.Clear();
  units_.Clear();
}

std::string VDataSourceRegistry::DescribeProperty(const VProperty& property) {
  return Describe(property.Name, property.Ref);
}

std::string VDataSourceRegistry::DescribeUnit(const VUnit& unit) {
  return Describe(unit.Name, unit.Ref);
}

}  // namespace brantor
