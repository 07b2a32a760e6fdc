#pragma once

#include <array>

#include "dialogs/unit/payments/rent_payment_choices.h"
#include "ui/forms/brantor_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace brantor {

class VRentReceived;

// Edits when a rent is received: on a set of quarter days, weekly on a weekday, monthly on a day,
// or quarterly, half-yearly or yearly from a day and month, in advance or in arrear. The panel
// beside the choices shows the details of the one chosen.
class TRentPaymentsDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // terms: the working copy edited in place.
  explicit TRentPaymentsDlgForm(VRentReceived& terms, QWidget* parent = nullptr);

  // Edits a copy of terms, given back only on OK. True on OK.
  static bool Execute(VRentReceived& terms, QWidget* parent = nullptr);

 private:
  QWidget* NewQuarterDaysPanel();
  QWidget* NewWeeklyPanel();
  QWidget* NewMonthlyPanel();
  QWidget* NewDatePanel();
  void Show(const TRentPaymentChoices& choices);
  TRentPaymentChoices Choices() const;
  void ShowDetailPanel();

  std::array<QRadioButton*, 6> recurrences_{};  // in the order of TRentRecurrence
  std::array<QRadioButton*, 7> weekDays_{};     // Sunday first
  QCheckBox* advance_;
  QStackedWidget* details_;
  QListWidget* quarterDays_ = nullptr;
  QSpinBox* weeklyFrequency_ = nullptr;
  QSpinBox* monthlyDay_ = nullptr;
  QSpinBox* monthlyFrequency_ = nullptr;
  QComboBox* dateMonth_ = nullptr;
  QSpinBox* dateDay_ = nullptr;
};

// The read-only field that shows how a rent is received, wide enough for the longest of the
// patterns' names.
QLineEdit* NewRentReceivedField();

}  // namespace brantor
