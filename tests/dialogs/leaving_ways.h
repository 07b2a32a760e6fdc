#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <functional>
#include <utility>
#include <vector>

namespace brantor::testing {

// The ways a user leaves a dialog without confirming it, each with its name; "Cancel" needs a
// button of that name.
inline std::vector<std::pair<const char*, std::function<void(QDialog&)>>> LeavingWays() {
  return {
      {"Cancel",
       [](QDialog& dialog) {
         // A click gives its button the focus before the button acts.
         auto* cancel = dialog.findChild<QAbstractButton*>("Cancel");
         cancel->setFocus(Qt::MouseFocusReason);
         cancel->click();
       }},
      {"Escape",
       [](QDialog& dialog) {
         QWidget* focus = dialog.focusWidget();
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(focus != nullptr ? focus : &dialog, &press);
       }},
      {"its close button", [](QDialog& dialog) { dialog.close(); }},
  };
}

}  // namespace brantor::testing
