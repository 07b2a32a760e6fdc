/*
 * Builds a page for the file list and one for the refresh options, and edits both without touching
 * the caller's source until Validate. File entries live in the working copy, which the grid
 * reaches through files_; the options live only in the tick boxes and combos. Load fills both from
 * the source, and Validate writes both back. Methods that act on the file list first post any open
 * cell edit, so that they work on what the user has typed.
 */
#include "dialogs/data_source/data_source_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/data_source/data_file_choice.h"
#include "ui/forms/push_button.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// Indexed by list row: the order must match the captions added in NewSetupPage, since Load and
// Validate pair them by position.
constexpr TDataSourceUnitField kUnitFields[] = {TDataSourceUnitField::CurrentRent,
                                                TDataSourceUnitField::ERV,
                                                TDataSourceUnitField::NextReviewDate};

// The item index is cast to and from TDataSourceKey, so the items must stay in the order of its
// enumerators.
QComboBox* NewKeyCombo(const char* objectName) {
  auto* combo = new QComboBox;
  combo->setObjectName(objectName);
  combo->addItems({"Ref", "Name"});
  return combo;
}

}  // namespace

// The working copy is created on the source's own model, to which new entries get bound. Load
// comes after both pages because it walks the tick rows that NewSetupPage adds.
TDataSourceDlgForm::TDataSourceDlgForm(VDataSource& source, std::string modelFolder,
                                       QWidget* parent)
    : TBrantorDialog(parent),
      source_(source),
      modelFolder_(std::move(modelFolder)),
      working_(*source.Model),
      grid_(new TGridView),
      unitAttributes_(new QListWidget),
      cbPropertyRef_(NewKeyCombo("cbPropertyRef")),
      cbUnitRef_(NewKeyCombo("cbUnitRef")) {
  setObjectName("DataSourceDlgForm");
  setWindowTitle("Data Source");
  auto* pages = new QTabWidget(Body());
  pages->setObjectName("PageControl");
  pages->addTab(NewFilesPage(), "Files");
  pages->addTab(NewSetupPage(), "Setup");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages);
  Load();
  resize(634, 428);
}

QWidget* TDataSourceDlgForm::NewFilesPage() {
  auto* page = new QWidget;
  page->setObjectName("tsFiles");
  auto* add = NewSideButton("Add", "btnAdd");
  auto* remove = NewSideButton("Delete", "btnDelete");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(add);
  buttons->addWidget(remove);
  buttons->addStretch(1);
  auto* note = new QLabel(
      "Any number of PISCES files can be added.  The password column is only necessary for "
      "compressed PISCES files.");
  note->setObjectName("lblFilesNote");
  note->setWordWrap(true);

  grid_->setObjectName("tvDataFiles");
  grid_->SetSource(&files_);
  // Rows come and go through the buttons alone.
  grid_->SetQuickEdit(true, false, {});
  grid_->setShowGrid(false);
  // DressEditor takes a grid row for the record number, which holds only while the rows stay in
  // record order.
  grid_->SetSortable(false);
  grid_->horizontalHeader()->setSectionsMovable(false);
  grid_->horizontalHeader()->setSectionResizeMode(TdsDataFile::kPassword, QHeaderView::Fixed);
  grid_->horizontalHeader()->setSectionResizeMode(TdsDataFile::kStatus, QHeaderView::Fixed);
  grid_->setColumnWidth(TdsDataFile::kPassword, 87);
  grid_->setColumnWidth(TdsDataFile::kStatus, 80);
  grid_->SetFillsView(true);
  // Called for each cell editor the grid creates, since the browse button and the password echo
  // belong to the editor, not to the cell.
  grid_->Delegate().OnEditorCreated = [this](QWidget& editor, const QModelIndex& index) {
    DressEditor(editor, index);
  };

  auto* layout = new QVBoxLayout(page);
  layout->addLayout(buttons);
  layout->addWidget(note);
  layout->addWidget(grid_, 1);
  ConnectGuarded(add, &QPushButton::clicked, this, [this] { AddFile(); });
  ConnectGuarded(remove, &QPushButton::clicked, this, [this] { DeleteFile(); });
  return page;
}

