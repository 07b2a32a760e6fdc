// Every message box the program shows is wide enough for its title beside the title bar's buttons,
// however short its message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/message_box_notifier.h"
#include "dialogs/modal_script.h"
#include "ui/prompts/qt_prompts.h"
#include "ui/prompts/titled_message_box.h"

namespace brantor {
namespace {

using testing::ModalScript;

TEST(MessageBoxTitles, EveryMessageBoxShowsItsTitleWhole) {
  QApplication::setApplicationDisplayName("ORVANE BRANTOR");
  TQtPrompts prompts(nullptr);
  VMessageBoxNotifier notifier;
  // A warning short enough that the title, not the text, sets the width.
  const std::string text = "No name specified.";
  const std::pair<const char*, std::function<void()>> boxes[] = {
      {"save changes", [&] { prompts.AskSaveChanges(text); }},
      {"confirm", [&] { prompts.Confirm(text); }},
      {"choice",
       [&] {
         prompts.Choose(text, {"Save", "Cancel"});
       }},
      {"error", [&] { prompts.Error(text); }},
      {"warning", [&] { prompts.Warning(text); }},
      {"information", [&] { prompts.Information(text); }},
      {"notified error", [&] { notifier.Error(text); }},
      {"notified information", [&] { notifier.Information(text); }},
  };
  for (const auto& [name, show] : boxes) {
    QString title;
    int width = 0;
    int needed = 0;
    ModalScript script({[&](QDialog& dialog) {
      QApplication::processEvents();
      title = dialog.windowTitle();
      width = dialog.width();
      needed = TitleBarWidth(dialog, title);
      dialog.reject();
    }});
    show();
    EXPECT_FALSE(title.isEmpty()) << name;
    EXPECT_GE(width, needed) << name << ": " << title.toStdString();
  }
}

// A choice box offers its choices in buttons: Enter takes the first, Escape the last, and a click
// the one clicked.
TEST(MessageBoxTitles, AChoiceBoxGivesTheChoiceTaken) {
  TQtPrompts prompts(nullptr);
  const std::vector<std::string> choices = {"Save Protected (*.brm)", "Save Without Password",
                                            "Cancel"};
  const std::pair<const char*, int> cases[] = {
      {"Enter", 0}, {"Escape", 2}, {"Save Without Password", 1}};
  for (const auto& [answer, chosen] : cases) {
    SCOPED_TRACE(answer);
    QStringList buttons;
    ModalScript script({[&](QDialog& dialog) {
      auto& box = static_cast<QMessageBox&>(dialog);
      for (QAbstractButton* button : box.buttons()) buttons << button->text();
      const QString key = answer;
      if (key == "Enter" || key == "Escape") {
        QKeyEvent press(QEvent::KeyPress, key == "Enter" ? Qt::Key_Return : Qt::Key_Escape,
                        Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        return;
      }
      for (QAbstractButton* button : box.buttons())
        if (button->text() == key) button->click();
    }});
    EXPECT_EQ(prompts.Choose("Save it?", choices), chosen);
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "Save Protected (*.brm)", "Save Without Password"}));
    EXPECT_EQ(script.unscripted, 0);
  }
}

}  // namespace
}  // namespace brantor
