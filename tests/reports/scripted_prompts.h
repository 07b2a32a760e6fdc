/*
 * Stands in for the user in report tests, so that code which asks or warns runs without a window.
 * Questions get a fixed answer, while messages and save requests are noted in the order they come
 * for the test to compare afterwards. One object is both the message boxes and the file dialogs,
 * so it can be passed for either or for both.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"

namespace brantor::testing {

// Message boxes that are noted and file dialogs that give the scripted answer.
class ScriptedPrompts : public VMessageBoxes, public VFileDialogs {
 public:
  TSaveAnswer AskSaveChanges(const std::string&) override { return TSaveAnswer::Cancel; }
  bool Confirm(const std::string&) override { return false; }
  int Choose(const std::string&, const std::vector<std::string>& choices) override {
    // The last choice is taken; an empty list gives -1.
    return static_cast<int>(choices.size()) - 1;
  }
  void Error(const std::string& text) override { messages.push_back("Error: " + text); }
  void Warning(const std::string& text) override { messages.push_back("Warning: " + text); }
  void Information(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> OpenFileName(const std::string&, const std::string&,
                                          const std::vector<TFileFilter>&) override {
    return std::nullopt;
  }
  std::optional<std::string> SaveFileName(const std::string&, const std::string&,
                                          const std::string&,
                                          const std::vector<TFileFilter>& filters,
                                          const std::string& defaultSuffix) override {
    // Only the first filter is noted, and at(0) throws when the list is empty, so a caller must
    // offer at least one.
    asked.push_back(filters.at(0).Description + " " + filters.at(0).Patterns + " " + defaultSuffix);
    return answer;
  }

  std::optional<std::string> answer;  // nothing: the user cancels
  std::vector<std::string> asked;
  std::vector<std::string> messages;
};

}  // namespace brantor::testing
