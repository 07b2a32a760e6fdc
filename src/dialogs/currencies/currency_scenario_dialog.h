#pragma once

#include <optional>
#include <string>

#include "dialogs/currencies/rate_matrix.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QTableWidget;
class QTableWidgetItem;

namespace brantor {

class VFXRateScenario;

// Edits an exchange-rate scenario: its date, source, description and link, and the rate from
// every listed currency to every other, the reverse rate following a typed one while
// "Auto Invert" is ticked.
class TCurrencyScenarioDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // scenario: the working copy, written when OK is pressed; codes: the listed currencies.
  TCurrencyScenarioDlgForm(VFXRateScenario& scenario, std::vector<std::string> codes,
                           QWidget* parent = nullptr);

  // Edits a copy of scenario over the installation's currencies, given back only on OK; saving
  // it is the caller's business. True on OK.
  static bool Execute(VFXRateScenario& scenario, const QString& caption, QWidget* parent = nullptr);

  void accept() override;

 private:
  void FillGrid();
  void StoreRates();
  // A rate cell the user finished editing.
  void CellEdited(QTableWidgetItem* cell);
  // The warning refusing the text typed into a rate cell, if it is no rate.
  static std::optional<std::string> RateRefusal(const QTableWidgetItem& cell);
  // Warns and opens the cell again on the text as typed; a dialog being left gets back the rate
  // the cell last took, without a word.
  void Refuse(QTableWidgetItem& cell, const std::string& warning);
  static QString RateText(double rate);
  static double CellRate(const QTableWidgetItem& cell);

  VFXRateScenario& scenario_;
  TRateMatrix matrix_;
  QTableWidget* grid_;
  QCheckBox* autoInvert_;
};

}  // namespace brantor
