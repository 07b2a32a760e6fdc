/*
 * Builds the greeting page and turns clicks on it into calls to the callbacks its owner has set.
 * SetRecentFiles stores the file names and fills the tree in the same order, so a row number is
 * also an index into the stored list. A click on a row goes through OpenClicked to OnOpenFile; a
 * click on a link goes through FollowLink to OnNewModel or OnOpenModel. Callbacks may be left
 * unset, and the click then does nothing.
 */
#include "views/home_view.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

constexpr const char* kWelcome =
    "<p style=\"font-size:20pt\">Welcome</p><p><b>Recent Models</b></p>";

// The href values are not addresses but the words FollowLink compares with, so the two have to
// change together.
constexpr const char* kActions =
    "<p><b>Actions</b></p>"
    "<p>Click <a href=\"new\">here</a> to start a new model.</p>"
    "<p>Click <a href=\"open\">here</a> to open an existing model.</p>";

// Made without a parent; the layout it is added to gives it one. QLabel does not open links itself
// by default but emits linkActivated, which the constructor connects for the actions label.
QLabel* NewLinkLabel(const QString& text, const char* objectName) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::RichText);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  return label;
}

// The folder part of a full name with its trailing separator; empty for a bare name.
QString FolderOf(const std::string& fileName) {
  // Splits at the last separator of either kind: in "/data/a.txt" it is at 5, so the first 6
  // characters, "/data/", are returned, while "a.txt" has none and gives an empty string.
  const std::size_t slash = fileName.find_last_of("/\\");
  return slash == std::string::npos ? QString()
                                    : QString::fromStdString(fileName.substr(0, slash + 1));
}

}  // namespace

THomeViewForm::THomeViewForm(QWidget* owner) : TViewForm(owner), mruListView_(new QTreeWidget) {
  setObjectName("HomeViewForm");
  auto* panel = new QGroupBox("Home", this);
  panel->setObjectName("pnlMain");

  auto* welcome = NewLinkLabel(kWelcome, "pnlWelcome");
  mruListView_->setObjectName("MRUListView");
  mruListView_->setColumnCount(2);
  mruListView_->setHeaderLabels({"Name", "Folder"});
  mruListView_->setRootIsDecorated(false);
  mruListView_->setColumnWidth(0, 200);
  mruListView_->header()->setStretchLastSection(true);
  mruListView_->header()->setSectionsClickable(false);
  mruListView_->viewport()->setCursor(Qt::PointingHandCursor);
  auto* actions = NewLinkLabel(kActions, "pnlActions");
  auto* logo = new QLabel(
      "<span style=\"font-size:16pt; color:#376700\"><b>ORVANE</b> "
      "BRANTOR</span>");
  logo->setObjectName("Logo");

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(actions, 0, Qt::AlignTop);
  bottom->addStretch(1);
  bottom->addWidget(logo, 0, Qt::AlignBottom);
  // A layout made with a widget as its parent takes charge of that widget, and what is added to it
  // becomes the widget's child, so the unparented labels and the tree are owned from here on.
  auto* inner = new QVBoxLayout(panel);
  inner->addWidget(welcome);
  inner->addWidget(mruListView_, 1);
  inner->addLayout(bottom);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel);

  ConnectGuarded(mruListView_, &QTreeWidget::itemClicked, this,
                 [this](QTreeWidgetItem* item) { OpenClicked(item); });
  ConnectGuarded(actions, &QLabel::linkActivated, this,
                 [this](const QString& target) { FollowLink(target); });
}

// Replaces the whole list. Repainting is off while the rows are rebuilt, so the tree is not drawn
// half filled.
void THomeViewForm::SetRecentFiles(const std::vector<std::string>& files) {
  recentFiles_ = files;
  mruListView_->setUpdatesEnabled(false);
  mruListView_->clear();
  const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const std::string& file : recentFiles_) {
    // Creating the item with the tree as parent appends it, which keeps the rows in the order of
    // recentFiles_, as OpenClicked needs.
    auto* item = new QTreeWidgetItem(mruListView_);
    item->setText(0, QString::fromStdString(std::filesystem::path(file).filename().string()));
    item->setText(1, FolderOf(file));
    item->setIcon(0, icon);
  }
  mruListView_->setUpdatesEnabled(true);
}

// The names and the rows are cleared together, since a row is looked up by its position.
void THomeViewForm::ClearRecentFiles() {
  recentFiles_.clear();
  mruListView_->clear();
}

void THomeViewForm::SetGridFont(const QString& fontName, int fontSize) {
  mruListView_->setFont(QFont(fontName, fontSize));
}

void THomeViewForm::OpenClicked(QTreeWidgetItem* item) {
  const int row = mruListView_->indexOfTopLevelItem(item);
  // indexOfTopLevelItem gives -1 for an item the tree does not hold, and an empty std::function
  // throws when called, so both are ruled out first.
  if (row < 0 || row >= static_cast<int>(recentFiles_.size()) || !OnOpenFile) return;
  // A copy: opening hands the main window a new list, which replaces this one.
  const std::string fileName = recentFiles_[row];
  OnOpenFile(fileName);
}

// A target that is neither word is ignored, and so is a word whose callback is unset.
void THomeViewForm::FollowLink(const QString& target) {
  if (target.compare("open", Qt::CaseInsensitive) == 0 && OnOpenModel) OnOpenModel();
  if (target.compare("new", Qt::CaseInsensitive) == 0 && OnNewModel) OnNewModel();
}

}  // namespace brantor
