// Every dialog with OK meets the keyboard the same way at its buttons: Tab reaches them last, and
// Enter presses the button with the focus, or OK from a field.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/every_dialog.h"
#include "support/sheet_keys.h"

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

bool InButtonBox(const QWidget& widget) {
  return qobject_cast<QDialogButtonBox*>(widget.parentWidget()) != nullptr;
}

// Where Tab takes the focus, pressed from the first field of the dialog's focus chain until the
// focus is back there: "button" for a button of the dialog's button box, "field" elsewhere. A
// tab bar heads its pages, so Tab comes to it after the buttons, on its way back to the top;
// grids, whose Tab moves between cells, are passed as one field. A Tab that never comes back
// ends with "lost".
std::vector<std::string> TabRound(QDialog& dialog) {
  for (QAbstractItemView* grid : dialog.findChildren<QAbstractItemView*>())
    grid->setTabKeyNavigation(false);
  const std::vector<QWidget*> stops = TabStops(dialog);
  const auto first = std::find_if(stops.begin(), stops.end(), [](QWidget* stop) {
    return !InButtonBox(*stop) && qobject_cast<QTabBar*>(stop) == nullptr;
  });
  if (first == stops.end()) return {};
  (*first)->setFocus(Qt::TabFocusReason);
  std::vector<std::string> kinds;
  for (size_t tab = 0; tab <= stops.size(); ++tab) {
    testing::PressIn(dialog, Qt::Key_Tab);
    QWidget* focus = dialog.focusWidget();
    if (focus == *first) return kinds;
    if (focus != nullptr && qobject_cast<QTabBar*>(focus) == nullptr)
      kinds.push_back(InButtonBox(*focus) ? "button" : "field");
  }
  kinds.push_back("lost");
  return kinds;
}

class DialogButtons : public testing::EveryDialog {};

// The page is read top to bottom and confirmed last: from the first field, Tab passes no button
// of the box before the last field, and comes back to the first field after the buttons.
TEST_F(DialogButtons, TabComesToTheButtonsLast) {
  for (const testing::DialogCase& c : Cases()) {
    SCOPED_TRACE(c.dialog);
    std::unique_ptr<QDialog> dialog = c.make();
    dialog->show();
    QApplication::processEvents();
    const std::vector<std::string> kinds = TabRound(*dialog);
    const auto firstButton = std::find(kinds.begin(), kinds.end(), "button");
    EXPECT_EQ(std::count(firstButton, kinds.end(), "field"), 0)
        << "fields after the first button, of " << kinds.size() << " stops";
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "lost"), 0);
    dialog->reject();
  }
}

// OK is the default on opening, and again whenever the focus is back in a field after passing
// over the buttons, each of which is the default while it has the focus.
TEST_F(DialogButtons, OkIsTheDefaultFromTheFields) {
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
    QWidget* first = dialog->focusWidget();
    ASSERT_NE(first, nullptr);

    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(dialog.get()) || !button->isEnabled()) continue;
      button->setFocus(Qt::TabFocusReason);
      QApplication::processEvents();
      const std::string name = button->objectName().toStdString();
      if (button->autoDefault())
        EXPECT_EQ(Defaults(*dialog), std::vector<std::string>{name}) << "focus on " << name;
      else
        EXPECT_EQ(Defaults(*dialog), std::vector<std::string>{expected}) << "focus on " << name;
    }
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Defaults(*dialog), std::vector<std::string>{expected}) << "back in the first field";
    dialog->reject();
  }
}

}  // namespace
}  // namespace brantor
