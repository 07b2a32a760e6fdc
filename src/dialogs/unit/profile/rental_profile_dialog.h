#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "dialogs/unit/profile/rental_profile_source.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;

namespace brantor {

class TGridView;
class VCalcRentalProfile;
class VRentalProfile;

// Shows a unit's or head lease's rental profile and lets the user keep it by hand: add reviews
// and steps, change amounts and bases, delete rows, or reset it to the automatic profile.
class TRentalProfileDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // profile: the working copy edited in place; calculator builds and prices its rows at date.
  TRentalProfileDlgForm(VRentalProfile& profile, VCalcRentalProfile& calculator, bool headLease,
                        const std::string& currencyCode, TDateTime date, QWidget* parent = nullptr);

  // Edits a copy of profile, given back only on OK. True on OK.
  static bool Execute(VRentalProfile& profile, VCalcRentalProfile& calculator, bool headLease,
                      const std::string& currencyCode, TDateTime date, QWidget* parent = nullptr);

 private:
  void AutoChanged(bool checked);
  void SetAuto(bool checked);
  void UpdateEditing();
  void AddReview();
  void DeleteRow();

  VRentalProfile& profile_;
  VCalcRentalProfile& calculator_;
  TDateTime date_;
  std::string currencyCode_;
  TdsRentalProfile source_;
  TGridView* grid_;
  QCheckBox* auto_;
  bool settingAuto_ = false;
};

}  // namespace brantor
