#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/prompts/message_boxes.h"

namespace brantor::testing {

// Plays the user at the message boxes: each question takes the next scripted answer and is
// recorded; a question beyond the script is answered Cancel (or No) and counted.
class ScriptedMessageBoxes : public VMessageBoxes {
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
  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Information(const std::string& text) override { informations.push_back(text); }

  std::deque<TSaveAnswer> saveAnswers;
  std::deque<bool> confirmAnswers;
  std::vector<std::string> questions;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::string> informations;
  int unscripted = 0;
};

}  // namespace brantor::testing
