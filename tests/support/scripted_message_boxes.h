#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "ui/prompts/message_boxes.h"

namespace brantor::testing {

// Plays the user at the message boxes: each question takes the next scripted answer and is
// recorded; a question beyond the script is answered Cancel (or No, or the last choice) and
// counted.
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
  int Choose(const std::string& text, const std::vector<std::string>& choices) override {
    questions.push_back(text);
    if (choiceAnswers.empty()) return ++unscripted, static_cast<int>(choices.size()) - 1;
    const auto chosen = std::find(choices.begin(), choices.end(), choiceAnswers.front());
    choiceAnswers.pop_front();
    if (chosen == choices.end()) return ++unscripted, static_cast<int>(choices.size()) - 1;
    return static_cast<int>(chosen - choices.begin());
  }
  void Error(const std::string& text) override { errors.push_back(text); }
  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Information(const std::string& text) override { informations.push_back(text); }

  std::deque<TSaveAnswer> saveAnswers;
  std::deque<bool> confirmAnswers;
  // The captions of the buttons taken; one no button has is counted as unscripted.
  std::deque<std::string> choiceAnswers;
  std::vector<std::string> questions;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<std::string> informations;
  int unscripted = 0;
};

}  // namespace brantor::testing
