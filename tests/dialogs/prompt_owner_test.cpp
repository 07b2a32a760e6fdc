// A message box or file dialog raised while a dialog is open stands above that dialog, not above
// the main window, which the window manager would then bring up over the dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <functional>
#include <string>
#include <utility>

#include "dialogs/modal_script.h"
#include "ui/prompts/qt_prompts.h"

namespace brantor {
namespace {

using testing::ModalScript;

// Raises each kind of prompt twice, with a modal dialog open and with none, and compares the
// prompt's parent widget with the window expected beneath it. The table pairs a label with a call
// that shows one prompt; a ModalScript step, queued before that call, notes the parent and
// dismisses the prompt.
TEST(PromptOwner, EveryPromptStandsAboveTheDialogOpenAndElseAboveTheMainWindow) {
  QMainWindow main;
  main.show();
  TQtPrompts prompts(&main);
  const std::pair<const char*, std::function<void()>> shows[] = {
      {"save changes", [&] { prompts.AskSaveChanges("Save?"); }},
      {"confirm", [&] { prompts.Confirm("Replace?"); }},
      {"choice",
       [&] {
         prompts.Choose("Which?", {"One", "Cancel"});
       }},
      {"error", [&] { prompts.Error("Unable to open file"); }},
      {"warning", [&] { prompts.Warning("'7,5' is not a number."); }},
      {"information", [&] { prompts.Information("Done."); }},
      {"open file",
       [&] {
         prompts.OpenFileName("Open", "", {{"Models (*.brm)", "*.brm"}});
       }},
      {"save file", [&] { prompts.SaveFileName("Save As", "", "", {}, "brm"); }},
      {"folder", [&] { prompts.ChooseFolder("Folder", ""); }},
  };
  for (const bool dialogOpen : {true, false}) {
    QDialog dialog(&main);
    dialog.setProperty("scripted", true);
    if (dialogOpen) {
      dialog.setModal(true);
      // Unlike exec(), show() returns at once, so the prompts can be raised while the dialog stays
      // open.
      dialog.show();
      QApplication::processEvents();
    }
    // The cast gives both branches the type QWidget*, as QDialog* and QMainWindow* do not convert
    // to one another.
    QWidget* const expected = dialogOpen ? static_cast<QWidget*>(&dialog) : &main;
    for (const auto& [name, show] : shows) {
      SCOPED_TRACE(std::string(name) + (dialogOpen ? " over a dialog" : " over the main window"));
      QWidget* owner = nullptr;
      ModalScript script({[&owner](QDialog& prompt) {
        owner = prompt.parentWidget();
        // Dismissing the prompt lets the blocking call to show() below return.
        prompt.reject();
      }});
      show();
      EXPECT_EQ(script.unscripted, 0);
      EXPECT_EQ(owner, expected);
    }
  }
}

}  // namespace
}  // namespace brantor
