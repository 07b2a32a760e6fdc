#pragma once

#include <string>

namespace brantor {

class VPortfolio;

// The services built on the model that the model data module holds for the rest of the
// application: each is installed once it exists and freed with the module.

// The checks a portfolio passes before its figures are worked out, telling the user what fails.
class VValidator {
 public:
  virtual ~VValidator() = default;
  virtual bool Validate(VPortfolio& portfolio) = 0;
};

// Adds, edits and deletes the model's virtual portfolios; each is true when the user went on.
class VVirtualPortfolioManager {
 public:
  virtual ~VVirtualPortfolioManager() = default;
  virtual bool Add() = 0;
  virtual bool EditCurrent() = 0;
  virtual bool DeleteCurrent() = 0;
};

// What the views and commands run reports and analyses through.
class VApplicationFacade {
 public:
  virtual ~VApplicationFacade() = default;
  virtual void RunReport(const std::string& name) = 0;
};

}  // namespace brantor
