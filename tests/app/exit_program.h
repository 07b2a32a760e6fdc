#pragma once

#include <QAction>
#include <QCoreApplication>
#include <deque>
#include <utility>

#include "app/main_form.h"
#include "app/scripted_shell.h"

namespace brantor::testing {

// File > Exit in the main window, a save question answered from answers; the window closes once
// the command is over.
inline void ExitProgram(TMainForm& form, ScriptedShell& shell,
                        std::deque<TSaveAnswer> answers = {}) {
  shell.saveAnswers = std::move(answers);
  form.findChild<QAction*>("FileExit")->trigger();
  QCoreApplication::processEvents();
}

}  // namespace brantor::testing
