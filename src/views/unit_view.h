#pragma once

#include <memory>

#include "views/grid_view_form.h"

namespace brantor {

class TViewObserver;
class TdsUnit;
class VModel;
class VProperty;

// The Units view: the selected property's units with their rents, lease dates and profiles,
// edited in place or in the unit dialog, with the sums of area and rents below. The user may
// move and hide its columns; the preferences keep that layout.
class TUnitViewForm : public TGridViewForm {
  Q_OBJECT

 public:
  TUnitViewForm(QWidget* owner, VModel& model);
  ~TUnitViewForm() override;

  void SetProperty(VProperty& property);
  void ClearProperty();

  void RefreshView() override;

  TdsUnit& Source() const { return *source_; }

 private:
  // "Local", then the property's profiles, then the master portfolio's.
  void RefillProfiles();
  void Valuation();
  void ToggleInclude(int record);

  VModel& model_;
  TdsUnit* source_;
  std::unique_ptr<TViewObserver> observer_;
};

}  // namespace brantor
