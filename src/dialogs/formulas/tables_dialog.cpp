/*
 * Shows a table of valuation factors that follows the chosen formula, the typed figures and two
 * scroll bars. The editors hold the state: Input gathers them, TFormulaTable::Texts turns them
 * into strings, and FillGrid copies those into the model and its headers. A scroll bar does not
 * move the view; Scroll writes a new first rate or term into the editor and then takes the same
 * path as typing, through InputChange. That call also sets both bars from the editors, so bars and
 * figures agree.
 */
#include "dialogs/formulas/tables_dialog.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/editors/number_edit.h"
#include "ui/editors/percent_edit.h"
#include "ui/forms/typed_text.h"
#include "ui/forms/window_teardown.h"
#include "ui/grid/elided_tip_delegate.h"
#include "ui/grid/frozen_table_view.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

constexpr int kGridColumns = TFormulaTable::kRateColumns;
constexpr int kGridRows = TFormulaTable::kTermRows;

// The editor is created without a parent; it gets one when NewInputs adds it to the form layout.
TNumberEdit* NewYears(const char* name, double value) {
  auto* edit = new TNumberEdit(nullptr, "0.0000");
  edit->setObjectName(name);
  edit->SetValue(value);
  return edit;
}

TNumberEdit* NewRate(const char* name, double value) {
  auto* edit = new TPercentEdit;
  edit->setObjectName(name);
  edit->SetValue(value);
  return edit;
}

// A rate is never below 0: a negative one typed shows as 0.
double NonNegative(TNumberEdit* edit) {
  const double value = edit->Value();
  if (value < 0) edit->SetValue(0);
  return std::max(value, 0.0);
}

// Maps Qt's slider actions to the table's own. SliderNoAction, or a number not listed, gives
// nothing, and Scroll then leaves the table alone.
std::optional<TTableScroll> ScrollOf(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
      return TTableScroll::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return TTableScroll::LineDown;
    case QAbstractSlider::SliderPageStepSub:
      return TTableScroll::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
      return TTableScroll::PageDown;
    case QAbstractSlider::SliderMove:
      return TTableScroll::Thumb;
    case QAbstractSlider::SliderToMinimum:
      return TTableScroll::Top;
    case QAbstractSlider::SliderToMaximum:
      return TTableScroll::Bottom;
    default:
      return std::nullopt;
  }
}

}  // namespace

