/*
 * Edits a term through three spin boxes, one per part, without carrying between them. SetText
 * parses into a period and GetText formats the boxes back; EditTermText wraps both round a line
 * edit and writes to it only after OK.
 */
#include "dialogs/dcf/accounts/term_dialog.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <limits>

namespace brantor {

namespace {

QSpinBox* NewPart(const char* name, QWidget* parent) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(name);
  // A term's parts are not limited: 18 months stays 18 months.
  edit->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  edit->setMinimumWidth(80);
  return edit;
}

}  // namespace

TTermDlgForm::TTermDlgForm(QWidget* parent)
    : TBrantorDialog(parent),
      years_(NewPart("Years", Body())),
      months_(NewPart("Months", Body())),
      days_(NewPart("Days", Body())) {
  setWindowTitle("Term");
  auto* layout = new QFormLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addRow("Years:", years_);
  layout->addRow("Months:", months_);
  layout->addRow("Days:", days_);
  setFixedSize(sizeHint());
}

void TTermDlgForm::SetPeriod(const VPeriod& period) {
  years_->setValue(period.Years);
  months_->setValue(period.Months);
  days_->setValue(period.Days);
}

void TTermDlgForm::SetText(const std::string& text) {
  SetPeriod(TextToPeriod(text));
}

VPeriod TTermDlgForm::GetPeriod() const {
  // The initialisers are named and must follow the order in which VPeriod declares its members,
  // hence days first.
  return {.Days = days_->value(), .Months = months_->value(), .Years = years_->value()};
}

std::string TTermDlgForm::GetText() const {
  return PeriodToText(GetPeriod());
}

std::optional<VPeriod> EditTermText(QLineEdit& term, QWidget* parent) {
  TTermDlgForm dialog(parent);
  // Text that cannot be parsed raises here, before the dialog opens and with the line edit
  // unchanged.
  dialog.SetText(term.text().toStdString());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  term.setText(QString::fromStdString(dialog.GetText()));
  return dialog.GetPeriod();
}

}  // namespace brantor
