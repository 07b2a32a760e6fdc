#include "ui/forms/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <vector>

namespace brantor {

namespace {

// The button box of the dialog that holds widget, if any.
QDialogButtonBox* BoxOf(const QWidget& widget, const QDialog& dialog) {
  auto* box = qobject_cast<QDialogButtonBox*>(widget.parentWidget());
  return box != nullptr && box->window() == &dialog ? box : nullptr;
}

// Widgets join a window's focus chain as they are made or placed, so a button box made before
// the form, or fields added below it later, would put the buttons in the middle of the page's
// Tab order. The box's buttons move, in their own order, behind the last widget that takes the
// focus; the box itself, left where it was made, hands Tab on to no button of its own.
void ButtonsLast(QDialog& dialog) {
  std::vector<QWidget*> buttons;
  QWidget* last = nullptr;
  for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
       widget = widget->nextInFocusChain()) {
    auto* box = qobject_cast<QDialogButtonBox*>(widget);
    if (box != nullptr && box->window() == &dialog) box->setFocusProxy(nullptr);
    auto* button = qobject_cast<QPushButton*>(widget);
    if (button != nullptr && BoxOf(*button, dialog) != nullptr)
      buttons.push_back(button);
    else if (widget->focusPolicy() != Qt::NoFocus && widget->focusProxy() == nullptr)
      last = widget;
  }
  for (QWidget* button : buttons) {
    if (last != nullptr) QWidget::setTabOrder(last, button);
    last = button;
  }
}

}  // namespace

void SettleDialogButtons(QDialog& dialog) {
  ButtonsLast(dialog);
}

}  // namespace brantor
