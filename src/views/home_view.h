#pragma once

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "ui/system/view_form.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace brantor {

// The greeting page: the recent models, one click opening one, and the links that start a new
// model or open another. The view shows only the list the main window hands it; what a click
// does is the main window's.
class THomeViewForm : public TViewForm {
  Q_OBJECT

 public:
  explicit THomeViewForm(QWidget* owner = nullptr);

  // Keeps a copy of files (full names, most recent first) and lists each as its file name and
  // its folder with the trailing separator.
  void SetRecentFiles(const std::vector<std::string>& files);
  void ClearRecentFiles();
  const std::vector<std::string>& RecentFiles() const { return recentFiles_; }

  void RefreshView() override {}
  void SetGridFont(const QString& fontName, int fontSize) override;

  // A recent model was clicked: its full name.
  std::function<void(const std::string&)> OnOpenFile;
  // The "new" and "open" links.
  std::function<void()> OnNewModel;
  std::function<void()> OnOpenModel;

  QTreeWidget& RecentList() const { return *mruListView_; }
  // What a click on a link with this target does; targets compare ignoring case.
  void FollowLink(const QString& target);

 private:
  void OpenClicked(QTreeWidgetItem* item);

  std::vector<std::string> recentFiles_;
  QTreeWidget* mruListView_;
};

}  // namespace brantor
