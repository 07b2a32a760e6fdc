/*
 * Edits the name and criteria of a virtual portfolio in a grid with a fixed number of rows. The
 * constructor gives each row two combos and a value item, and loading, storing and the text
 * accessors rely on finding them there. Load puts the criteria that fit into the rows and sets the
 * surplus aside; Store rebuilds the whole list from the rows and then the surplus. The portfolio
 * is written only after the dialog is accepted, which needs a plain name.
 */
#include "dialogs/virtual_portfolio_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/model/investment/virtual_portfolio.h"
#include "core/runtime/plain_name.h"
#include "core/runtime/text_compare.h"
#include "ui/forms/dialog_buttons.h"
#include "ui/grid/elided_tip_delegate.h"
#include "ui/grid/grid_view.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

namespace {

// Column numbers of the grid, in the order of its header labels.
enum { kField, kOperation, kValue };

const char* const kHelp =
    "Use commas to separate multiple values in the <B>Value</B> column to match ANY of those "
    "values.  For example, setting <B>Field</B> to <I>Sector</I> and <B>Value</B> to "
    "<I>Office,Retail</I> will select properties with either <I>Retail</I> OR <I>Office</I> in "
    "the <B>Sector</B> category.<BR><BR>Only properties matching ALL rows in the criteria will "
    "be selected.  For example, if <B>Field</B> is set to <I>Sector</I> and <B>Value</B> is set "
    "to <I>Retail</I> on one row, and <B>Field</B> is set to <I>Region</I> and <B>Value</B> is "
    "set to <I>South</I> on another row,  only properties in the <I>Retail Sector</I> AND in the "
    "<I>South Region</I> will be selected.";

// Qt makes the first item added the current one, so a new row starts with an empty field and the
// operation "(None)".
QComboBox* List(QWidget* parent, const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->addItems(items);
  return combo;
}

// Gives null for a cell without a combo, such as one in the value column. Callers use the result
// unchecked, so they must pass a row of the grid and kField or kOperation.
QComboBox* Combo(const QTableWidget& grid, int row, int column) {
  return qobject_cast<QComboBox*>(grid.cellWidget(row, column));
}

// Chooses text in combo, adding it when the list lacks it (a field read from a file).
void Choose(QComboBox& combo, const QString& text) {
  // MatchFixedString ignores case: "sector" from a file selects "Sector", and Store then writes
  // the list's spelling.
  int index = combo.findText(text, Qt::MatchFixedString);
  if (index < 0) {
    // Without the added item the text could not be shown, and Store, which reads the current text,
    // would replace it with another.
    combo.addItem(text);
    index = combo.count() - 1;
  }
  combo.setCurrentIndex(index);
}

}  // namespace

TVirtualPortfolioDlgForm::TVirtualPortfolioDlgForm(const std::vector<std::string>& fieldNames,
                                                   QWidget* parent)
    : QDialog(parent),
      txtName_(new QLineEdit(this)),
      grid_(new QTableWidget(kCriterionRows, 3, this)) {
  setObjectName("VirtualPortfolioDlgForm");
  setWindowTitle("Virtual Portfolio");
  txtName_->setObjectName("txtName");
  grid_->setObjectName("Grid");
  grid_->setHorizontalHeaderLabels({"Field", "Operation", "Value"});
  grid_->setColumnWidth(kField, 128);
  grid_->setColumnWidth(kOperation, 128);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(kCellEditTriggers);
  grid_->setItemDelegate(new TElidedTipDelegate(grid_));
  // The leading empty name marks an unused row, which Store skips.
  QStringList fields{""};
  for (const std::string& name : fieldNames) fields << QString::fromStdString(name);
  for (int row = 0; row < kCriterionRows; ++row) {
    grid_->setCellWidget(row, kField, List(grid_, fields));
    grid_->setCellWidget(row, kOperation,
                         List(grid_, {"(None)", "Equals", "Contains", "Starts With"}));
    // item() returns null for a cell never given one, and Load and Value use it unchecked, so each
    // row gets its item here.
    grid_->setItem(row, kValue, new QTableWidgetItem);
  }

  auto* help = new QLabel(kHelp, this);
  help->setTextFormat(Qt::RichText);
  help->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("btnOK");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("btnCancel");
  // accept is virtual, so OK reaches this class's own accept and its check of the name.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Name:", this));
  layout->addWidget(txtName_);
  layout->addWidget(new QLabel("Criteria:", this));
  layout->addWidget(grid_, 1);
  layout->addWidget(help);
  layout->addWidget(buttons);
  SettleDialogButtons(*this);
  resize(551, 500);
}

