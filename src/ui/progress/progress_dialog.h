#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace brantor {

// "Progress": the message of a long operation, a bar, a busy indicator and Cancel. It only
// records the Cancel press; the operation decides when to look.
class TProgressDlgForm : public QDialog {
  Q_OBJECT

 public:
  TProgressDlgForm();

  void SetMessage(const QString& text);
  void SetMax(int max);
  void Step();
  // One frame of the busy indicator, then the pending window messages, so Cancel can react.
  void Animate();
  void Reset();

  bool Cancelled = false;
  QProgressBar* ProgressBar;
  QPushButton* CancelButton;

  // Esc and the close button press Cancel; the window only hides when the operation ends.
  void reject() override;

 private:
  QLabel* message_;
  QLabel* indicator_;
  int frame_ = 0;
};

}  // namespace brantor
