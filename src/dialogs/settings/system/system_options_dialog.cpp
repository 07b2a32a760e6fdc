/*
 * Builds the tabbed options dialog over a working copy, kept_, of the settings it edits itself.
 * The page builders create the controls, the constructor then binds them to kept_ and loads them,
 * and Validate stores kept_ into the options. Folders take another path: the browse and default
 * commands write them into kept_ directly and ShowFolders displays them. The buttons on the first
 * two pages open further dialogs on the live options instead, so their changes do not pass through
 * kept_.
 */
#include "dialogs/settings/system/system_options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "core/options/options.h"
#include "core/settings/default_categories.h"
#include "dialogs/settings/categories/category_setup_dialog.h"
#include "dialogs/settings/currencies/currency_codes_dialog.h"
#include "dialogs/settings/defaults/defaults_dialog.h"
#include "dialogs/settings/exchange_rates/exchange_rates_dialog.h"
#include "dialogs/settings/rounding/rounding_dialog.h"
#include "dialogs/settings/system/colour_box.h"
#include "dialogs/settings/system/folder_edit.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/folder_dialog.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// The button is made without a parent, so the caller has to put it into a row that takes it over.
// owner is the receiver of the click, and the commands here capture it as this.
QPushButton* NewButton(const QString& caption, const char* name, QWidget* owner,
                       std::function<void()> command) {
  auto* button = new QPushButton(caption);
  button->setObjectName(name);
  MarkBesideField(*button);
  ConnectGuarded(button, &QPushButton::clicked, owner, std::move(command));
  return button;
}

// edit across the row with a browse button after it.
QWidget* NewBrowseRow(QLineEdit* edit, const char* buttonName, QWidget* owner,
                      std::function<void()> command) {
  auto* button = new QToolButton;
  button->setObjectName(buttonName);
  button->setText("...");
  ConnectGuarded(button, &QToolButton::clicked, owner, std::move(command));
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 gives the edit the spare width, while the browse button keeps its own size.
  layout->addWidget(edit, 1);
  layout->addWidget(button);
  return row;
}

TFolderEdit* NewFolderEdit(const char* name) {
  auto* edit = new TFolderEdit;
  edit->setObjectName(name);
  return edit;
}

}  // namespace

// The order matters: the control pointers are null until the page builders have run, so the
// bindings come after the pages, and loading comes after the bindings.
TSystemOptionsDlgForm::TSystemOptionsDlgForm(VOptions& options, QWidget* parent)
    : TBrantorDialog(parent), options_(options), kept_(TSystemOptions::Load(options)) {
  setWindowTitle("Options");
  auto* pages = new QTabWidget;
  pages->setObjectName("Pages");
  pages->addTab(NewSetupPage(), "Setup");
  pages->addTab(NewCategoriesPage(), "Categories");
  pages->addTab(NewFileLocationsPage(), "File Locations");
  pages->addTab(NewReportsPage(), "Reports");
  pages->addTab(NewCalculationsPage(), "Calculations");
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pages);

  // Each binding ties a control to its member of kept_. In a Custom pair the first function shows
  // the value and the second reads it back. The two folders have no binding, because their edits
  // show a shortened text that must not be read back as a path.
  Fields()
      .Text(logo_, kept_.LogoFileName)
      .Custom([this] { (kept_.AllUsers ? allUsers_ : localUser_)->setChecked(true); },
              [this] { kept_.AllUsers = allUsers_->isChecked(); })
      .Boolean(newEqYieldMethod_, kept_.ConvertInitialYield)
      .Custom([this] { startColour_->SetSettingColour(kept_.GradientStartColour); },
              [this] { kept_.GradientStartColour = startColour_->SettingColour(); })
      .Custom([this] { endColour_->SetSettingColour(kept_.GradientEndColour); },
              [this] { kept_.GradientEndColour = endColour_->SettingColour(); });
  Fields().Load();
  // Fields().Load() does not reach the folder edits, so they are filled separately.
  ShowFolders();
  resize(460, 300);
}

// Unlike the constructor, which takes the options it is given, this works on the shared instance.
bool TSystemOptionsDlgForm::Execute(QWidget* parent) {
  TSystemOptionsDlgForm dialog(VOptions::Instance(), parent);
  return dialog.exec() == QDialog::Accepted;
}

// The dialogs opened from here get the objects inside options_ themselves. Cancelling the options
// dialog afterwards therefore does not take back what was accepted in them.
QWidget* TSystemOptionsDlgForm::NewSetupPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Rounding");
  form.AddRow("Set rounding rules for Net Value and ERV",
              NewFieldRow({NewButton("Edit...", "btnRounding", this, [this] {
                TRoundingDlgForm::Execute(*options_.RoundingRules, this);
              })}));
  form.AddSection("Currency");
  form.AddRow(
      "Set currency codes and exchange rates",
      NewFieldRow({NewButton("Codes...", "btnCurrencyCodes", this,
                             [this] { TCurrencyDlgForm::Execute(*options_.CurrencyCodes, this); }),
                   NewButton("Rates...", "btnExchangeRates", this, [this] {
                     TExchangeRatesDlgForm(*options_.FXScenarios, this).exec();
                   })}));
  form.AddSection("Defaults");
  form.AddRow("Set system level defaults",
              NewFieldRow({NewButton("Edit...", "btnDefaults", this, [this] {
                TDefaultsDlgForm::Execute(*options_.Defaults, this);
              })}));
  form.EndPage();
  return page;
}

