#pragma once

#include <QApplication>

namespace brantor {

class VMessageBoxes;

// The application object. An exception that escapes any event handler, slot, grid edit or
// dialog is shown as an error box instead of ending the program and losing the user's model.
// The C library's number conversions keep the neutral locale, "." for the decimal point, though
// the desktop's locale writes a comma.
class TGuardedApplication : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv);

  // Where errors are shown; until set, or once cleared, an exception ends the program.
  void SetMessageBoxes(VMessageBoxes* messageBoxes) { messageBoxes_ = messageBoxes; }
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  VMessageBoxes* messageBoxes_ = nullptr;
};

}  // namespace brantor
