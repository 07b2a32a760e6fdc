/*
 * Connects two pages of widgets to a setup object that records the ticks, and to a table model
 * that shows the computed matrix. The widgets hold the edits of one category at a time, so
 * choosing another row or starting a calculation first stores them into current_. A calculation
 * passes from the typed text through the selection check to setup_, which fills a new page. The
 * window owns that page in page_ while the table model keeps only a pointer to it, so DisplayPage
 * has to follow every replacement of page_.
 */
#include "dialogs/sensitivity/sa_main_form.h"

#include <QBrush>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/runtime/progress.h"
#include "dialogs/sensitivity/sa_custom_dialogs.h"
#include "dialogs/sensitivity/sa_float_panel.h"
#include "dialogs/sensitivity/sa_page_model.h"
#include "dialogs/sensitivity/sa_setup.h"
#include "dialogs/sensitivity/sa_variables_source.h"
#include "dialogs/sensitivity/vertical_label.h"
#include "engine/sensitivity/sa_model.h"
#include "engine/sensitivity/sa_page.h"
#include "ui/editors/number_edit.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/push_button.h"
#include "ui/forms/tab_order.h"
#include "ui/forms/typed_text.h"
#include "ui/grid/frozen_table_view.h"
#include "ui/grid/grid_view.h"
#include "ui/guards/busy_cursor.h"
#include "ui/guards/slot_guard.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/brantor_system.h"

