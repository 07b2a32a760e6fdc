#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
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

// The ways the focus comes to rest on Cancel without the dialog being left, each with its name.
inline std::vector<std::pair<const char*, std::function<void(QDialog&)>>> PassingCancelWays() {
  return {
      {"focus on Cancel",
       [](QDialog& dialog) {
         dialog.findChild<QAbstractButton*>("Cancel")->setFocus(Qt::TabFocusReason);
       }},
      {"a press on Cancel dragged off",
       [](QDialog& dialog) {
         auto* cancel = dialog.findChild<QAbstractButton*>("Cancel");
         const QPointF on = cancel->rect().center();
         const QPointF off = on + QPointF(0, 3 * cancel->height());
         cancel->setFocus(Qt::MouseFocusReason);
         for (const auto& [type, at] :
              {std::pair{QEvent::MouseButtonPress, on}, std::pair{QEvent::MouseMove, off},
               std::pair{QEvent::MouseButtonRelease, off}}) {
           QMouseEvent event(type, at, cancel->mapToGlobal(at), Qt::LeftButton,
                             type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                             Qt::NoModifier);
           QApplication::sendEvent(cancel, &event);
         }
       }},
  };
}

// The focus gone to another window and back, as when the user looks at another program.
inline void VisitAnotherWindow(QDialog&) {
  QWidget* field = QApplication::focusWidget();
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(field, &away);
  QApplication::processEvents();
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(field, &back);
}

}  // namespace brantor::testing
