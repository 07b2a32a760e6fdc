/*
 * Builds a small form for one review or step and leaves the use of the answers to the caller, who
 * reads them through the getters once the dialog is accepted. The getters read the widgets
 * directly, so the dialog must still exist then.
 */
#include "dialogs/unit/profile/add_review_dialog.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/editors/date_edit.h"
#include "ui/editors/money_edit.h"
#include "ui/forms/section_form.h"

namespace brantor {

TAddReviewDlgForm::TAddReviewDlgForm(const std::string& currencyCode, QWidget* parent)
    : TBrantorDialog(parent),
      date_(new TDateEdit),
      amount_(new TMoneyEdit),
      step_(new QRadioButton("Step")) {
  setWindowTitle("Add Review");
  auto* page = new QWidget(Body());
  auto* layout = new QVBoxLayout(Body());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page);
  TSectionForm form(page);
  date_->setObjectName("Date");
  form.AddRow("Date:", date_);
  amount_->setObjectName("Amount");
  amount_->SetCurrency(currencyCode);
  form.AddRow("Amount:", amount_);
  auto* review = new QRadioButton("Review");
  review->setObjectName("btnReview");
  // Checked from the start, so that one of the two events is chosen even if the user touches
  // neither button.
  review->setChecked(true);
  step_->setObjectName("btnStep");
  form.AddField(NewFieldRow({review, step_}));
  form.EndPage();
}

TDateTime TAddReviewDlgForm::Date() const {
  return date_->Value();
}

Money TAddReviewDlgForm::Amount() const {
  return amount_->Value();
}

TRentEvent TAddReviewDlgForm::Event() const {
  // Only the Step button is kept as a member, since anything but Step means Review.
  return step_->isChecked() ? TRentEvent::Step : TRentEvent::Review;
}

}  // namespace brantor
