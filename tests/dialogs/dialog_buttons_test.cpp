// Every dialog with OK meets the keyboard the same way at its buttons: the focus passing over a
// button does not make it the default, so Enter confirms the dialog wherever the focus stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/every_dialog.h"

namespace brantor {
namespace {

// The names of the dialog's default buttons.
std::vector<std::string> Defaults(const QDialog& dialog) {
  std::vector<std::string> names;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
    if (button->isDefault()) names.push_back(button->objectName().toStdString());
  }
  return names;
}

// The widgets Tab stops at, in its order from the start of the dialog.
std::vector<QWidget*> TabStops(QDialog& dialog) {
  std::vector<QWidget*> stops;
  for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
       widget = widget->nextInFocusChain()) {
    if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->focusProxy() == nullptr &&
        widget->isEnabled() && widget->isVisibleTo(&dialog))
      stops.push_back(widget);
  }
  return stops;
}

class DialogButtons : public testing::EveryDialog {};

TEST_F(DialogButtons, OnlyOkIsEverTheDefault) {
  for (const testing::DialogCase& c : Cases()) {
    SCOPED_TRACE(c.dialog);
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    QApplication::processEvents();
    auto* ok = dialog->findChild<QPushButton*>("OK");
    if (ok == nullptr) ok = dialog->findChild<QPushButton*>("btnOK");
    // The category lists make their own Add the default, for a name typed to be added by Enter.
    if (ok == nullptr || c.dialog == std::string("Categories")) {
      dialog->reject();
      continue;
    }
    const std::string expected = ok->objectName().toStdString();
    EXPECT_EQ(Defaults(*dialog), std::vector<std::string>{expected}) << "on opening";

    const std::vector<QWidget*> stops = TabStops(*dialog);
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(dialog.get()) || !button->isEnabled()) continue;
      button->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      EXPECT_EQ(Defaults(*dialog), std::vector<std::string>{expected})
          << "focus on " << button->objectName().toStdString();
    }
    ASSERT_FALSE(stops.empty());
    stops.front()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Defaults(*dialog), std::vector<std::string>{expected}) << "back in the first field";
    dialog->reject();
  }
}

}  // namespace
}  // namespace brantor
