#pragma once

#include "core/profiles/rental_events.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "ui/forms/brantor_dialog.h"

class QRadioButton;

namespace brantor {

class TDateEdit;
class TMoneyEdit;

// Asks for one review or step of a rental profile: its date and amount.
class TAddReviewDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  explicit TAddReviewDlgForm(const std::string& currencyCode, QWidget* parent = nullptr);

  TDateTime Date() const;
  Money Amount() const;
  // Review unless "Step" is chosen.
  TRentEvent Event() const;

 private:
  TDateEdit* date_;
  TMoneyEdit* amount_;
  QRadioButton* step_;
};

}  // namespace brantor