// Load only reads the portfolio, so a cancelled dialog leaves it unchanged.
bool TVirtualPortfolioDlgForm::Execute(VVirtualPortfolio& portfolio, QWidget* parent) {
  TVirtualPortfolioDlgForm dialog(portfolio.Finder.GetFieldNames(), parent);
  dialog.Load(portfolio);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.Store(portfolio);
  return true;
}

void TVirtualPortfolioDlgForm::Load(const VVirtualPortfolio& portfolio) {
  txtName_->setText(QString::fromStdString(portfolio.Name));
  // With 12 criteria, rows 0 to 8 show the first nine and the last three go to unshown_.
  const int count = std::min(portfolio.Criteria.GetCount(), kCriterionRows);
  // Emptied so that a second Load does not carry over the surplus of the portfolio before.
  unshown_.clear();
  for (int row = count; row < portfolio.Criteria.GetCount(); ++row) {
    const VCriteriaRow& criterion = portfolio.Criteria.GetRow(row);
    unshown_.push_back({criterion.FieldName, criterion.Operation, criterion.Expr});
  }
  for (int row = 0; row < count; ++row) {
    const VCriteriaRow& criterion = portfolio.Criteria.GetRow(row);
    Choose(*Combo(*grid_, row, kField), QString::fromStdString(criterion.FieldName));
    Choose(*Combo(*grid_, row, kOperation), QString::fromStdString(criterion.Operation));
    grid_->item(row, kValue)->setText(QString::fromStdString(criterion.Expr));
  }
}

void TVirtualPortfolioDlgForm::Store(VVirtualPortfolio& portfolio) const {
  portfolio.Name = txtName_->text().toStdString();
  // Add appends, so the old criteria go first. Rows without a field are left out and later ones
  // close up.
  portfolio.Criteria.Clear();
  for (int row = 0; row < kCriterionRows; ++row) {
    const std::string field = Field(row).toStdString();
    // Only the field decides whether a row is used: one with a field is stored even if its
    // operation is "(None)" or its value is empty.
    if (field.empty() || SameText(field, "(none)")) continue;
    portfolio.Criteria.Add(field, Operation(row).toStdString(), Value(row).toStdString());
  }
  // The surplus follows the rows, which keeps the original order. If one of nine filled rows is
  // blanked, the first surplus criterion moves into the ninth row at the next Load.
  for (const TCriterion& criterion : unshown_)
    portfolio.Criteria.Add(criterion.Field, criterion.Operation, criterion.Value);
  // Set on each store, whether or not the criteria changed.
  portfolio.NeedsRefresh = true;
}

void TVirtualPortfolioDlgForm::accept() {
  if (!IsPlainName(txtName_->text().toStdString())) {
    ProgramMessageBoxes().Error("Portfolio name can only contain alpha-numeric characters");
    // Returning without calling the base keeps the dialog open with its entries, so the name can
    // be corrected.
    return;
  }
  QDialog::accept();
}

QString TVirtualPortfolioDlgForm::Field(int row) const {
  return Combo(*grid_, row, kField)->currentText();
}

QString TVirtualPortfolioDlgForm::Operation(int row) const {
  return Combo(*grid_, row, kOperation)->currentText();
}

QString TVirtualPortfolioDlgForm::Value(int row) const {
  return grid_->item(row, kValue)->text();
}

}  // namespace brantor
