// Every message box the program shows is wide enough for its title beside the title bar's buttons,
// however short its message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <functional>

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

}  // namespace
}  // namespace brantor
