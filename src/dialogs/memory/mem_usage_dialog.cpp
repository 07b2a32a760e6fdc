/*
 * Shows a snapshot of memory use and model size in a dialog of fixed size. Execute gathers the
 * figures and the constructor turns them into label texts at once, so nothing is refreshed while
 * the dialog is open.
 */
#include "dialogs/memory/mem_usage_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/runtime/number_format.h"
#include "core/runtime/process_memory.h"
#include "dialogs/memory/metrics.h"

namespace brantor {

namespace {

QString WholeNumber(double value) {
  return QString::fromStdString(FormatFloat("#,##0", value));
}

// The division is on integers, so a part of a kilobyte is dropped: 2047 bytes show as 1KB and
// 1536000 as 1,500KB.
QString Kilobytes(std::uint64_t bytes) {
  return WholeNumber(static_cast<double>(bytes / 1024)) + "KB";
}

}  // namespace

TMemUsageDlgForm::TMemUsageDlgForm(const TMemoryUsageSummary& memory, const VMetrics& metrics,
                                   QWidget* parent)
    : QDialog(parent) {
  setObjectName("MemUsageDlgForm");
  setWindowTitle("Memory Usage");
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignRight);
  const std::pair<const char*, QString> rows[] = {
      {"lblAllocated", Kilobytes(memory.Allocated)},
      {"lblOverhead", Kilobytes(memory.Overhead)},
      {"lblPercentage", QString::fromStdString(FormatFloat("0.000%", memory.Efficiency))},
      {"lblProperties", WholeNumber(metrics.PropertyCount)},
      {"lblUnits", WholeNumber(metrics.UnitCount)},
      {"lblAverageUnits", WholeNumber(metrics.AverageUnits)},
      {"lblMostUnits", WholeNumber(metrics.MostUnits)},
  };
  // Matched to rows by position: a row added or moved there needs its caption at the same index
  // here.
  const char* captions[] = {"Allocated:", "Overhead:",  "Efficiency:", "Properties:",
                            "Units:",     "Av. Units:", "Most Units:"};
  for (std::size_t row = 0; row < std::size(rows); ++row) {
    auto* value = new QLabel(rows[row].second);
    value->setObjectName(rows[row].first);
    // Lets the user select a figure with the mouse and copy it.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(captions[row], value);
  }
  // One button, both the default and the answer to Escape.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName("OK");
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch(1);
  layout->addWidget(buttons);
  // At least 359 by 292, and larger when the contents ask for more.
  setFixedSize(sizeHint().expandedTo(QSize(359, 292)));
}

void TMemUsageDlgForm::Execute(const VModel& model, const VProcessMemory& memory, QWidget* parent) {
  VMetrics metrics(model);
  // Must come before the dialog is made: the counts start at zero, and the constructor copies them
  // into its labels.
  metrics.Calculate();
  TMemUsageDlgForm dialog(memory.GetMemoryUsageSummary(), metrics, parent);
  dialog.exec();
}

}  // namespace brantor
