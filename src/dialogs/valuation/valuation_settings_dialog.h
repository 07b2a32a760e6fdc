#pragma once

#include <vector>

#include "core/model/settings/valuation_settings.h"
#include "dialogs/valuation/settings_override.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;

namespace brantor {

// "Settings": how the valuation formulae work for the portfolio, or for a property that either
// takes its portfolio's settings or overrides them.
class TValuationSettingsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // settings: the working copy; parent: the portfolio's settings a property's may override, or
  // null for the portfolio's own. Neither is owned.
  TValuationSettingsDlgForm(VValuationSettings& settings, const VValuationSettings* parent,
                            QWidget* parentWidget = nullptr);

  // Edits a copy of settings, given back only on OK. True on OK.
  static bool Execute(VValuationSettings& settings, const VValuationSettings* parent,
                      QWidget* parentWidget = nullptr);

  // The controls into the working copy, once OK was pressed.
  void SaveSettings();

 private:
  void BindFields();
  void OverrideClick();
  void ShowSettings();

  TSettingsOverride override_;
  // The values the controls are bound to: the settings' own or the parent's.
  VValuationSettings shown_;
  QCheckBox* chkOverride_;
  // Everything "Override" enables, labels included.
  std::vector<QWidget*> group_;
};

}  // namespace brantor
