#pragma once

#include <QDialog>
#include <vector>

#include "app/email/email_run.h"
#include "app/macro/macro.h"

class QCheckBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace brantor {

class TEmailDlgForm;

// The dialog's sink: moves its bar after each step and tells whether "Cancel" was pressed.
class TEmailMacroProgress : public TbrMacroProgress {
 public:
  explicit TEmailMacroProgress(TEmailDlgForm& dialog) : dialog_(dialog) {}
  // Every send starts uncancelled.
  void Reset() { cancelPressed_ = false; }
  void Cancel() { cancelPressed_ = true; }
  void StepDone(int index) override;
  bool GetCancelled() override { return cancelPressed_; }

 private:
  TEmailDlgForm& dialog_;
  bool cancelPressed_ = false;
};

// File > Email...: the selected property or the whole portfolio, with the chosen reports, the
// DCF workbook and the model file, mailed through the desktop's mail program. The dialog stays
// open for another send; "Close" cancels a send under way after its current step.
class TEmailDlgForm : public QDialog {
  Q_OBJECT

 public:
  TEmailDlgForm(TbrEmailParts& parts, QWidget* parent = nullptr);

  static void Execute(TbrEmailParts& parts, QWidget* parent);

  // What the boxes ask for.
  TEmailChoice Choice() const;
  bool Sending() const { return sending_; }

 private:
  friend class TEmailMacroProgress;

  void Send();
  void CloseOrCancel();
  void reject() override;

  TbrEmailParts& parts_;
  TEmailMacroProgress progress_{*this};
  bool sending_ = false;
  QRadioButton* property_;
  QRadioButton* portfolio_;
  std::vector<std::pair<QCheckBox*, TEmailOutput>> outputs_;
  QCheckBox* modelFile_;
  QProgressBar* bar_;
  QPushButton* send_;
  QPushButton* close_;
};

}  // namespace brantor
