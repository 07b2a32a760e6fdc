#pragma once

#include <QString>

#include "ui/forms/brantor_dialog.h"

namespace brantor {

class VErrorLog;

// The lines of a run's error log under a headline, shown until the user presses OK.
class TErrorLogDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // caption is rich text.
  TErrorLogDlgForm(const QString& caption, const VErrorLog& errorLog, QWidget* parent = nullptr);

  static void Execute(const QString& caption, const VErrorLog& errorLog, QWidget* parent = nullptr);
};

}  // namespace brantor
