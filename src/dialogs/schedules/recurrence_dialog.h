#pragma once

#include "ui/forms/brantor_dialog.h"

class QButtonGroup;
class QStackedWidget;

namespace brantor {

class VRecurrence;

// When a recurring cost falls due: weekly, monthly or yearly, each kind with its own panel of
// details, between optional limit dates, with an amount per year or in total.
class TRecurrenceDlgForm : public TBrantorDialog {
  Q_OBJECT

 public:
  // recurrence: the working copy, written when OK is pressed.
  explicit TRecurrenceDlgForm(VRecurrence& recurrence, QWidget* parent = nullptr);

  // Edits a copy of recurrence, given back only on OK. True on OK.
  static bool Execute(VRecurrence& recurrence, QWidget* parent = nullptr);

 private:
  // The panels of pnlMain, by the kind's button id; 0 shows nothing.
  enum TKind { kNone, kWeekly, kMonthly, kYearly };

  QWidget* NewWeeklyPanel();
  QWidget* NewMonthlyPanel();
  QWidget* NewDatePanel();
  void BindFields(VRecurrence& recurrence);
  TKind Kind() const;

  QButtonGroup* kinds_;
  QButtonGroup* weekDays_;
  QStackedWidget* main_;
};

}  // namespace brantor
