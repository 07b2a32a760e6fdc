/*
 * Drives the views of the main window and the edits made through them. CreateViews has to run
 * first: it stores the host and builds the views, each of which is registered in one list that
 * refreshing, committing edits and setting fonts loop over. Showing a view commits open edits,
 * reloads the view and then hands it to the host. Confirmed property, unit and portfolio edits set
 * the modified flag and refresh what is on screen. ReleaseViews drops the pointers again, after
 * which calls that need the host raise an error.
 */
#include "app/brantor_controller.h"

#include <QLayout>
#include <QString>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "app/model_data.h"
#include "app/property_editor.h"
#include "app/unit_editor.h"
#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/error.h"
#include "dialogs/costs/cost_dialog.h"
#include "dialogs/portfolio/portfolio_dialog.h"
#include "dialogs/preferences/preferences_dialog.h"
#include "dialogs/profiles/rate_dialog.h"
#include "dialogs/tenure/tenure_dialogs.h"
#include "dialogs/unit/cap/cap_rate_dialog.h"
#include "ui/grid/grid_view.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/controller_host.h"
#include "ui/system/view_form.h"
#include "views/cap_rates_view.h"
#include "views/cost_view.h"
#include "views/growth_view.h"
#include "views/home_view.h"
#include "views/portfolio_view.h"
#include "views/report_view.h"
#include "views/tenure_view.h"
#include "views/unit_view.h"

