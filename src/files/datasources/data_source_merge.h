#pragma once

#include <string>

namespace brantor {

class VCategoryList;
class VDataSource;
class VPortfolio;
class VProperty;
class VUnit;

// Merges the portfolio a data file was loaded into with the model of a data source, whose
// registry holds the model's keys: matched properties take the file's categories and matched
// units the file's unit fields, and the rest is moved into the model; every difference goes to
// the change log. What is moved in is registered, so that a later file updates it. In preview
// only the log is written and nothing is moved, so each file is compared with the model as it
// stands.
class VDataSourceMerge {
 public:
  explicit VDataSourceMerge(VDataSource& source) : source_(source) {}

  void MergePortfolio(VPortfolio& loaded);

 private:
  void MergeCategories(const std::string& prefix, VCategoryList& model, const VCategoryList& file);
  void MergeUnits(VProperty& model, VProperty& file);
  void UpdateUnit(const std::string& head, VUnit& model, const VUnit& file);
  // Moves a unit of file, a property of a data file, to the end of model's units.
  void MoveUnit(VUnit& unit, VProperty& file, VProperty& model);

  VDataSource& source_;
};

}  // namespace brantor
