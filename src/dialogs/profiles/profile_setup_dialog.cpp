/*
 * Runs the window that assigns one profile to all units in a setup's scope. The type chosen
 * decides which of the setup's lists fills the profile combo, and the profile chosen there enables
 * Update. Add puts a new profile in that list and selects it, while Update asks first and then
 * assigns through the setup. Both end in Changed, which records the change for Execute's result
 * and notifies the model's observers.
 */
#include "dialogs/profiles/profile_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "core/model/container/model.h"
#include "dialogs/profiles/rate_dialog.h"
#include "dialogs/unit/cap/cap_rate_dialog.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_values.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// The profile's editor with its name editable; true on OK.
template <typename Profile, typename Dialog>
VObject* EditNew(VObjectList& profiles, QWidget* parent) {
  // Held by the unique_ptr while its editor is open, so cancelling destroys the profile and leaves
  // the list untouched.
  auto profile = std::make_unique<Profile>();
  if (!Dialog::Execute(*profile, true, parent)) return nullptr;
  // Release comes after Add, so the profile is not leaked if Add throws.
  profiles.Add(profile.get());
  return profile.release();
}

}  // namespace

TProfileSetupDlgForm::TProfileSetupDlgForm(std::unique_ptr<TProfileSetup> setup, VModel& model,
                                           QWidget* parent)
    : TBrantorDialog(parent),
      setup_(std::move(setup)),
      model_(model),
      cmbProfileType_(Named(new QComboBox, "cmbProfileType")),
      cmbProfile_(Named(new QComboBox, "cmbProfile")),
      btnUpdate_(NewSideButton("Update", "Button1")) {
  setObjectName("ProfileSetupDlgForm");
  setWindowTitle(QString::fromStdString(setup_->GetCaption()));
  QWidget* page = NewSinglePage(Body(), "Profiles");
  TSectionForm form(page);
  form.AddField(new QLabel("Select which profile type to setup below."));
  // Type() casts the index straight to TProfileType, so these captions must keep the enum's order:
  // index 1 is Growth in both.
  cmbProfileType_->addItems({"Capitalisation", "Growth", "Indexation"});
  form.AddRow("Type:", cmbProfileType_);
  form.AddField(new QLabel("Select which profile to assign to all units."));
  QPushButton* add = NewSideButton("Add", "btnAddProfile");
  cmbProfile_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  cmbProfile_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmbProfile_->setMinimumContentsLength(24);
  form.AddRow("Profile:", NewFieldRow({cmbProfile_, add}));
  form.EndPage();

  Buttons()->clear();
  // A button with ActionRole makes the box emit neither accepted nor rejected, so the window stays
  // open for further updates.
  Buttons()->addButton(btnUpdate_, QDialogButtonBox::ActionRole);
  QPushButton* close = Buttons()->addButton("Close", QDialogButtonBox::RejectRole);
  close->setObjectName("Button2");

  // Connected after the types were added, since adding the first one selects it and would fire
  // this early. The first fill is done by the explicit calls below.
  connect(cmbProfileType_, &QComboBox::currentIndexChanged, this, [this] {
    FillProfiles();
    UpdateButtons();
  });
  connect(cmbProfile_, &QComboBox::currentIndexChanged, this, &TProfileSetupDlgForm::UpdateButtons);
  ConnectGuarded(add, &QPushButton::clicked, this, [this] { AddProfile(); });
  ConnectGuarded(btnUpdate_, &QPushButton::clicked, this, [this] { UpdateUnits(); });
  FillProfiles();
  UpdateButtons();
  setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

TProfileType TProfileSetupDlgForm::Type() const {
  return static_cast<TProfileType>(cmbProfileType_->currentIndex());
}

void TProfileSetupDlgForm::FillProfiles() {
  cmbProfile_->clear();
  TNamedObjects names;
  setup_->Profiles(Type()).GetNames(names);
  for (const auto& [name, profile] : names)
    cmbProfile_->addItem(QString::fromStdString(name), ObjectToVariant(profile));
  // Adding the first item to an empty combo selects it. Taking that back keeps Update disabled
  // until the user picks a profile.
  cmbProfile_->setCurrentIndex(-1);
  cmbProfile_->setEnabled(cmbProfile_->count() > 0);
  // Nothing is chosen at first: the field says what to do rather than stand blank.
  cmbProfile_->setPlaceholderText(cmbProfile_->count() > 0 ? "Choose a profile"
                                                           : "No profiles of this type");
}

void TProfileSetupDlgForm::UpdateButtons() {
  btnUpdate_->setEnabled(cmbProfile_->currentIndex() >= 0);
}

// Growth and indexation share a profile class and an editor; only the list the new profile goes
// into differs.
VObject* TProfileSetupDlgForm::NewProfile() {
  VObjectList& profiles = setup_->Profiles(Type());
  if (Type() == TProfileType::Capitalisation)
    return EditNew<VCapProfile, TCapRateDlgForm>(profiles, this);
  return EditNew<VRateProfile, TRateDlgForm>(profiles, this);
}

void TProfileSetupDlgForm::AddProfile() {
  VObject* added = NewProfile();
  if (added == nullptr) return;
  FillProfiles();
  // Refilling dropped the selection. The new profile is looked up by its object rather than its
  // name, and selecting it enables Update through the combo's signal.
  cmbProfile_->setCurrentIndex(cmbProfile_->findData(ObjectToVariant(added)));
  Changed();
}

void TProfileSetupDlgForm::UpdateUnits() {
  VMessageBoxes& messageBoxes = GetBrantorSystem().MessageBoxes();
  if (!messageBoxes.Confirm(setup_->GetConfirmation())) return;
  VObject* profile = VariantToObject(cmbProfile_->currentData());
  // Without an object nothing is assigned, no completion is announced and changed_ keeps its
  // value.
  if (profile == nullptr) return;
  setup_->Assign(Type(), *profile);
  messageBoxes.Information("Update completed.");
  Changed();
}

// The views show the new profile or the units' new one.
void TProfileSetupDlgForm::Changed() {
  // Set before the observers run, so the change is on record even if one of them throws.
  changed_ = true;
  model_.NotifyPropertyObservers();
  model_.NotifyPortfolioObservers();
}

bool TProfileSetupDlgForm::Execute(std::unique_ptr<TProfileSetup> setup, VModel& model,
                                   QWidget* parent) {
  TProfileSetupDlgForm dialog(std::move(setup), model, parent);
  // The result of exec is ignored because the changes are already in the model: closing the window
  // after an update still returns true.
  dialog.exec();
  return dialog.changed_;
}

bool TProfileSetupDlgForm::ExecuteProperty(VProperty& property, VModel& model, QWidget* parent) {
  return Execute(std::make_unique<TProfileSetupProperty>(property), model, parent);
}

bool TProfileSetupDlgForm::ExecutePortfolio(VCustomPortfolio& portfolio, VModel& model,
                                            QWidget* parent) {
  // The master is the model's own portfolio, whichever portfolio supplies the units.
  return Execute(std::make_unique<TProfileSetupPortfolio>(portfolio, model.Portfolio), model,
                 parent);
}

}  // namespace brantor