namespace brantor {

namespace {

// These are indexes into pages_, so their order must match the order in which the constructor adds
// the two pages.
enum { kSetupPage, kResultsPage };

constexpr int kHeaderRowHeight = 40;

// Auto-exclusive buttons under one parent release each other, so checking Setup unchecks Results
// without further code.
QToolButton* NewMenuItem(const QString& caption, const QString& note, const char* name) {
  auto* button = Named(new QToolButton, name);
  button->setText(caption);
  button->setToolTip(note);
  button->setCheckable(true);
  button->setAutoExclusive(true);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setMinimumWidth(90);
  return button;
}

QListWidget* NewCheckList(const char* name) {
  auto* list = Named(new QListWidget, name);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  return list;
}

void AddCheckItem(QListWidget& list, const std::string& caption, bool checked) {
  auto* item = new QListWidgetItem(QString::fromStdString(caption), &list);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

QLabel* NewLabel(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

// The progress window of the program, or none where no program lends one.
std::unique_ptr<VProgress> NewProgress() {
  // Falling back to a silent progress instead of null lets Calculate call it without asking
  // whether a program is running.
  const TBrantorSystem* system = FindBrantorSystem();
  if (system != nullptr && system->Services().ProgressFactory != nullptr) {
    return system->ProgressFactory().CreateProgress();
  }
  return std::make_unique<VSilentProgress>();
}

}  // namespace

// Builds both pages, fills them from the model and only then connects the signals, so loading the
// initial state does not run the handlers as if the user had made the changes. FillCategories
// already loads the first category into the panel and grid.
TSAMainForm::TSAMainForm(TSAModel& model, TSACustomDialogs* callback, QWidget* parent)
    : TBrantorDialog(parent),
      model_(model),
      callback_(callback),
      setup_(std::make_unique<TSASetup>(model)),
      setupButton_(NewMenuItem("Setup", "Setup the variables you wish to adjust in the analysis.",
                               "mnuSetup")),
      resultsButton_(NewMenuItem("Results", "Display matrix of results.", "mnuResults")),
      pages_(Named(new QStackedWidget, "Pages")),
      categories_(NewCheckList("Categories")),
      variablesLabel_(new QLabel("&Variables:")),
      varGrid_(Named(new TGridView, "VarGrid")),
      variables_(new TdsSAVariables(this)),
      floatPanel_(new TSAFloatPanelForm),
      swapAxes_(Named(new QCheckBox("Swap X/Y axes"), "btnSwapXY")),
      adjustAll_(Named(new QCheckBox("Adjust All"), "chkAdjustAll")),
      all_(NewSideButton("All", "btnAll")),
      none_(NewSideButton("None", "btnNone")),
      results_(NewCheckList("Results")),
      grid_(Named(new TFrozenTableView, "Grid")),
      pageModel_(new TSAPageModel(this)),
      colHeader_(Named(new QLabel, "lblColHeader")),
      rowHeader_(Named(new TVerticalLabel, "lblRowHeader")),
      resultCaption_(Named(new QLabel, "lblResult")),
      message_(Named(new QLabel, "lblMessage")) {
  setObjectName("SAMainForm");
  setWindowTitle("Sensitivity Analysis");
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  Buttons()->setStandardButtons(QDialogButtonBox::Close);
  close_ = Named(Buttons()->button(QDialogButtonBox::Close), "btnClose");
  report_ = Buttons()->addButton("Report", QDialogButtonBox::ActionRole);
  report_->setObjectName("btnReport");

  auto* strip = new QHBoxLayout;
  strip->addWidget(setupButton_);
  strip->addWidget(resultsButton_);
  strip->addStretch();
  pages_->addWidget(NewSetupPage());
  pages_->addWidget(NewResultsPage());
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(strip);
  layout->addWidget(pages_);

  adjustAll_->setVisible(model_.ShowAdjustAll);
  message_->setText(QString::fromStdString(model_.Message));
  FillCategories();
  FillResults();
  swapAxes_->setChecked(model_.SwapAxes);
  // Runs again although FillCategories has led here once, because the swap box has since been set
  // from the model and must be cleared if fewer than two categories are ticked.
  UpdateSetupControls();
  ShowSetup();

  ConnectGuarded(setupButton_, &QToolButton::clicked, this, [this] { ShowSetup(); });
  ConnectGuarded(resultsButton_, &QToolButton::clicked, this, [this] { ShowResults(); });
  ConnectGuarded(report_, &QPushButton::clicked, this, [this] { Report(); });
  ConnectGuarded(categories_, &QListWidget::currentRowChanged, this,
                 [this](int row) { CategoryChosen(row); });
  ConnectGuarded(categories_, &QListWidget::itemChanged, this,
                 [this](QListWidgetItem* item) { CategoryChecked(item); });
  ConnectGuarded(results_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // The row serves directly as the result's index in setup_, since FillResults adds the items in
    // the model's order. Sorting the list would break this; the category list relies on the same
    // match.
    setup_->CheckResult(results_->row(item), item->checkState() == Qt::Checked);
  });
  connect(swapAxes_, &QCheckBox::toggled, this, [this](bool on) { setup_->SetSwapAxes(on); });
  // Uses clicked, not toggled, so only the user's click arrives here; when ShowCategory sets the
  // box it updates the controls itself.
  connect(adjustAll_, &QCheckBox::clicked, this, [this] { UpdateSetupControls(); });
  connect(all_, &QPushButton::clicked, this, [this] { variables_->SetAll(true); });
  connect(none_, &QPushButton::clicked, this, [this] { variables_->SetAll(false); });
  SetTabOrder({categories_, varGrid_, floatPanel_->Step, floatPanel_->Variance,
               floatPanel_->StepCount, swapAxes_, adjustAll_, all_, none_, results_, report_,
               close_});
}

// Defined here because the header only declares TSASetup and TSAPage, and their unique_ptr members
// need the complete types to destroy them.
TSAMainForm::~TSAMainForm() = default;

QWidget* TSAMainForm::NewSetupPage() {
  auto* page = new QWidget;
  varGrid_->SetSource(variables_);
  varGrid_->setColumnWidth(TdsSAVariables::kName, 150);
  varGrid_->setColumnWidth(TdsSAVariables::kValue, 90);
  varGrid_->horizontalHeader()->setStretchLastSection(true);
  variablesLabel_->setBuddy(varGrid_);
  auto* pnlEdit = Named(new QWidget, "pnlEdit");
  auto* panelLayout = new QVBoxLayout(pnlEdit);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->addWidget(floatPanel_);
  panelLayout->addStretch();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(swapAxes_);
  buttons->addWidget(adjustAll_);
  buttons->addStretch();
  buttons->addWidget(all_);
  buttons->addWidget(none_);

  // Three columns: categories, variables and results. The variables grid and the results list span
  // rows 1 to 3, level with the category list, the adjustment label and the step panel; only the
  // middle column takes extra width.
  auto* grid = new QGridLayout(page);
  grid->addWidget(NewLabel("&Category:", categories_), 0, 0);
  grid->addWidget(categories_, 1, 0);
  grid->addWidget(NewLabel("A&djustment:", floatPanel_->Step), 2, 0);
  grid->addWidget(pnlEdit, 3, 0);
  grid->addWidget(variablesLabel_, 0, 1);
  grid->addWidget(varGrid_, 1, 1, 3, 1);
  grid->addLayout(buttons, 4, 0, 1, 2);
  grid->addWidget(NewLabel("&Result:", results_), 0, 2);
  grid->addWidget(results_, 1, 2, 3, 1);
  grid->setColumnStretch(1, 1);
  categories_->setFixedWidth(170);
  results_->setFixedWidth(130);
  varGrid_->setMinimumWidth(330);
  return page;
}

QWidget* TSAMainForm::NewResultsPage() {
  auto* page = new QWidget;
  // The step captions stay beside their figures wherever the matrix scrolls.
  grid_->Freeze(true, true);
  grid_->setModel(pageModel_);
  // The page model supplies the titles as row 0 and column 0, so the view's own headers would only
  // add a second set.
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setDefaultSectionSize(100);
  grid_->verticalHeader()->setDefaultSectionSize(kHeaderRowHeight);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setMinimumSize(560, 260);
  // White at the top to money green at the bottom, behind the cells.
  QLinearGradient gradient(0, 0, 0, 1);
  // Object mode makes the coordinates fractions of the painted area, so 0 to 1 covers its full
  // height at any window size.
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, Qt::white);
  gradient.setColorAt(1, QColor(0xC0, 0xDC, 0xC0));
  QPalette palette = grid_->palette();
  palette.setBrush(QPalette::Base, QBrush(gradient));
  grid_->setPalette(palette);
  colHeader_->setAlignment(Qt::AlignCenter);
  QFont bold = resultCaption_->font();
  bold.setBold(true);
  resultCaption_->setFont(bold);
  colHeader_->setFont(bold);
  rowHeader_->setFont(bold);

