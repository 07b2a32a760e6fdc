/*
 * Lets the settings dialog tests run unattended and check what reached the disk. A test queues
 * answers in the scripted choosers and message boxes, which SettingsSystem passes to the system as
 * its services, then runs a dialog and reads back the questions that were put. Folder hashes taken
 * before and after a run show whether a file changed, and a folder can be made unwritable for one
 * scope to force a failed save.
 */
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/container/model.h"
#include "support/recording_controller.h"
#include "support/scripted_message_boxes.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/folder_dialog.h"
#include "ui/system/brantor_system.h"

namespace brantor::testing {

inline void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The SHA-256 of every file in folder, by name.
inline std::map<std::string, QByteArray> FolderHashes(const std::filesystem::path& folder) {
  std::map<std::string, QByteArray> hashes;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    QFile file(QString::fromStdString(entry.path().string()));
    // A file that cannot be opened gets no entry, so it shows up as a missing name when two maps
    // are compared.
    if (!file.open(QIODevice::ReadOnly)) continue;
    hashes[entry.path().filename().string()] =
        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
  }
  return hashes;
}

// While it lives no file can be written in folder: the folder is read-only and, since the
// superuser is never refused by permissions, every write beyond zero bytes fails too.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write just returns an error that the code under test can handle.
    signalHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit none = limit_;
    // Lowering the soft limit alone lets the destructor raise it again without special rights. The
    // limit covers the whole process, so keep the object's life short.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~UnwritableFolder() {
    ::setrlimit(RLIMIT_FSIZE, &limit_);
    ::signal(SIGXFSZ, signalHandler_);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }
  // A copy's destructor would make the folder writable again while the first object still counts
  // on the lock.
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

 private:
  std::filesystem::path folder_;
  rlimit limit_{};
  sighandler_t signalHandler_ = SIG_DFL;
};

// What the user does in a grid cell: opens its editor, types text and moves on.
inline void TypeInCell(TGridView& grid, int row, int column, const QString& text) {
  const QModelIndex cell = grid.model()->index(row, column);
  grid.setCurrentIndex(cell);
  grid.edit(cell);
  auto* editor = qobject_cast<QLineEdit*>(grid.Delegate().OpenEditor());
  ASSERT_NE(editor, nullptr) << "no editor at " << row << "," << column;
  editor->setText(text);
  // Leaving the cell ends the edit. Row 0 moves to row 1 and other rows move to row 0, so the
  // current cell does change; a grid edited in row 0 needs a second row.
  grid.setCurrentIndex(grid.model()->index(row == 0 ? 1 : 0, column));
}

// The folder browser and file dialogs answering from a script, nothing once it runs out.
class ScriptedChoosers : public VFolderDialog, public VFileDialogs {
 public:
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& folder) override {
    asked.push_back(title + " at " + folder);
    return Next();
  }
  std::optional<std::string> OpenFileName(const std::string& title, const std::string& folder,
                                          const std::vector<TFileFilter>& filters) override {
    asked.push_back(filters.empty() ? title : filters.front().Description);
    return Next();
  }
  // Takes from the same queue as the other choosers but adds nothing to asked.
  std::optional<std::string> SaveFileName(const std::string&, const std::string&,
                                          const std::string&, const std::vector<TFileFilter>&,
                                          const std::string&) override {
    return Next();
  }

  std::deque<std::string> answers;
  std::vector<std::string> asked;

 private:
  std::optional<std::string> Next() {
    if (answers.empty()) return std::nullopt;
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// The system the settings dialogs reach their prompts through.
struct SettingsSystem {
  VModel model;
  ScriptedMessageBoxes boxes;
  ScriptedChoosers choosers;
  // Declared last because it is built from the members above and must be destroyed before them.
  // One ScriptedChoosers serves as both file and folder dialog, so a single queue answers both in
  // call order.
  TBrantorSystem system{
      std::make_unique<RecordingController>(model),
      TSystemServices{.MessageBoxes = &boxes, .FileDialogs = &choosers, .FolderDialog = &choosers}};
};

}  // namespace brantor::testing