QWidget* TDataSourceDlgForm::NewSetupPage() {
  auto* page = new QWidget;
  page->setObjectName("tsSetup");
  auto* fields = new QGroupBox("Unit Fields");
  unitAttributes_->setObjectName("UnitAttributes");
  for (const char* caption : {"Current Rent", "ERV", "Next Review Date"}) {
    auto* item = new QListWidgetItem(caption, unitAttributes_);
    // Neither selectable nor editable: a row can only be ticked.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  }
  // Room for four rows of the first row's height, so 17 pixels would give 68. The rows must be
  // added before this, as an empty list has no row height to offer.
  unitAttributes_->setMaximumHeight(unitAttributes_->sizeHintForRow(0) * 4);
  auto* all = NewSideButton("All", "btnAll");
  auto* none = NewSideButton("None", "btnNone");
  auto* fieldButtons = new QVBoxLayout;
  fieldButtons->addWidget(all);
  fieldButtons->addWidget(none);
  fieldButtons->addStretch(1);
  auto* fieldsLayout = new QHBoxLayout(fields);
  fieldsLayout->addWidget(unitAttributes_, 1);
  fieldsLayout->addLayout(fieldButtons);

  auto* references = new QGroupBox("References");
  auto* referencesLayout = new QGridLayout(references);
  auto* propertyLabel = new QLabel("Property:");
  propertyLabel->setBuddy(cbPropertyRef_);
  auto* unitLabel = new QLabel("Unit:");
  unitLabel->setBuddy(cbUnitRef_);
  referencesLayout->addWidget(propertyLabel, 0, 0);
  referencesLayout->addWidget(cbPropertyRef_, 0, 1);
  referencesLayout->addWidget(unitLabel, 1, 0);
  referencesLayout->addWidget(cbUnitRef_, 1, 1);
  referencesLayout->setColumnStretch(2, 1);
  auto* note = new QLabel("Note: Property and unit references must be present and unique.");
  note->setObjectName("lblReferencesNote");
  referencesLayout->addWidget(note, 2, 0, 1, 3);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(fields);
  layout->addWidget(references);
  layout->addStretch(1);
  ConnectGuarded(all, &QPushButton::clicked, this, [this] { TickUnitFields(true); });
  ConnectGuarded(none, &QPushButton::clicked, this, [this] { TickUnitFields(false); });
  return page;
}

bool TDataSourceDlgForm::Execute(VDataSource& source, const std::string& modelFolder,
                                 QWidget* parent) {
  TDataSourceDlgForm dialog(source, modelFolder, parent);
  return dialog.exec() == QDialog::Accepted;
}

// Ticks and combos come straight from the source's options, the files by way of the working copy.
// The grid's source is set last, so that it reads the copy already filled.
void TDataSourceDlgForm::Load() {
  const VDataSourceOptions& options = source_.Options;
  for (int row = 0; row < unitAttributes_->count(); ++row) {
    const bool ticked = options.UnitFields.Contains(kUnitFields[row]);
    unitAttributes_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  }
  cbPropertyRef_->setCurrentIndex(static_cast<int>(options.PropertyRef));
  cbUnitRef_->setCurrentIndex(static_cast<int>(options.UnitRef));
  working_.Assign(source_);
  files_.SetSource(&working_);
}

void TDataSourceDlgForm::DressEditor(QWidget& editor, const QModelIndex& index) {
  auto* edit = qobject_cast<QLineEdit*>(&editor);
  // Only line edits are dressed; another kind of editor is left as it is.
  if (edit == nullptr) return;
  if (index.column() == TdsDataFile::kPassword) edit->setEchoMode(QLineEdit::Password);
  if (index.column() != TdsDataFile::kFileName) return;
  QAction* browse =
      edit->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
  browse->setObjectName("actBrowseFile");
  browse->setToolTip("Choose the file");
  // The number is captured instead of the index, because a model index is not meant to be kept
  // beyond the call.
  const int record = index.row();
  ConnectGuarded(browse, &QAction::triggered, this, [this, record] { BrowseFile(record); });
}

// Opens in the folder of the current name or, without one, in the model's folder. Callers take an
// empty result as a cancel and change nothing.
std::string TDataSourceDlgForm::ChooseFile(const std::string& currentName) const {
  const std::optional<std::string> chosen = GetBrantorSystem().FileDialogs().OpenFileName(
      "Select File", DataFileStartFolder(currentName, modelFolder_),
      {{"PISCES Files (*.pie; *.cpi)", "*.pie;*.cpi"}});
  return chosen ? DataFileEntryName(*chosen, modelFolder_) : std::string();
}

void TDataSourceDlgForm::AddFile() {
  grid_->PostEdit();
  // The file is chosen before the record is appended, so a cancel leaves no blank row behind.
  const std::string name = ChooseFile("");
  if (name.empty()) return;
  const int record = files_.Append();
  files_.SetValue(record, TdsDataFile::kFileName, QString::fromStdString(name));
  grid_->FocusRecord(record);
}

void TDataSourceDlgForm::BrowseFile(int record) {
  // Posting stores the typed name in the working copy, so the chooser below starts from that
  // name's folder and not from the one before the edit.
  grid_->PostEdit();
  // The record number dates from the editor's creation, so it is checked against the present
  // count.
  if (record >= files_.RecordCount()) return;
  const std::string name = ChooseFile(working_.GetItem(record).FileName);
  if (name.empty()) return;
  files_.SetValue(record, TdsDataFile::kFileName, QString::fromStdString(name));
}

void TDataSourceDlgForm::DeleteFile() {
  grid_->PostEdit();
  const int record = grid_->FocusedRecord();
  // With no record focused the test stops here and the user is not asked.
  if (record < 0 || !GetBrantorSystem().MessageBoxes().Confirm("Delete row?")) return;
  files_.Delete(record);
}

// Changes the ticks only; the source's options follow in Validate.
void TDataSourceDlgForm::TickUnitFields(bool ticked) {
  for (int row = 0; row < unitAttributes_->count(); ++row)
    unitAttributes_->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// Writes the dialog's state to the source and accepts whatever was entered. The options are set
// after Assign, so that nothing it copies can overwrite the choices made on the Setup page.
bool TDataSourceDlgForm::Validate() {
  grid_->PostEdit();
  source_.Assign(working_);
  VDataSourceOptions& options = source_.Options;
  // Cleared first, so that a field no longer ticked drops out: with ERV alone ticked, the set ends
  // up holding just ERV.
  options.UnitFields = {};
  for (int row = 0; row < unitAttributes_->count(); ++row) {
    if (unitAttributes_->item(row)->checkState() == Qt::Checked)
      options.UnitFields.Include(kUnitFields[row]);
  }
  options.PropertyRef = static_cast<TDataSourceKey>(cbPropertyRef_->currentIndex());
  options.UnitRef = static_cast<TDataSourceKey>(cbUnitRef_->currentIndex());
  return true;
}

}  // namespace brantor
