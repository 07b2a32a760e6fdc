#pragma once

#include <memory>

#include "views/grid_view_form.h"

namespace brantor {

class TViewObserver;
class TdsCost;
class VModel;
class VProperty;

// The Costs view: the selected property's costs, simple fields edited in place, the rest in the
// cost dialog.
class TCostViewForm : public TGridViewForm {
  Q_OBJECT

 public:
  TCostViewForm(QWidget* owner, VModel& model);
  ~TCostViewForm() override;

  void SetCosts(VProperty& property);
  void ClearCosts();

  // Lists the units again for the Scope cells.
  void RefreshView() override;

  TdsCost& Source() const { return *source_; }

 private:
  // "All Units", then the selected property's units.
  void RefillScopes();

  VModel& model_;
  TdsCost* source_;
  std::unique_ptr<TViewObserver> observer_;
};

}  // namespace brantor
