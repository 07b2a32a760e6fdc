/*
 * Asks the two questions of the validator as modal dialogs built on the stack, each returning true
 * only when the user accepts. Both share RichLabel for their text and AddButtons for Continue and
 * Cancel. The widgets are children of their dialog and are destroyed with it when the question
 * returns.
 */
#include "app/facade/qt_validator_prompts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/grid/elided_tip_delegate.h"

namespace brantor {

namespace {

// The rows a missing-rates grid shows below its header however few rates are missing.
constexpr int kInitialRows = 9;

QLabel* RichLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  // Markup is set explicitly, not detected from the text, so a caller's message may hold tags, and
  // a bare "<" or "&" in it is read as markup too.
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  return label;
}

// A fixed dialog whose "Continue" is the default and whose "Cancel" Escape presses.
void AddButtons(QDialog& dialog, QVBoxLayout& layout) {
  auto* buttons = new QDialogButtonBox(&dialog);
  // The roles drive the signals connected below: AcceptRole raises accepted, the standard Cancel
  // button raises rejected.
  QPushButton* proceed = buttons->addButton("Continue", QDialogButtonBox::AcceptRole);
  proceed->setObjectName("Continue");
  proceed->setDefault(true);
  buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("Cancel");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout.addWidget(buttons);
}

}  // namespace

bool TQtValidatorPrompts::AskContinue(const std::string& caption, const std::string& message) {
  QDialog dialog(parent_);
  dialog.setObjectName("CheckContinueDlgForm");
  dialog.setWindowTitle(QString::fromStdString(caption));
  auto* layout = new QVBoxLayout(&dialog);
  QLabel* text = RichLabel(QString::fromStdString(message), &dialog);
  text->setObjectName("HTMLText");
  text->setFixedSize(255, 60);
  layout->addWidget(text);
  AddButtons(dialog, *layout);
  dialog.setFixedSize(280, 116);
  // Escape and closing the window end in Rejected, so they count as not continuing.
  return dialog.exec() == QDialog::Accepted;
}

bool TQtValidatorPrompts::ContinueWithoutRates(const std::vector<TMissingRate>& rates) {
  QDialog dialog(parent_);
  dialog.setObjectName("ExchangeRatesMissingDlgForm");
  dialog.setWindowTitle("Missing Exchange Rates");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(RichLabel(
      "The following exchange rates are missing, as shown against the relevant properties.",
      &dialog));
  // No missing rates or four give 9 rows, twelve give 12; rows beyond the rates stay empty. The
  // size is cast because std::max needs both arguments of one type.
  auto* grid =
      new QTableWidget(std::max<int>(kInitialRows, static_cast<int>(rates.size())), 3, &dialog);
  grid->setObjectName("Grid");
  grid->setHorizontalHeaderLabels({"Property", "From", "To"});
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(21);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The view does not take ownership of a delegate; having the grid as parent is what deletes it.
  grid->setItemDelegate(new TElidedTipDelegate(grid));
  // The widths add up to 462, which leaves 20 of the dialog's fixed 482 for margins and frame.
  for (int column = 0; const int width : {334, 64, 64}) grid->setColumnWidth(column++, width);
  for (int row = 0; row < static_cast<int>(rates.size()); ++row) {
    const TMissingRate& rate = rates[static_cast<std::size_t>(row)];
    int column = 0;
    // The order must match the header labels Property, From, To. The grid takes ownership of each
    // item.
    for (const std::string* text : {&rate.Property, &rate.From, &rate.To}) {
      grid->setItem(row, column++, new QTableWidgetItem(QString::fromStdString(*text)));
    }
  }
  layout->addWidget(grid);
  layout->addWidget(
      RichLabel("Press <B>Continue</B> to use an implied exchange rate of <B>1.0000</B>", &dialog));
  AddButtons(dialog, *layout);
  dialog.setFixedSize(482, 369);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace brantor
