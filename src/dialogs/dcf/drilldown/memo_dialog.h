#pragma once

#include <string>
#include <vector>

#include "ui/forms/brantor_dialog.h"

class QPlainTextEdit;

namespace brantor {

// Lines of text to read, such as the working behind a figure, under the caller's caption.
class TMemoDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  TMemoDlgForm(const QString& caption, const std::vector<std::string>& lines,
               QWidget* parent = nullptr);

  static void Execute(const QString& caption, const std::vector<std::string>& lines,
                      QWidget* parent = nullptr);

 private:
  QPlainTextEdit* memo_;
};

}  // namespace brantor
