#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/shell_prompts.h"
#include "files/container/prompts.h"

namespace brantor::testing {

// Plays the user at the shell's message boxes and file dialogs: each question takes the next
// scripted answer and is recorded; a question beyond the script is answered Cancel and counted.
class ScriptedShell : public VMessageBoxes, public VFileDialogs {
 public:
  TSaveAnswer AskSaveChanges(const std::string& text) override {
    questions.push_back(text);
    if (saveAnswers.empty()) return ++unscripted, TSaveAnswer::Cancel;
    const TSaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  bool Confirm(const std::string& text) override {
    questions.push_back(text);
    if (confirmAnswers.empty()) return ++unscripted, false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }
  void Error(const std::string& text) override { errors.push_back(text); }
  void Information(const std::string& text) override { informations.push_back(text); }

  std::optional<std::string> OpenFileName(const std::string& title, const std::string&,
                                          const std::vector<TFileFilter>&) override {
    return Next(title);
  }
  std::optional<std::string> SaveFileName(const std::string& title, const std::string&,
                                          const std::string&, const std::vector<TFileFilter>&,
                                          const std::string&) override {
    return Next(title);
  }

  std::deque<TSaveAnswer> saveAnswers;
  std::deque<bool> confirmAnswers;
  // Names chosen in the file dialogs; nothing for a cancelled dialog.
  std::deque<std::optional<std::string>> fileNames;
  std::vector<std::string> questions;
  std::vector<std::string> dialogs;  // titles of the file dialogs shown
  std::vector<std::string> errors;
  std::vector<std::string> informations;
  int unscripted = 0;

 private:
  std::optional<std::string> Next(const std::string& title) {
    dialogs.push_back(title);
    if (fileNames.empty()) return ++unscripted, std::nullopt;
    std::optional<std::string> name = fileNames.front();
    fileNames.pop_front();
    return name;
  }
};

class NoPassword : public VPasswordPrompt, public VNewerVersionPrompt {
 public:
  bool PasswordRequired(std::string&) override { return false; }
  void NewerVersion(int) override {}
};

}  // namespace brantor::testing
