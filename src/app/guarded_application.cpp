#include "app/guarded_application.h"

#include <clocale>

#include "ui/guards/slot_guard.h"

namespace brantor {

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Making the application object gave the C library the desktop's locale; the libraries that
  // write and read numbers in files with it must meet the neutral one.
  std::setlocale(LC_NUMERIC, "C");
}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  if (messageBoxes_ == nullptr) return QApplication::notify(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentError(*messageBoxes_);
  }
  return false;
}

}  // namespace brantor
