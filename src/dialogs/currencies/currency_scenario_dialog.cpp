#include "dialogs/currencies/currency_scenario_dialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include "core/currencies/currency_code.h"
#include "core/currencies/fx_rate_scenario.h"
#include "core/options/options.h"
#include "core/runtime/number_format.h"
#include "ui/editors/date_edit.h"
#include "ui/editors/editor_text.h"
#include "ui/editors/leaving_window.h"
#include "ui/editors/link_edit.h"
#include "ui/editors/typed_figure.h"
#include "ui/forms/execute_on_copy.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/message_boxes.h"
#include "ui/prompts/program_prompts.h"

namespace brantor {

namespace {

// An exchange rate is never below 0; a blank cell is no rate.
constexpr TFigure kExchangeRate{.Lowest = 0};

std::vector<std::string> ListedCodes() {
  const VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  std::vector<std::string> listed;
  for (int index = 0; index < codes.GetCount(); ++index)
    listed.push_back(codes.GetItem(index).Code);
  return listed;
}

}  // namespace

TCurrencyScenarioDlgForm::TCurrencyScenarioDlgForm(VFXRateScenario& scenario,
                                                   std::vector<std::string> codes, QWidget* parent)
    : TBrantorDialog(parent),
      scenario_(scenario),
      matrix_(std::move(codes), scenario),
      grid_(new QTableWidget),
      autoInvert_(new QCheckBox("Auto Invert")) {
  TSectionForm form(Body());
  auto* date = new TDateEdit;
  date->setObjectName("ScenarioDate");
  form.AddRow("Date:", date);
  auto* source = new QLineEdit;
  source->setObjectName("Source");
  form.AddRow("Source:", source);
  auto* description = new QPlainTextEdit;
  description->setObjectName("Description");
  description->setMaximumHeight(60);
  form.AddRow("Description:", description);
  auto* url = new TLinkEdit;
  url->setObjectName("URL");
  form.AddRow("Link:", url);
  grid_->setObjectName("Grid");
  form.AddRow("Exchange Rates:", grid_);
  autoInvert_->setObjectName("btnAutoInvert");
  autoInvert_->setChecked(true);
  form.AddField(autoInvert_);

  Fields()
      .Date(date, scenario.Date)
      .Text(source, scenario.Source)
      .Text(url, scenario.URL)
      .Custom(
          [description, &scenario] {
            description->setPlainText(QString::fromStdString(scenario.Description));
          },
          [description, &scenario] {
            scenario.Description = description->toPlainText().toStdString();
          });
  Fields().Load();
  FillGrid();
  // The grid is filled once from the matrix; OK reads every cell back.
  Fields().Custom([] {}, [this] { StoreRates(); });
  ConnectGuarded(grid_, &QTableWidget::itemChanged, this,
                 [this](QTableWidgetItem* cell) { CellEdited(cell); });
  grid_->setFocus();
  resize(520, 420);
}

bool TCurrencyScenarioDlgForm::Execute(VFXRateScenario& scenario, const QString& caption,
                                       QWidget* parent) {
  return ExecuteOnCopy(scenario, [&caption, parent](VFXRateScenario& copy) {
    TCurrencyScenarioDlgForm dialog(copy, ListedCodes(), parent);
    dialog.setWindowTitle(caption);
    return dialog.exec() == QDialog::Accepted;
  });
}

void TCurrencyScenarioDlgForm::FillGrid() {
  const int size = matrix_.Size();
  grid_->setRowCount(size);
  grid_->setColumnCount(size);
  QStringList headers;
  for (int index = 0; index < size; ++index) headers << QString::fromStdString(matrix_.Code(index));
  grid_->setHorizontalHeaderLabels(headers);
  grid_->setVerticalHeaderLabels(headers);
  for (int from = 0; from < size; ++from) {
    for (int to = 0; to < size; ++to) {
      auto* cell = new QTableWidgetItem;
      cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (matrix_.IsDiagonal(from, to)) {
        cell->setText("1");
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(QColor(Qt::lightGray));
      } else {
        cell->setText(RateText(matrix_.Rate(from, to)));
        cell->setData(Qt::UserRole, cell->text());
      }
      grid_->setItem(from, to, cell);
    }
  }
}

void TCurrencyScenarioDlgForm::accept() {
  // A rate still in its editor, as when OK is pressed without the focus leaving it, is read
  // first; refused, the cell keeps its figure and the text waits in its editor.
  if (auto* editor = qobject_cast<QLineEdit*>(grid_->focusWidget());
      editor != nullptr && editor->isVisible() && grid_->currentItem() != nullptr) {
    const QString typed = editor->text();
    emit grid_->itemDelegate()->commitData(editor);
    if (grid_->currentItem()->text() != typed) return;
  }
  // A rate that stayed as typed when the focus went to a button is refused now.
  for (int from = 0; from < matrix_.Size(); ++from) {
    for (int to = 0; to < matrix_.Size(); ++to) {
      QTableWidgetItem& cell = *grid_->item(from, to);
      if (const std::optional<std::string> refusal = RateRefusal(cell)) {
        grid_->setCurrentItem(&cell);
        return Refuse(cell, *refusal);
      }
    }
  }
  TBrantorDialog::accept();
}

void TCurrencyScenarioDlgForm::CellEdited(QTableWidgetItem* cell) {
  const int from = cell->row();
  const int to = cell->column();
  if (matrix_.IsDiagonal(from, to)) return;
  if (const std::optional<std::string> refusal = RateRefusal(*cell)) {
    // Left for a button, the text stays as typed until OK reads it.
    if (FocusAwayFromFields(*grid_) && !LeavingWindow(*grid_)) return;
    return Refuse(*cell, *refusal);
  }
  // The cell's Qt::UserRole holds the last text it took, so a refused one is put back.
  const QSignalBlocker quietCell(grid_);
  cell->setData(Qt::UserRole, cell->text());
  if (!autoInvert_->isChecked()) return;
  matrix_.SetRate(from, to, CellRate(*cell));
  matrix_.Invert(from, to);
  QTableWidgetItem& reverse = *grid_->item(to, from);
  reverse.setText(RateText(matrix_.Rate(to, from)));
  reverse.setData(Qt::UserRole, reverse.text());
}

std::optional<std::string> TCurrencyScenarioDlgForm::RateRefusal(const QTableWidgetItem& cell) {
  return NumberRefusal(cell.text().trimmed().toStdString(), "", kExchangeRate);
}

void TCurrencyScenarioDlgForm::Refuse(QTableWidgetItem& cell, const std::string& warning) {
  // The cell keeps its figure, as every grid's does, so that Escape in the editor puts it back.
  const QString typed = cell.text();
  {
    const QSignalBlocker quietCell(grid_);
    cell.setText(cell.data(Qt::UserRole).toString());
  }
  // Text abandoned with the dialog goes without a word.
  if (LeavingWindow(*grid_)) return;
  // The text stays as typed, in the cell's editor again for the user to mend, once the cell's
  // edit is over: a box opened while it commits would take the focus midway.
  QTimer::singleShot(0, this, [this, &cell, warning, typed] {
    ProgramMessageBoxes().Warning(warning);
    grid_->setCurrentItem(&cell);
    grid_->editItem(&cell);
    if (auto* editor = qobject_cast<QLineEdit*>(grid_->focusWidget())) {
      editor->setText(typed);
      editor->selectAll();
    }
  });
}

void TCurrencyScenarioDlgForm::StoreRates() {
  for (int from = 0; from < matrix_.Size(); ++from) {
    for (int to = 0; to < matrix_.Size(); ++to)
      matrix_.SetRate(from, to, CellRate(*grid_->item(from, to)));
  }
  matrix_.Store(scenario_);
}

QString TCurrencyScenarioDlgForm::RateText(double rate) {
  return QString::fromStdString(FormatFloat("0.0000", rate));
}

double TCurrencyScenarioDlgForm::CellRate(const QTableWidgetItem& cell) {
  // A blank cell counts as no rate; any other text was refused as it was typed, or by OK.
  return ReadNumberText(cell.text().trimmed().toStdString(), "").value_or(0);
}

}  // namespace brantor
