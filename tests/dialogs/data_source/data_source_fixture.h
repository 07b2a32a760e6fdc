/*
 * Lets the data-source dialogs run without a user by giving the system scripted message boxes and
 * file dialogs. A test fills the answers, runs the dialog, and then reads what was asked.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/system/brantor_system.h"

namespace brantor::testing {

// The file dialogs answering from a script and noting where each one started.
class RecordingFileDialogs : public VFileDialogs {
 public:
  struct TAsked {
    std::string Title;
    std::string Folder;
    std::string Filter;
  };

  std::optional<std::string> OpenFileName(const std::string& title, const std::string& folder,
                                          const std::vector<TFileFilter>& filters) override {
    asked.push_back({title, folder, filters.empty() ? "" : filters.front().Description});
    return Next();
  }
  std::optional<std::string> SaveFileName(const std::string& title, const std::string& folder,
                                          const std::string&,
                                          const std::vector<TFileFilter>& filters,
                                          const std::string& suffix) override {
    asked.push_back({title, folder, filters.empty() ? "" : filters.front().Description});
    // Noted for save dialogs only, so an index here matches one in asked only while no open dialog
    // has been asked.
    suffixes.push_back(suffix);
    return Next();
  }

  std::vector<std::optional<std::string>> answers;
  std::vector<TAsked> asked;
  std::vector<std::string> suffixes;

 private:
  std::optional<std::string> Next() {
    // Open and save dialogs share one list of answers. When it runs out, each further question
    // counts as cancelled.
    if (next_ >= answers.size()) return std::nullopt;
    return answers[next_++];
  }
  std::size_t next_ = 0;
};

// The system the data-source dialogs reach their prompts through.
struct DataSourceSystem {
  // Declared before system, whose controller and services refer to these members, so they outlive
  // it.
  VModel model;
  ScriptedMessageBoxes boxes;
  RecordingFileDialogs files;
  TBrantorSystem system{std::make_unique<RecordingController>(model),
                        TSystemServices{.MessageBoxes = &boxes, .FileDialogs = &files}};
};

}  // namespace brantor::testing
