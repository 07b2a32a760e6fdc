#pragma once

#include <functional>

namespace brantor {

class VProperty;

// What the DCF dialog does differently for a property and for a portfolio.
class TDCFController {
 public:
  virtual ~TDCFController() = default;
  // Opens the editor of the assumptions behind the DCF; true when the user confirmed, so that
  // the DCF must be recalculated.
  virtual bool EditAssumptions() = 0;
  // Whether the dialog offers "Assumptions...".
  virtual bool CanEditAssumptions() const = 0;
};

// The assumptions of a property are edited by the editor the program lends; without one the
// dialog offers none.
class TPropertyDCFController : public TDCFController {
 public:
  using TAssumptionsEditor = std::function<bool(VProperty&)>;

  // The property is not owned.
  TPropertyDCFController(VProperty& property, TAssumptionsEditor editor)
      : property_(property), editor_(std::move(editor)) {}

  bool EditAssumptions() override { return editor_ && editor_(property_); }
  bool CanEditAssumptions() const override { return static_cast<bool>(editor_); }

 private:
  VProperty& property_;
  TAssumptionsEditor editor_;
};

// A portfolio's assumptions are its properties'; its DCF has none to edit.
class TPortfolioDCFController : public TDCFController {
 public:
  bool EditAssumptions() override { return false; }
  bool CanEditAssumptions() const override { return false; }
};

}  // namespace brantor