QWidget* TSystemOptionsDlgForm::NewCategoriesPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Property");
  form.AddRow("Setup property level categories",
              NewFieldRow({NewButton("Edit...", "btnPropertyCategories", this, [this] {
                TCategorySetupDlgForm::Execute("Property Categories", *options_.PropertyCategories,
                                               VDefaultPropertyCategories(), this);
              })}));
  form.AddSection("Unit");
  form.AddRow("Setup unit level categories",
              NewFieldRow({NewButton("Edit...", "btnUnitCategories", this, [this] {
                TCategorySetupDlgForm::Execute("Unit Categories", *options_.UnitCategories,
                                               VDefaultUnitCategories(), this);
              })}));
  form.EndPage();
  return page;
}

// Each browse command names its kept_ member only when clicked and passes it by reference, so one
// BrowseFolder serves both folders.
QWidget* TSystemOptionsDlgForm::NewFileLocationsPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  models_ = NewFolderEdit("Models");
  pisces_ = NewFolderEdit("PISCESFiles");
  form.AddRow("Models:",
              NewBrowseRow(models_, "btnModels", this, [this] { BrowseFolder(kept_.ModelsPath); }));
  form.AddRow("PISCES Files:", NewBrowseRow(pisces_, "btnPISCESFiles", this,
                                            [this] { BrowseFolder(kept_.PISCESPath); }));
  localUser_ = new QRadioButton("Local User");
  localUser_->setObjectName("btnLocalUser");
  allUsers_ = new QRadioButton("All Users");
  allUsers_->setObjectName("btnAllUsers");
  // Radio buttons under one parent exclude each other, so the two belong in one row, and reading
  // allUsers_ alone tells which is chosen.
  form.AddField(NewFieldRow({localUser_, allUsers_}));
  form.AddField(NewFieldRow(
      {NewButton("Defaults", "btnDefaultLocations", this, [this] { RestoreDefaultFolders(); })}));
  form.EndPage();
  return page;
}

// The logo edit takes typed text as well as a browsed file, unlike the folder edits, which are
// read-only.
QWidget* TSystemOptionsDlgForm::NewReportsPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Graphics");
  logo_ = new QLineEdit;
  logo_->setObjectName("LogoFileName");
  form.AddRow("Logo:", NewBrowseRow(logo_, "btnLogo", this, [this] { BrowseLogo(); }));
  form.AddSection("Colours");
  startColour_ = new TColourBox;
  startColour_->setObjectName("StartColour");
  endColour_ = new TColourBox;
  endColour_->setObjectName("EndColour");
  form.AddRow("Gradient Start:", NewFieldRow({startColour_}));
  form.AddRow("Gradient End:", NewFieldRow({endColour_}));
  form.EndPage();
  return page;
}

QWidget* TSystemOptionsDlgForm::NewCalculationsPage() {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Valuation");
  // The doubled ampersand shows as a single one; one alone would mark a shortcut key.
  newEqYieldMethod_ =
      new QCheckBox("Convert Initial Yield to Term && Reversion for Equivalent Yield");
  newEqYieldMethod_->setObjectName("chkNewEqYieldMethod");
  form.AddField(newEqYieldMethod_);
  form.EndPage();
  return page;
}

void TSystemOptionsDlgForm::ShowFolders() {
  models_->SetFolder(kept_.ModelsPath);
  pisces_->SetFolder(kept_.PISCESPath);
}

// folder is a member of kept_, so a choice shows at once but reaches the options only on OK.
// Cancelling the folder dialog gives no value and leaves the member alone.
void TSystemOptionsDlgForm::BrowseFolder(std::string& folder) {
  if (std::optional<std::string> chosen =
          GetBrantorSystem().FolderDialog().ChooseFolder("Select Directory", folder)) {
    // A chosen folder is kept with its closing delimiter: with "/" as the delimiter, data/models
    // becomes data/models/.
    folder = IncludeTrailingPathDelimiter(*chosen);
    ShowFolders();
  }
}

// The choice goes into the edit, not into kept_; the logo's binding reads it back from there, just
// like typed text.
void TSystemOptionsDlgForm::BrowseLogo() {
  if (std::optional<std::string> chosen = GetBrantorSystem().FileDialogs().OpenFileName(
          "", logo_->text().toStdString(), {{"Logo File (*.bmp;*.jpg)", "*.bmp;*.jpg"}})) {
    logo_->setText(QString::fromStdString(*chosen));
  }
}

// Only the two folders in kept_ change. The choice between local user and all users stays, and
// Cancel still discards the restored folders.
void TSystemOptionsDlgForm::RestoreDefaultFolders() {
  if (!GetBrantorSystem().MessageBoxes().Confirm("Restore default file locations?")) return;
  kept_.PISCESPath = options_.Paths->GetDefaultPISCESPath();
  kept_.ModelsPath = options_.Paths->GetDefaultModelsPath();
  ShowFolders();
}

// The bound controls must have been read into kept_ before this runs; the folders are already
// there. When Store raises an error, Guarded gives false and the dialog stays open with the
// entries kept, so the user can try again.
bool TSystemOptionsDlgForm::Validate() {
  return Guarded([this] { kept_.Store(options_); });
}

}  // namespace brantor