TTablesDlgForm::TTablesDlgForm(QWidget* parent)
    : QDialog(parent),
      formula_(new QButtonGroup(this)),
      years_(NewYears("Years", 0)),
      yearsInterval_(NewYears("YearsInterval", 1)),
      rate_(NewRate("Rate", 10)),
      rateInterval_(NewRate("RateInterval", 0.25)),
      sinkingFund_(NewRate("SinkingFund", 0)),
      tax_(NewRate("Tax", 0)) {
  setObjectName("TablesDlgForm");
  setWindowTitle("Formula Tables");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  auto* close = new QLabel("<a href=\"close\">Close</a>");
  close->setObjectName("pnlTopAnchor");
  connect(close, &QLabel::linkActivated, this, &QDialog::reject);
  auto* top = new QHBoxLayout;
  top->addStretch(1);
  top->addWidget(close);

  auto* body = new QHBoxLayout;
  body->addWidget(NewInputs());
  body->addWidget(NewTable(), 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(body, 1);

  // Both need the finished dialog: FormulaClick uses the labels made in NewInputs, InputChange the
  // grid and bars made in NewTable.
  FormulaClick();
  InputChange();
  // Wide enough for the longest rate and term the bars reach.
  cells_->setHeaderData(0, Qt::Horizontal, "300.000%");
  // The widest texts are put in the headers for measuring only. The header width and the column
  // widths taken from them become the grid's minimum width, and the FillGrid below puts the real
  // rate and term back.
  cells_->setHeaderData(0, Qt::Vertical, "Perpetuity");
  grid_->verticalHeader()->setFixedWidth(grid_->verticalHeader()->sizeHint().width());
  grid_->resizeColumnsToContents();
  int width = 2 * grid_->frameWidth() + grid_->verticalHeader()->width();
  // The columns must be summed before the header is switched to Stretch, since from then on their
  // widths follow the space available and no longer the contents.
  for (int column = 0; column < kGridColumns; ++column) width += grid_->columnWidth(column);
  grid_->setMinimumWidth(width);
  // The rates share the width the dialog gives the table.
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  FillGrid();
  setFixedSize(sizeHint().expandedTo(QSize(742, 517)));
}

TTablesDlgForm::~TTablesDlgForm() {
  QuietenForTeardown(*this);
}

QWidget* TTablesDlgForm::NewInputs() {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* formulas = new QGroupBox("Formula");
  formulas->setObjectName("Formula");
  auto* formulaLayout = new QVBoxLayout(formulas);
  const char* captions[] = {"YP (Annually in Arrears)", "YP (Quarterly in Advance)",
                            "PV (Present Value)", "FV (Amount of \u00a31)"};
  // The button's id is its index, and Input casts that id to TTableFormula, so the captions must
  // stay in the order of the enumerators.
  for (int index = 0; index < 4; ++index) {
    auto* button = new QRadioButton(captions[index]);
    button->setObjectName(QString("Formula%1").arg(index));
    formula_->addButton(button, index);
    formulaLayout->addWidget(button);
  }
  // One formula is checked from the start, so checkedId gives 0 here rather than the -1 of a group
  // with nothing checked.
  formula_->button(0)->setChecked(true);
  ConnectGuarded(formula_, &QButtonGroup::idClicked, this, [this] {
    FormulaClick();
    InputChange();
  });
  layout->addWidget(formulas);

  auto* inputs = new QGroupBox("Input");
  auto* form = new QFormLayout(inputs);
  form->addRow("Years:", years_);
  form->addRow("Interval:", yearsInterval_);
  form->addRow("Rate:", rate_);
  form->addRow("Interval:", rateInterval_);
  lblSinkingFund_ = new QLabel("Sinking Fund:");
  lblTax_ = new QLabel("Tax:");
  form->addRow(lblSinkingFund_, sinkingFund_);
  form->addRow(lblTax_, tax_);
  // The six editors share one handler, because a change in one of them can alter every cell of the
  // table.
  for (TNumberEdit* edit : {years_, yearsInterval_, rate_, rateInterval_, sinkingFund_, tax_}) {
    edit->setMaximumWidth(90);
    ConnectGuarded(edit, &TFormattedEdit::Taken, this, [this] { InputChange(); });
  }
  layout->addWidget(inputs);
  layout->addStretch(1);
  return column;
}

QWidget* TTablesDlgForm::NewTable() {
  // The rates head the columns and the terms the rows, so the keys move over the factors only.
  grid_ = new TFrozenTableView;
  grid_->setObjectName("Grid");
  cells_ = new QStandardItemModel(kGridRows, kGridColumns, grid_);
  grid_->setModel(cells_);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  QFont bold = grid_->font();
  bold.setBold(true);
  for (QHeaderView* header : {grid_->horizontalHeader(), grid_->verticalHeader()}) {
    header->setFont(bold);
    header->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header->setSectionsClickable(false);
  }
  // A row is the font height plus 6, but at least 21: a font 14 high gives 21, one 18 high gives
  // 24. The minimum height below counts one row more than the terms, for the line of rates.
  const int rowHeight = std::max(21, grid_->fontMetrics().height() + 6);
  grid_->verticalHeader()->setMinimumSectionSize(rowHeight);
  grid_->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid_->horizontalHeader()->setFixedHeight(rowHeight);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setAlternatingRowColors(true);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setItemDelegate(new TElidedTipDelegate(grid_));
  // The rows share the height the dialog gives the table, leaving no empty band under it.
  grid_->setMinimumHeight((kGridRows + 1) * rowHeight + 2 * grid_->frameWidth());
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column)
      cells_->setData(cells_->index(row, column), int(Qt::AlignRight | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);

  sbRate_ = new QScrollBar(Qt::Horizontal);
  sbRate_->setObjectName("sbRate");
  sbYears_ = new QScrollBar(Qt::Vertical);
  sbYears_->setObjectName("sbYears");
  // The bars hold whole numbers from 0 to 300, the same limits ScrolledTableValue clamps to, so a
  // bar can stand for the whole part of any value a scroll gives.
  for (QScrollBar* bar : {sbRate_, sbYears_}) bar->setRange(0, kTableScrollMaximum);
  // A page moves by the lines shown, the caption's line among them. Scrolling is free of the
  // reading before acts, yet here it works the table out afresh from the rate and years typed.
  ConnectActing(sbRate_, &QScrollBar::actionTriggered, this, [this](int action) {
    Scroll(sbRate_, rate_, rateInterval_, kGridColumns + 1, action);
  });
  // With the starting interval of 1 year a page is 20 lines, so it moves the first term by 20
  // years. For the rates a page is 8 lines, 2 % at the starting step of 0.25.
  ConnectActing(sbYears_, &QScrollBar::actionTriggered, this, [this](int action) {
    Scroll(sbYears_, years_, yearsInterval_, kGridRows + 1, action);
  });

  auto* table = new QWidget;
  auto* layout = new QGridLayout(table);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(grid_, 0, 0);
  layout->addWidget(sbYears_, 0, 1);
  layout->addWidget(sbRate_, 1, 0);
  layout->setRowStretch(0, 1);
  return table;
}

// Though const, this can change what the user sees: NonNegative writes 0 back into a rate editor
// that holds a negative figure. The two year fields are passed on as typed.
TFormulaTableInput TTablesDlgForm::Input() const {
  return {.Formula = static_cast<TTableFormula>(formula_->checkedId()),
          .Years = years_->Value(),
          .YearsInterval = yearsInterval_->Value(),
          .Rate = NonNegative(rate_),
          .RateInterval = NonNegative(rateInterval_),
          .SinkingFund = NonNegative(sinkingFund_),
          .Tax = NonNegative(tax_)};
}

void TTablesDlgForm::FormulaClick() {
  // Ids 0 and 1 are the two years' purchase formulas. The others make no use of sinking fund and
  // tax, so those editors are disabled but keep their figures for a return to years' purchase.
  const bool yearsPurchase = formula_->checkedId() <= 1;
  for (QWidget* widget :
       std::initializer_list<QWidget*>{sinkingFund_, tax_, lblSinkingFund_, lblTax_})
    widget->setEnabled(yearsPurchase);
}

void TTablesDlgForm::InputChange() {
  // The grid is filled first because that corrects negative rates, and the bar below then reads
  // the corrected figure.
  FillGrid();
  // A bar takes the whole part only, so 10.75 puts it at 10. Setting the value from code does not
  // raise actionTriggered, so this does not lead back into Scroll.
  sbRate_->setValue(static_cast<int>(std::trunc(rate_->Value())));
  sbYears_->setValue(static_cast<int>(std::trunc(years_->Value())));
}

void TTablesDlgForm::FillGrid() {
  // Row 0 and column 0 of the texts are headings, which the view keeps in its headers. Cell (row,
  // column) of the model is therefore texts[row + 1][column + 1].
  const std::vector<std::vector<std::string>> texts = TFormulaTable::Texts(Input());
  // Painting is held back until the cells are all set, so the table changes in one go.
  grid_->setUpdatesEnabled(false);
  for (int column = 0; column < kGridColumns; ++column)
    cells_->setHeaderData(column, Qt::Horizontal, QString::fromStdString(texts[0][column + 1]));
  for (int row = 0; row < kGridRows; ++row) {
    cells_->setHeaderData(row, Qt::Vertical, QString::fromStdString(texts[row + 1][0]));
    for (int column = 0; column < kGridColumns; ++column)
      cells_->setData(cells_->index(row, column),
                      QString::fromStdString(texts[row + 1][column + 1]));
  }
  grid_->setUpdatesEnabled(true);
}

void TTablesDlgForm::Scroll(QScrollBar* bar, TNumberEdit* value, TNumberEdit* step, int lines,
                            int action) {
  const std::optional<TTableScroll> scroll = ScrollOf(action);
  if (!scroll) return;
  // Qt raises actionTriggered after moving the slider position but before changing the bar's
  // value, so sliderPosition is where the thumb was dragged to, while value would still be the old
  // place.
  const double scrolled =
      ScrolledTableValue(value->Value(), step->Value(), lines, *scroll, bar->sliderPosition());
  value->SetValue(scrolled);
  InputChange();
  // The bar applies its own step once this returns; it is to stay where the value put it.
  bar->setSliderPosition(bar->value());
}

void TTablesDlgForm::Execute(QWidget* parent) {
  TTablesDlgForm dialog(parent);
  dialog.exec();
}

}  // namespace brantor
