#pragma once

#include <QFileDialog>
#include <QString>

#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/folder_dialog.h"
#include "ui/prompts/message_boxes.h"

class QWidget;

namespace brantor {

// The message boxes, file and folder dialogs shown with Qt over the dialog open, else over parent
// (not owned).
class TQtPrompts : public VMessageBoxes, public VFileDialogs, public VFolderDialog {
 public:
  explicit TQtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  TSaveAnswer AskSaveChanges(const std::string& text) override;
  bool Confirm(const std::string& text) override;
  int Choose(const std::string& text, const std::vector<std::string>& choices) override;
  void Error(const std::string& text) override;
  void Warning(const std::string& text) override;
  void Information(const std::string& text) override;
  std::optional<std::string> OpenFileName(const std::string& title, const std::string& folder,
                                          const std::vector<TFileFilter>& filters) override;
  std::optional<std::string> SaveFileName(const std::string& title, const std::string& folder,
                                          const std::string& fileName,
                                          const std::vector<TFileFilter>& filters,
                                          const std::string& defaultSuffix) override;
  std::optional<std::string> ChooseFolder(const std::string& title,
                                          const std::string& folder) override;

 private:
  QWidget* Owner() const;

  QWidget* parent_;
};

// A filter in Qt's words; each pattern also in upper case, since Linux names are case-sensitive.
QString QtFilterText(const std::vector<TFileFilter>& filters);
// The file dialogs list each filter by its description alone: the patterns Qt adds to it would
// repeat those the description names, in two cases.
inline constexpr QFileDialog::Options kFilterDescriptionsOnly = QFileDialog::HideNameFilterDetails;

}  // namespace brantor
