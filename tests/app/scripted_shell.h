#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/model_dialogs.h"
#include "core/model/container/data.h"
#include "files/container/prompts.h"
#include "support/scripted_message_boxes.h"
#include "ui/prompts/file_dialogs.h"

namespace brantor::testing {

// Plays the user at the shell's message boxes and dialogs, as ScriptedMessageBoxes does.
class ScriptedShell : public ScriptedMessageBoxes, public VFileDialogs, public VModelDialogs {
 public:
  std::optional<std::string> OpenFileName(const std::string& title, const std::string&,
                                          const std::vector<TFileFilter>&) override {
    return Next(title);
  }
  std::optional<std::string> SaveFileName(const std::string& title, const std::string&,
                                          const std::string&, const std::vector<TFileFilter>&,
                                          const std::string&) override {
    return Next(title);
  }

  std::optional<TPISCESFileChoice> ImportPISCES(const std::string&) override {
    return NextChoice("PISCES Import");
  }
  std::optional<TPISCESFileChoice> ExportPISCES(const std::string&,
                                                const std::string& fileName) override {
    exportNames.push_back(fileName);
    return NextChoice("PISCES Export");
  }
  void ShowPISCESMessages(const std::string& caption, const std::string& message,
                          const std::vector<std::string>& lines) override {
    dialogs.push_back(caption);
    pisces.push_back(message);
    pisces.insert(pisces.end(), lines.begin(), lines.end());
  }
  bool SetPassword(std::string& password) override {
    dialogs.push_back("Set Password");
    if (passwords.empty()) return ++unscripted, false;
    password = passwords.front();
    passwords.pop_front();
    return true;
  }

  bool CreateTestData(VData& data) override { return TestData("Create Test Data", data); }
  bool UpdateTestData(VModel&) override {
    dialogs.push_back("Update Test Data");
    return testDataAnswers.empty() ? (++unscripted, false) : Pop(testDataAnswers);
  }

  // OK or Cancel in the test-data dialogs; OK on Create Test Data leaves one property,
  // "Generated".
  std::deque<bool> testDataAnswers;
  // Files and passwords chosen in the PISCES dialogs; nothing for a cancelled dialog.
  std::deque<std::optional<TPISCESFileChoice>> piscesChoices;
  std::deque<std::string> passwords;     // typed into Set Password
  std::vector<std::string> exportNames;  // the PISCES export dialog opened with
  std::vector<std::string> pisces;       // headline and lines of each PISCES message list
  // Names chosen in the file dialogs; nothing for a cancelled dialog.
  std::deque<std::optional<std::string>> fileNames;
  std::vector<std::string> dialogs;  // titles of the file dialogs shown

 private:
  static bool Pop(std::deque<bool>& answers) {
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  bool TestData(const std::string& title, VData& data) {
    dialogs.push_back(title);
    if (testDataAnswers.empty()) return ++unscripted, false;
    if (!Pop(testDataAnswers)) return false;
    data.Clear();
    VProperty* property = data.Model.Portfolio.Properties.NewProperty().release();
    data.Model.Portfolio.Properties.Add(property);
    property->Name = "Generated";
    return true;
  }
  std::optional<TPISCESFileChoice> NextChoice(const std::string& title) {
    dialogs.push_back(title);
    if (piscesChoices.empty()) return ++unscripted, std::nullopt;
    std::optional<TPISCESFileChoice> choice = piscesChoices.front();
    piscesChoices.pop_front();
    return choice;
  }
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