  auto* layout = new QGridLayout(page);
  layout->addWidget(resultCaption_, 0, 0, 1, 2);
  layout->addWidget(colHeader_, 1, 1);
  layout->addWidget(rowHeader_, 2, 0);
  layout->addWidget(grid_, 2, 1);
  layout->addWidget(message_, 3, 0, 1, 2);
  layout->setRowStretch(2, 1);
  return page;
}

// Leaves current_ null when the model has no categories, which is why the callers of StoreCategory
// test it first.
void TSAMainForm::FillCategories() {
  const QSignalBlocker quiet(categories_);
  for (std::size_t index = 0; index < model_.Categories.size(); ++index) {
    AddCheckItem(*categories_, model_.Categories[index]->Name,
                 setup_->CategoryChecked(static_cast<int>(index)));
  }
  if (categories_->count() == 0) return;
  categories_->setCurrentRow(0);
  // The blocker keeps setCurrentRow from announcing the first row, so it is loaded by a direct
  // call.
  CategoryChosen(0);
}

void TSAMainForm::FillResults() {
  const QSignalBlocker quiet(results_);
  for (int index = 0; index < model_.Results.GetCount(); ++index) {
    AddCheckItem(*results_, model_.Results.GetItem(index).Name, setup_->ResultChecked(index));
  }
  if (results_->count() > 0) results_->setCurrentRow(0);
}

// Stores the outgoing category before the new one is loaded, because loading overwrites the panel,
// the grid and the Adjust All box that hold its edits. The range test also drops the row of -1
// that the list reports when nothing is current.
void TSAMainForm::CategoryChosen(int row) {
  if (row < 0 || row >= static_cast<int>(model_.Categories.size())) return;
  if (current_ != nullptr) StoreCategory();
  current_ = model_.Categories[row].get();
  current_->Activate();
  floatPanel_->LoadCategory(*current_);
  ShowCategory(*current_);
}

// Lets setup_ decide on the tick. With two categories ticked, a third gets a refusal text, and the
// item is unticked again to match what setup_ still holds. Signals are blocked meanwhile, or the
// correction would call this method a second time.
void TSAMainForm::CategoryChecked(QListWidgetItem* item) {
  const bool checked = item->checkState() == Qt::Checked;
  const std::string refusal = setup_->CheckCategory(categories_->row(item), checked);
  if (!refusal.empty()) {
    const QSignalBlocker quiet(categories_);
    item->setCheckState(Qt::Unchecked);
    Inform(refusal);
  }
  UpdateSetupControls();
}

// A WholeOnly category shows Adjust All ticked and locked, whatever its own AdjustAll says;
// StoreCategory later reads the box, so that flag then becomes true.
void TSAMainForm::ShowCategory(TSACategory& category) {
  adjustAll_->setChecked(category.WholeOnly || category.AdjustAll);
  adjustAll_->setEnabled(!category.WholeOnly);
  variables_->Load(category);
  UpdateSetupControls();
}

// Needs a non-null current_. The item flags are stored even while Adjust All hides the grid, so
// the ticks are still there when the box is cleared.
void TSAMainForm::StoreCategory() {
  floatPanel_->SaveCategory(*current_);
  variables_->Store(*current_);
  current_->AdjustAll = adjustAll_->isChecked();
}

// Both the grid's visibility and the swap box depend on other controls, so this runs after a
// category is shown or ticked and after Adjust All is clicked.
void TSAMainForm::UpdateSetupControls() {
  const bool itemByItem = !adjustAll_->isChecked();
  for (QWidget* widget : std::initializer_list<QWidget*>{varGrid_, variablesLabel_, all_, none_}) {
    widget->setVisible(itemByItem);
  }
  const bool canSwap = setup_->CanSwapAxes();
  // Unticking the box drops the user's swap choice: going from two categories to one and back to
  // two leaves it off.
  if (!canSwap) swapAxes_->setChecked(false);
  swapAxes_->setEnabled(canSwap);
}

void TSAMainForm::ShowSetup() {
  pages_->setCurrentIndex(kSetupPage);
  setupButton_->setChecked(true);
}

// The tests run left to right and stop at the first failure, so a refused selection starts no
// calculation. A click has already checked the Results button by then, and ShowSetup moves the
// check back.
bool TSAMainForm::ShowResults() {
  if (!ReadTypedText(*this) || !CheckSelection() || !Calculate()) {
    ShowSetup();
    return false;
  }
  pages_->setCurrentIndex(kResultsPage);
  resultsButton_->setChecked(true);
  return true;
}

// Calculates afresh instead of reusing page_, so the report reflects the present settings. The
// visible page stays as it is, and a cancelled run ends without a message.
void TSAMainForm::Report() {
  if (!ReadTypedText(*this) || !CheckSelection() || !Calculate()) return;
  const std::string problem = TSASetup::ReportProblem(page_.get());
  if (!problem.empty()) {
    Inform(problem);
    return;
  }
  if (callback_ != nullptr) callback_->ShowReport(model_, *page_);
}

bool TSAMainForm::CheckSelection() {
  const std::string problem = setup_->SelectionProblem();
  if (problem.empty()) return true;
  Inform(problem);
  return false;
}

// Returns false when the run is cancelled, and page_ is then null, because the old matrix is
// dropped before the new run begins. The new page moves into page_ only once it is complete, so a
// partly filled one is not shown.
bool TSAMainForm::Calculate() {
  const TBusyCursor busy;
  close_->setFocus();
  // The category on screen has its latest edits only in the widgets, so they must reach the model
  // before setup_ calculates from it.
  if (current_ != nullptr) StoreCategory();
  page_.reset();
  DisplayPage();
  auto page = std::make_unique<TSAPage>();
  const std::unique_ptr<VProgress> progress = NewProgress();
  progress->SetCaption("Sensitivity Analysis");
  progress->SetMessage("Calculating the sensitivity matrix");
  progress->Start();
  bool completed = false;
  try {
    completed = setup_->Calculate(*page, progress.get());
  } catch (...) {
    // Finish is called on the exception path too, so the started progress is ended before the
    // error travels on.
    progress->Finish();
    throw;
  }
  progress->Finish();
  if (!completed) return false;
  page_ = std::move(page);
  DisplayPage();
  return true;
}

// Accepts a null page_, which empties the table and hides both axis labels. The table model is
// updated first because the row heights below apply to rows that exist only after its reset.
void TSAMainForm::DisplayPage() {
  pageModel_->SetPage(page_.get());
  const TSAPage* page = page_.get();
  rowHeader_->setText(page != nullptr ? QString::fromStdString(page->RowHeader) : QString());
  rowHeader_->setVisible(page != nullptr && page->ShowRowHeader);
  colHeader_->setText(page != nullptr ? QString::fromStdString(page->ColHeader) : QString());
  colHeader_->setVisible(page != nullptr && page->ShowColHeader);
  resultCaption_->setText(page != nullptr ? QString::fromStdString(page->Caption) : QString());
  if (page == nullptr) return;
  grid_->setRowHeight(0, kHeaderRowHeight);
  const int height = SARowHeight(*page);
  // Data rows start at 1 and the end is inclusive: a page with RowCount 5 has six table rows, with
  // the titles in row 0 and data in rows 1 to 5.
  for (int row = 1; row <= page->RowCount; ++row) grid_->setRowHeight(row, height);
}

void TSAMainForm::Inform(const std::string& text) {
  GetBrantorSystem().MessageBoxes().Information(text);
}

}  // namespace brantor
