#pragma once

#include <optional>

#include "sheets/tables/excel_table_data.h"

namespace brantor {

class VCustomPortfolio;
class VProperty;
struct VModelOptions;

// The properties of a portfolio as the rows of the property analysis: rent, rental value,
// values, yields and returns, each property valued and its cash flow built as its row is
// written. Amounts are in the portfolio's currency and areas in its unit, the area that of the
// share held like the rents, so that the sheet's rates and totals compare like with like.
class PropertyAnalysisData : public ExcelTableData {
 public:
  // Neither is owned.
  PropertyAnalysisData(VCustomPortfolio& portfolio, const VModelOptions& options)
      : portfolio_(portfolio), options_(options) {}

  void PrepareCurrent() override;
  void First() override { index_ = 0; }
  void Next() override { ++index_; }
  bool Eof() const override { return index_ >= GetCount(); }
  std::string GetValue(std::string_view key) const override;
  int GetCount() const override;
  void Prepare() override;

 private:
  VProperty& Current() const;
  // None when no rate converts the property's currency, so that an excluded property without one
  // leaves its amounts empty rather than failing the sheet.
  std::optional<double> InPortfolioCurrency(const VProperty& property, double amount) const;
  double HeldArea(const VProperty& property) const;

  VCustomPortfolio& portfolio_;
  const VModelOptions& options_;
  int index_ = 0;
};

}  // namespace brantor
