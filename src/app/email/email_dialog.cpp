/*
 * Lets the user choose what to mail, runs the mailing and stays open for another. The constructor
 * builds the check boxes from a table and pairs each with its output, which Choice reads back.
 * Send calls SendEmail from within the click handler, so events get through only when StepDone
 * processes them, and that is how a press of "Cancel" arrives. Closing goes through CloseOrCancel,
 * which reads sending_ to decide between cancelling and closing.
 */
#include "app/email/email_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/forms/form_widgets.h"
#include "ui/forms/named_widget.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

struct TBoxEntry {
  const char* Caption;
  const char* Name;
  TEmailOutput Output;
};

struct TGroupEntry {
  const char* Title;
  std::vector<TBoxEntry> Boxes;
};

// The order here sets only the places on screen; the order of writing comes from TEmailOutput.
const std::vector<TGroupEntry>& Groups() {
  static const std::vector<TGroupEntry> groups = {
      {"Valuation",
       {{"Detailed Valuation", "chkDetailedValuation", TEmailOutput::DetailedValuation},
        {"Summary Valuation", "chkSummaryValuation", TEmailOutput::SummaryValuation},
        {"Composite Valuation", "chkCompositeValuation", TEmailOutput::CompositeValuation},
        {"Running Yields", "chkRunningYields", TEmailOutput::RunningYields}}},
      {"Analysis",
       {{"Age Profile Charts", "chkAgeProfile", TEmailOutput::AgeProfile},
        {"Tenant Schedule", "chkTenantSchedule", TEmailOutput::TenantSchedule},
        {"Income Analysis (property only)", "chkIncomeAnalysis", TEmailOutput::IncomeAnalysis}}},
      {"DCF",
       {{"Summary", "chkDCFSummary", TEmailOutput::DCFSummary},
        {"Excel Worksheet", "chkExcelDCF", TEmailOutput::ExcelDCF}}},
      {"Portfolio Analysis",
       {{"Summary", "chkSummaryAnalysis", TEmailOutput::SummaryAnalysis},
        {"Category", "chkCategoryAnalysis", TEmailOutput::CategoryAnalysis}}},
  };
  return groups;
}

}  // namespace

void TEmailMacroProgress::StepDone(int index) {
  dialog_.bar_->setValue(index);
  // Draws the bar at once instead of waiting for a paint event.
  dialog_.bar_->repaint();
  // Lets "Cancel" be pressed while the mailing runs.
  QApplication::processEvents();
}

TEmailDlgForm::TEmailDlgForm(TbrEmailParts& parts, QWidget* parent)
    : QDialog(parent), parts_(parts) {
  setObjectName("EmailDlgForm");
  setWindowTitle("Email");
  // Widgets added to this layout become children of the dialog or of its group boxes and are
  // deleted with them, so the raw pointers need no delete.
  auto* layout = new QVBoxLayout(this);
  // A fixed border at the size the texts need in the desktop's font.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* scope = new QGroupBox;
  auto* scopeLayout = new QVBoxLayout(scope);
  scopeLayout->addWidget(
      new QLabel("Do you want to send the selected property or the entire portfolio?"));
  auto* radios = new QHBoxLayout;
  property_ = Named(new QRadioButton("Property"), "rbProperty");
  portfolio_ = Named(new QRadioButton("Portfolio"), "rbPortfolio");
  // Radio buttons with the same parent exclude each other, so one is always checked and Choice
  // need only read portfolio_.
  property_->setChecked(true);
  radios->addWidget(property_);
  radios->addWidget(portfolio_);
  radios->addStretch();
  scopeLayout->addLayout(radios);
  layout->addWidget(scope);
  layout->addWidget(new QLabel("Choose email attachments below, then press <B>Send</B>."));

  auto* grid = new QGridLayout;
  int index = 0;
  for (const TGroupEntry& group : Groups()) {
    auto* box = new QGroupBox(group.Title);
    auto* boxLayout = new QVBoxLayout(box);
    for (const TBoxEntry& entry : group.Boxes) {
      auto* check = Named(new QCheckBox(entry.Caption), entry.Name);
      boxLayout->addWidget(check);
      outputs_.emplace_back(check, entry.Output);
    }
    // Keeps the boxes at the top when the neighbouring group in the row is taller.
    boxLayout->addStretch();
    // Two groups to a row: indexes 0 to 3 land at (0,0), (0,1), (1,0) and (1,1).
    grid->addWidget(box, index / 2, index % 2);
    ++index;
  }
  layout->addLayout(grid);

  auto* bottom = new QHBoxLayout;
  modelFile_ = Named(new QCheckBox("Model (.brm) File"), "chkModelFile");
  modelFile_->setChecked(true);
  send_ = Named(new QPushButton("&Send"), "cmdSend");
  send_->setDefault(true);
  close_ = Named(new QPushButton("Close"), "cmdClose");
  bottom->addWidget(modelFile_);
  // The bar takes the room between the box and the buttons, so that a send moves nothing.
  bar_ = NewWorkBar("ProgressBar");
  bottom->addWidget(bar_, 1);
  bottom->addWidget(send_);
  bottom->addWidget(close_);
  layout->addLayout(bottom);

  ConnectGuarded(send_, &QPushButton::clicked, this, [this] { Send(); });
  ConnectGuarded(close_, &QPushButton::clicked, this, [this] { CloseOrCancel(); });
}

void TEmailDlgForm::Execute(TbrEmailParts& parts, QWidget* parent) {
  TEmailDlgForm dialog(parts, parent);
  dialog.exec();
}

TEmailChoice TEmailDlgForm::Choice() const {
  TEmailChoice choice;
  choice.Portfolio = portfolio_->isChecked();
  for (const auto& [check, output] : outputs_) {
    if (check->isChecked()) choice.Outputs.push_back(output);
  }
  choice.ModelFile = modelFile_->isChecked();
  return choice;
}

void TEmailDlgForm::Send() {
  // StepDone processes events during the mailing, so an enabled button could start a second
  // mailing inside the first.
  send_->setEnabled(false);
  close_->setText("Cancel");
  sending_ = true;
  progress_.Reset();
  // Restoring in a destructor covers an exception from SendEmail and its early return with no
  // property selected, when the bar was never shown.
  struct TRestore {
    TEmailDlgForm& dialog;
    ~TRestore() {
      dialog.bar_->hide();
      dialog.sending_ = false;
      dialog.send_->setEnabled(true);
      dialog.close_->setText("Close");
    }
  } restore{*this};
  // The choice is read once, before the run, so boxes changed while it is under way do not affect
  // it.
  SendEmail(Choice(), parts_, progress_, [this](int count) {
    // StepDone sets the bar to a step's index, so the maximum is one below the count: five
    // commands give 4. The lower limit keeps a count of zero from giving -1.
    bar_->setMaximum(std::max(count - 1, 0));
    bar_->setValue(0);
    bar_->show();
  });
}

// Cancelling only sets a flag and leaves the dialog open. The base class is named because a plain
// reject() would call the override, which comes back here without end.
void TEmailDlgForm::CloseOrCancel() {
  if (sending_)
    progress_.Cancel();
  else
    QDialog::reject();
}

// The window's close box and Escape while sending cancel the send instead of closing.
void TEmailDlgForm::reject() {
  CloseOrCancel();
}

}  // namespace brantor
