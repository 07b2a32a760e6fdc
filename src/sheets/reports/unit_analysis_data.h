#pragma once

#include <cstddef>
#include <optional>

#include "engine/units/unit_valuation.h"
#include "sheets/tables/excel_table_data.h"

namespace brantor {

class VProperty;
class VUnit;
struct VModelOptions;

// The units of a valued property as the rows of the unit analysis: leases, rents and rental
// values with their rates and shares, capitalisation rates, and each unit's part of the
// property's value, at the property's date.
class UnitAnalysisData : public ExcelTableData {
 public:
  // Neither is owned; the property's valuation is up to date when the rows are read.
  UnitAnalysisData(VProperty& property, const VModelOptions& options)
      : property_(property), options_(options) {}

  void PrepareCurrent() override;
  void First() override { index_ = 0; }
  void Next() override { ++index_; }
  bool Eof() const override;
  std::string GetValue(std::string_view key) const override;
  int GetCount() const override;
  void Prepare() override;

 private:
  VUnit& Current() const;
  double RentOf(const VUnit& unit) const;

  VProperty& property_;
  const VModelOptions& options_;
  // One for each rendering, so that the units share the property's totals.
  std::optional<VUnitValuation> unitValuation_;
  int index_ = 0;
  double totalRent_ = 0;
  double totalERV_ = 0;
  double grossValue_ = 0;
  double capEx_ = 0;
  double purchCosts_ = 0;
  double netValue_ = 0;
};

}  // namespace brantor
