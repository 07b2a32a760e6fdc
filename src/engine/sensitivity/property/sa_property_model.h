#pragma once

#include "engine/sensitivity/sa_model.h"

namespace brantor {

class VProperty;
struct VModelOptions;

// How a property's gross value, net value and equivalent yield respond to its units' ERVs, its
// capitalisation rates or a single yield stepped around their values. A fresh model shows the
// ERVs down the rows and all capitalisation rates across, with the gross value in each cell.
class VSAPropertyModel : public TSAModel {
 public:
  VSAPropertyModel(VProperty& property, const VModelOptions& options);

  // "Valuation Date: dd/mm/yyyy".
  std::string GetHeader() const override;
  // The property's name.
  std::string GetTitle() const override;

  VProperty& Property;
  const VModelOptions& Options;

 private:
  void AddCategories();
};

}  // namespace brantor
