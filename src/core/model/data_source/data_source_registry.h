#pragma once

#include <string>

#include "core/model/data_source/data_source_options.h"
#include "core/model/data_source/error_log.h"
#include "core/runtime/string_hash_table.h"

namespace brantor {

class VPortfolio;
class VProperty;
class VUnit;

// The properties and units of one portfolio by their keys, for matching the objects of a data
// file with the model's. Unit keys are one table for the whole portfolio, so a unit key must be
// unique across all its properties. Keys compare exactly, with case.
class VDataSourceRegistry {
 public:
  static constexpr int kBucketCount = 4001;

  // options and errorLog are not owned.
  VDataSourceRegistry(const VDataSourceOptions& options, VErrorLog& errorLog);
  VDataSourceRegistry(const VDataSourceRegistry&) = delete;
  VDataSourceRegistry& operator=(const VDataSourceRegistry&) = delete;

  // Registers the keys of portfolio's properties and units afresh; false after adding an error
  // named after sourceName for each missing or repeated key.
  bool Check(VPortfolio& portfolio, const std::string& sourceName);
  VProperty* FindProperty(const std::string& key) const;
  VUnit* FindUnit(const std::string& key) const;
  // Registers a property that joins the portfolio, with its units, so that a later file finds
  // it; keys registered already keep their objects.
  void AddProperty(VProperty& property);
  void AddUnit(VUnit& unit);
  void Clear();

  // "Name: <name> -- Ref: <ref>".
  static std::string DescribeProperty(const VProperty& property);
  static std::string DescribeUnit(const VUnit& unit);

 private:
  bool CheckUnits(VProperty& property, const std::string& sourceName);

  const VDataSourceOptions& options_;
  VErrorLog& errorLog_;
  VPJWHashFunction hashFunction_;
  VStringHashTable<VProperty> properties_;
  VStringHashTable<VUnit> units_;
};

}  // namespace brantor