namespace brantor {

TBrantorController::TBrantorController(TModelData& modelData, VMessageBoxes& messageBoxes,
                                       VPropertyEditor* propertyEditor, std::string prefsFileName)
    : TBrantorCustomController(modelData.Data.Model),
      modelData_(modelData),
      messageBoxes_(messageBoxes),
      propertyEditor_(propertyEditor),
      prefs_(std::move(prefsFileName)) {}

TBrantorController::~TBrantorController() = default;

// Makes the view without a parent, hands it to the host's lower panel and then registers it. The
// extra arguments go to the view's constructor after the model.
template <class TView, class... TArguments>
TView* TBrantorController::AddLowerView(TArguments&&... arguments) {
  auto* view = new TView(nullptr, GetModel(), std::forward<TArguments>(arguments)...);
  Host().AddLowerView(*view);
  RegisterView(*view);
  return view;
}

void TBrantorController::CreateViews(TControllerHost& host) {
  // Set before any view is made, since AddLowerView reaches the panel through Host().
  host_ = &host;
  homeView_ = new THomeViewForm;
  host.AddLowerView(*homeView_);
  RegisterView(*homeView_);
  tenureView_ = AddLowerView<TTenureViewForm>();
  unitView_ = AddLowerView<TUnitViewForm>();
  costView_ = AddLowerView<TCostViewForm>();
  capRatesView_ = AddLowerView<TCapRatesViewForm>();
  growthView_ = AddLowerView<TGrowthViewForm>(std::make_unique<TGrowthContext>(GetModel()));
  // The same class as the growth view on another context, so it gets its own title and object name
  // to tell the two apart.
  indexationView_ = AddLowerView<TGrowthViewForm>(std::make_unique<TIndexationContext>(GetModel()),
                                                  QString("Indexation"));
  indexationView_->setObjectName("IndexationViewForm");
  QWidget& top = host.TopPanel();
  portfolioView_ = new TPortfolioViewForm(&top, GetModel());
  // A layout the panel already has is reused; one is made only when there is none.
  if (top.layout() == nullptr) new QVBoxLayout(&top);
  top.layout()->setContentsMargins(0, 0, 0, 0);
  top.layout()->addWidget(portfolioView_);
  RegisterView(*portfolioView_);
  // Done last, when the views built here all exist and are registered.
  GetModel().SetCurrentPortfolio(GetMasterPortfolio());
}

TReportViewForm& TBrantorController::AddReportView(VReportLauncher& launcher) {
  reportView_ = new TReportViewForm(nullptr, launcher);
  Host().AddLowerView(*reportView_);
  RegisterView(*reportView_);
  // This view is made apart from the others, so the preferred font is set here rather than left to
  // the next ApplyPreferences.
  reportView_->SetGridFont(QString::fromStdString(prefs_.FontName), prefs_.FontSize);
  return *reportView_;
}

// Only forgets the views, deleting none, since their panels own them. With the list empty and the
// pointers null, the loops and the null checks elsewhere skip them.
void TBrantorController::ReleaseViews() {
  views_.clear();
  portfolioView_ = nullptr;
  homeView_ = nullptr;
  reportView_ = nullptr;
  tenureView_ = nullptr;
  unitView_ = nullptr;
  costView_ = nullptr;
  capRatesView_ = nullptr;
  growthView_ = nullptr;
  indexationView_ = nullptr;
  currentView_ = nullptr;
  host_ = nullptr;
}

TControllerHost& TBrantorController::Host() const {
  Require(host_ != nullptr, "The controller has no main window.");
  return *host_;
}

void TBrantorController::RegisterView(TViewForm& view) {
  views_.push_back(&view);
}

// Open edits are committed before anything else, so the reload does not run over a grid still
// being edited. In an empty portfolio the view is not shown even when a property is then added;
// the user has to choose it again.
void TBrantorController::ShowView(TViewForm& view) {
  CommitEdits();
  if (GetPortfolio().GetProperties().GetCount() == 0) {
    if (messageBoxes_.Confirm("There are no properties in the portfolio.\n\nAdd a property now?"))
      AddProperty();
    return;
  }
  // The outgoing view is told before the new one is loaded and shown. This also happens when view
  // is already the current one.
  if (currentView_ != nullptr) currentView_->LeaveView();
  view.RefreshView();
  Host().ShowLowerView(view);
  currentView_ = &view;
}

// Brings the window in line with a replaced model. The virtual portfolios are filled before the
// views reload, and the growth, indexation and cap rate views are also reset. The unit view is
// shown directly rather than through ShowView, so no question about adding a property comes up
// here.
void TBrantorController::ModelChanged() {
  CommitEdits();
  Host().FillVirtualPortfolios();
  RefreshViews();
  for (TViewForm* view :
       std::initializer_list<TViewForm*>{growthView_, indexationView_, capRatesView_})
    if (view != nullptr) view->ResetView();
  if (GetProperty() != nullptr && unitView_ != nullptr) {
    unitView_->RefreshView();
    Host().ShowLowerView(*unitView_);
    currentView_ = unitView_;
  } else {
    ShowHome();
  }
  UpdateTitle();
}

// Views are null before CreateViews and after ReleaseViews, and the Reports view until
// AddReportView; the command then does nothing.
void TBrantorController::ShowIfMade(TViewForm* view) {
  if (view != nullptr) ShowView(*view);
}

void TBrantorController::ShowTenure() {
  ShowIfMade(tenureView_);
}

void TBrantorController::ShowUnits() {
  ShowIfMade(unitView_);
}

void TBrantorController::ShowCosts() {
  ShowIfMade(costView_);
}

void TBrantorController::ShowCapRates() {
  ShowIfMade(capRatesView_);
}

void TBrantorController::ShowGrowth() {
  ShowIfMade(growthView_);
}

void TBrantorController::ShowIndexation() {
  ShowIfMade(indexationView_);
}

void TBrantorController::ShowReports() {
  ShowIfMade(reportView_);
}

// Unlike ShowView, needs no property and asks nothing, so it also serves an empty model.
void TBrantorController::ShowHome() {
  if (homeView_ == nullptr) return;
  homeView_->RefreshView();
  Host().ShowLowerView(*homeView_);
  currentView_ = homeView_;
}

void TBrantorController::EditPortfolio(int page) {
  if (!TPortfolioDlgForm::Execute(GetPortfolio(), GetModel().Options, page)) return;
  SetModified();
  RefreshPortfolioView();
}

void TBrantorController::RefreshPortfolioView() {
  if (portfolioView_ != nullptr) portfolioView_->RefreshView();
}

void TBrantorController::CommitEdits() {
  for (TViewForm* view : views_) view->SetQuickEdit(false);
}

void TBrantorController::RefreshViews() {
  for (TViewForm* view : views_) view->RefreshView();
}

void TBrantorController::UpdateTitle() {
  // An empty display name leaves the bare program name, without the dash.
  const std::string name = modelData_.ModelFile.GetDisplayName();
  Host().SetTitle(name.empty() ? QString("ORVANE BRANTOR")
                               : QString::fromStdString("ORVANE BRANTOR - " + name));
}

// The new property starts from the template's first property, if there is one, and joins the
// master portfolio only after the editor is confirmed. On cancel the unique_ptr frees it and the
// portfolio is untouched.
void TBrantorController::AddProperty() {
  if (propertyEditor_ == nullptr) return;
  VPropertyList& properties = GetMasterPortfolio().Properties;
  std::unique_ptr<VProperty> property = properties.NewProperty();
  const VPropertyList& templates = modelData_.TemplateData->Model.Portfolio.Properties;
  if (templates.GetCount() > 0) property->AssignDetails(*templates.GetItem(0));
  if (!propertyEditor_->Execute(*property, 0)) return;
  // Taken before release() empties the pointer, because the property is still to be selected after
  // the list has it.
  VProperty& added = *property;
  properties.Add(property.release());
  SetProperty(&added);
  SetModified();
  RefreshPortfolioView();
}

void TBrantorController::DeleteProperty() {
  VProperty* property = GetProperty();
  if (property == nullptr) return;
  if (!messageBoxes_.Confirm("Delete property, including all units, tenures, costs, etc.?")) return;
  VPropertyList& properties = GetMasterPortfolio().Properties;
  const int index = properties.IndexOf(property);
  // The selected property may not be in the master list; nothing is deleted then.
  if (index < 0) return;
  properties.Delete(index);
  const int count = properties.GetCount();
  // Selects what now stands at the same index, or the last property when the end was deleted.
  // Deleting index 2 of 3 leaves 2, and min(2, 1) selects index 1; an emptied list selects none.
  SetProperty(count == 0 ? nullptr : properties.GetItem(std::min(index, count - 1)));
  RefreshPortfolioView();
  SetModified();
}

void TBrantorController::EditProperty(int page) {
  if (propertyEditor_ == nullptr) return;
  VProperty* property = GetProperty();
  if (property == nullptr) {
    if (messageBoxes_.Confirm("There are no properties in the portfolio.\n\nAdd a  property now?"))
      AddProperty();
    return;
  }
  if (!propertyEditor_->Execute(*property, page)) return;
  // The details, categories, purchase and sale and notes are saved with the model.
  SetModified();
  GetPortfolio().Refresh();
  // A new name, reference or currency shows at once, the totals under the grids too.
  RefreshViews();
}

// False means either that the user cancelled or that no unit editor is set; nothing is marked or
// refreshed in both cases.
bool TBrantorController::EditUnit(VUnit& unit, bool openOnInterest) {
  if (unitEditor_ == nullptr || !unitEditor_->Execute(unit, openOnInterest)) return false;
  SetModified();
  RefreshViews();
  return true;
}

VUnit* TBrantorController::AddUnit(VProperty& property) {
  if (unitEditor_ == nullptr) return nullptr;
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  // A new unit starts as the template's first unit, when it has one.
  const VPropertyList& templates = modelData_.TemplateData->Model.Portfolio.Properties;
  if (templates.GetCount() > 0 && templates.GetItem(0)->Units.GetCount() > 0)
    unit->Assign(*templates.GetItem(0)->Units.GetItem(0));
  // Follows the template copy, so it works on the details taken over from there.
  unit->SetDefaultTenure();
  // On cancel the unit is freed here and the property keeps its units as they were; null tells the
  // caller that nothing was added.
  if (!unitEditor_->Execute(*unit, false)) return nullptr;
  VUnit* added = unit.get();
  property.Units.Add(unit.release());
  SetModified();
  RefreshViews();
  return added;
}

bool TBrantorController::EditCapProfile(VCapProfile& profile) {
  return TCapRateDlgForm::Execute(profile, true);
}

bool TBrantorController::EditRateProfile(VRateProfile& profile) {
  return TRateDlgForm::Execute(profile, true);
}

bool TBrantorController::EditCost(VCost& cost) {
  return TCostDlgForm::Execute(cost);
}

bool TBrantorController::EditTenure(VTenure& tenure) {
  return EditTenureInDialog(tenure, GetModel().Options);
}

void TBrantorController::LoadPreferences() {
  // The grid's columns are captured before loading, so the table knows the layout the view was
  // built with before saved settings are applied.
  if (unitView_ != nullptr) prefs_.ViewTable.CaptureColumns(unitView_->Grid());
  prefs_.Load();
  ApplyPreferences();
}

void TBrantorController::SavePreferences() {
  // Column changes made in the grid live only there until they are read back, so this has to come
  // before Save.
  if (unitView_ != nullptr) prefs_.ViewTable.ReadFromView(unitView_->Grid());
  prefs_.Save();
}

void TBrantorController::EditPreferences() {
  if (TPreferencesDlgForm::Execute(prefs_)) ApplyPreferences();
}

void TBrantorController::ApplyPreferences() {
  const QString font = QString::fromStdString(prefs_.FontName);
  // Reaches the registered views only; the column layout concerns the Units grid alone.
  for (TViewForm* view : views_) view->SetGridFont(font, prefs_.FontSize);
  if (unitView_ != nullptr) prefs_.ViewTable.ApplyToView(unitView_->Grid());
}

void TBrantorController::ResetUnitColumns() {
  prefs_.ViewTable.ResetColumns();
  if (unitView_ != nullptr) prefs_.ViewTable.ApplyToView(unitView_->Grid());
}

void TBrantorController::SetModified() {
  modelData_.Modified = true;
}

}  // namespace brantor
