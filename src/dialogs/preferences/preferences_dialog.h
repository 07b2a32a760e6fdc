#pragma once

#include <string>

#include "ui/forms/brantor_dialog.h"

class QComboBox;
class QFontComboBox;

namespace brantor {

class TBrantorPrefs;

// "Preferences": the font of the views' grids.
class TPreferencesDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  explicit TPreferencesDlgForm(QWidget* parent = nullptr);

  // On OK the font goes into prefs, whose file is written at once. True on OK.
  static bool Execute(TBrantorPrefs& prefs, QWidget* parent = nullptr);

  void LoadPrefs(const TBrantorPrefs& prefs);
  // A size that is no whole number becomes 9, one outside 6 to 14 becomes 10. The font loaded
  // is given back as it was, even one this computer lacks, unless the user chose another.
  void SavePrefs(TBrantorPrefs& prefs) const;

 private:
  void FillSizes();

  QFontComboBox* viewFont_;
  QComboBox* viewFontSize_;
  std::string loadedFont_;
  // The user picked or typed a font since it was loaded.
  bool fontChosen_ = false;
};

}  // namespace brantor
