/*
 * Builds the DCF of a property or portfolio and shows it regrouped as a tree, next to the source
 * data of that tree. ExecuteProperty and ExecutePortfolio choose the builder and converter, and
 * ExecuteBuilt runs the build, sets up the dialog and fills it once. From then on the Recalc
 * button calls Regroup, which reads the three column boxes, rebuilds the tree data held in the DCF
 * and refills both models. The DCF itself is not built again, and it must outlive the dialog.
 */
#include "dialogs/dcf/grouped/dcf_grouped_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property.h"
#include "dialogs/dcf/dialog/dcf_captions.h"
#include "dialogs/dcf/dialog/main_window_size.h"
#include "dialogs/dcf/grouped/dcf_tree_models.h"
#include "engine/dcf/builders/portfolio_dcf_builder.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "ui/grid/elided_tip_delegate.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

const char* const kGroupingNames[] = {"Section", "Property", "Group"};
// Has one entry per column box, and places Section ahead of Group as the note in the dialog
// demands.
const char* const kInitialColumns[] = {"Section", "Group", "Property"};

// The view only refers to the model, which needs an owner of its own; here both belong to the
// dialog.
QTreeView* NewTreeList(const char* name, QStandardItemModel& model, QWidget* parent) {
  auto* view = new QTreeView(parent);
  view->setObjectName(name);
  view->setModel(&model);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setItemDelegate(new TElidedTipDelegate(view));
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->header()->setSectionsMovable(false);
  view->header()->setDefaultSectionSize(90);
  view->header()->setStretchLastSection(false);
  return view;
}

// Expands before fitting the first column, so that the indented texts of deeper levels count
// towards its width. A model without columns has nothing to fit.
void ShowAll(QTreeView& view) {
  view.expandAll();
  if (view.model()->columnCount() > 0) view.resizeColumnToContents(0);
}

// Returns false without showing anything when the build does not succeed. Otherwise the result
// tells how the dialog was closed: true for the Close button, which accepts, and false when it was
// dismissed, as with Escape.
bool ExecuteBuilt(VInvestment& investment, VCustomDCFBuilder& builder,
                  const VCurrencyConverter& converter, bool portfolio, VProgress& progress,
                  QWidget* parent) {
  VDCF& dcf = GetDCF(investment);
  if (!dcf.Build(builder, progress)) return false;
  TDCFGroupedDlgForm form(dcf, investment.GetAmountCurrencyCode(), converter, parent);
  form.SetTotalsCaption(investment.MixedTotalsCaption());
  // The constructor leaves both trees empty, so the first grouping has to be asked for before
  // exec.
  form.Regroup();
  // Replaces the title the constructor set, as only here is it known whether a portfolio is shown.
  form.setWindowTitle(QString::fromStdString(GroupedDCFCaption(portfolio)));
  return form.exec() == QDialog::Accepted;
}

}  // namespace

// Members are initialised in the order the class declares them, so tree_ and source_ must be
// declared before the two views that use them.
TDCFGroupedDlgForm::TDCFGroupedDlgForm(VDCF& dcf, const std::string& currencyCode,
                                       const VCurrencyConverter& converter, QWidget* parent)
    : QDialog(parent),
      dcf_(dcf),
      currencyCode_(currencyCode),
      converter_(converter),
      tree_(new QStandardItemModel(this)),
      source_(new QStandardItemModel(this)),
      treeList_(NewTreeList("TreeList", *tree_, this)),
      sourceTreeList_(NewTreeList("SourceTreeList", *source_, this)),
      totalsCaption_(new QLabel(this)) {
  setObjectName("DCFGroupedDlgForm");
  setWindowTitle("Inverted Discounted Cashflow");
  setSizeGripEnabled(true);
  resize(1000, 640);
  SizeToMainWindow(*this, parent);
  auto* top = new QHBoxLayout;
  auto* close = new QPushButton("Close", this);
  close->setObjectName("btnClose");
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  top->addWidget(close);
  top->addSpacing(12);
  for (int i = 0; i < 3; ++i) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(QString("Column%1").arg(i + 1));
    // The boxes can also be cleared or typed into, so Regroup reads their text and not the index
    // of a list entry.
    combo->setEditable(true);
    for (const char* name : kGroupingNames) combo->addItem(name);
    combo->setCurrentText(kInitialColumns[i]);
    combo->setMinimumWidth(100);
    auto* label = new QLabel(QString("Column %1:").arg(i + 1), this);
    label->setBuddy(combo);
    top->addWidget(label);
    top->addWidget(combo);
    columns_[i] = combo;
  }
  top->addWidget(new QLabel("Note: Group column must be preceded by Section column.", this));
  auto* recalc = new QPushButton("Recalc", this);
  recalc->setObjectName("btnRecalc");
  // Changing a box does nothing by itself; the trees follow when this button is pressed.
  ConnectGuarded(recalc, &QPushButton::clicked, this, [this] { Regroup(); });
  top->addWidget(recalc);
  top->addStretch(1);
  auto* pages = new QTabWidget(this);
  pages->setObjectName("PageControl1");
  pages->addTab(treeList_, "Tree");
  pages->addTab(sourceTreeList_, "Data Source");
  totalsCaption_->setObjectName("TotalsCaption");
  totalsCaption_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(totalsCaption_);
  layout->addWidget(pages, 1);
}

// An empty caption hides the label, so it takes up no room above the pages.
void TDCFGroupedDlgForm::SetTotalsCaption(const std::string& caption) {
  totalsCaption_->setText(QString::fromStdString(caption));
  totalsCaption_->setVisible(!caption.empty());
}

// The property must have a currency converter, since the pointer is dereferenced before the build
// starts.
bool TDCFGroupedDlgForm::ExecuteProperty(VProperty& property, const VModelOptions& options,
                                         VProgress& progress, QWidget* parent) {
  VPropertyDCFBuilder builder(property, options, GetDCF(property));
  return ExecuteBuilt(property, builder, *property.GetCurrencyConverter(), false, progress, parent);
}

bool TDCFGroupedDlgForm::ExecutePortfolio(VCustomPortfolio& portfolio, const VModelOptions& options,
                                          VProgress& progress, QWidget* parent) {
  const VCurrencyConverter& converter = portfolio.RequireCurrencyConverter();
  // The builder is given the DCF of the same portfolio that ExecuteBuilt then builds and shows.
  VPortfolioDCFBuilder builder(portfolio, options, GetDCF(portfolio));
  return ExecuteBuilt(portfolio, builder, converter, true, progress, parent);
}

void TDCFGroupedDlgForm::Regroup() {
  VDCFTreeData& data = dcf_.TreeData;
  // Without clearing, the columns of the previous pass would remain ahead of the new ones.
  data.Grouping().Clear();
  for (QComboBox* combo : columns_) {
    const std::string name = combo->currentText().trimmed().toStdString();
    // An empty box is skipped and the others close up: "Section", blank, "Property" groups by
    // Section and then Property.
    if (!name.empty()) data.AddGroupingColumn(name);
  }
  data.SetColumnCondition("Group", "Section", "Costs");
  // Needs the grouping columns and the condition in place, and must run before the two fills,
  // which read their content from the DCF.
  data.BuildTree(dcf_.Columns, currencyCode_, converter_);
  FillGroupedTree(*tree_, dcf_);
  // Refilling replaces the items of the model, so the tree is expanded again after each pass.
  ShowAll(*treeList_);
  FillGroupedSource(*source_, dcf_);
  ShowAll(*sourceTreeList_);
}

}  // namespace brantor
