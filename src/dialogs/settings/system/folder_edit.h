#pragma once

#include <QLineEdit>
#include <string>

namespace brantor {

// A read-only edit showing a folder shortened to fit, the middle of a long path replaced by an
// ellipsis; the whole folder is kept and shown as the tip.
class TFolderEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TFolderEdit(QWidget* parent = nullptr);

  const std::string& Folder() const { return folder_; }
  void SetFolder(std::string folder);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowShortened();

  std::string folder_;
};

}  // namespace brantor
