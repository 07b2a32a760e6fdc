#pragma once

#include <QDialog>

namespace brantor {

// "Incompatible Version": tells the user that a file needs a later version of the program and
// offers its download page. The user closes it with the window's close button.
class TIncompatVerDlgForm : public QDialog {
  Q_OBJECT

 public:
  explicit TIncompatVerDlgForm(QWidget* parent = nullptr);

  void SetFileVersion(int version);

  // Shows the dialog, centred on the screen, for a file of format version.
  static void Execute(int version);
};

}  // namespace brantor
