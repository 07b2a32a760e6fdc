#include "app/guarded_application.h"

#include "ui/guards/slot_guard.h"

namespace brantor {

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
