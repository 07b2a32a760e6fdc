/*
 * Builds the rent payments dialog from radio buttons beside a stack of detail panels and moves
 * values between these widgets and the terms. Loading runs from the terms through
 * TRentPaymentChoices::Of into Show; saving runs from Choices through Store. Button positions,
 * array indexes and enum values are the same numbers throughout, so their orders must agree. The
 * panels have to be built before the first load, because Show writes to widgets they create.
 */
#include "dialogs/unit/payments/rent_payments_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/options/options.h"
#include "core/profiles/rent_received.h"
#include "core/schedules/quarter_days_profile.h"
#include "ui/editors/field_width.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/form_widgets.h"
#include "ui/forms/section_form.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

// The detail panels in the stack, and which recurrence shows which.
enum TPanel { kQuarterDaysPanel, kWeeklyPanel, kMonthlyPanel, kDatePanel };

// The result is used directly as the stack index. Quarterly, half-yearly and yearly rents all need
// a month and a day, so they share the date panel through the default case.
TPanel PanelOf(TRentRecurrence recurrence) {
  switch (recurrence) {
    case TRentRecurrence::QuarterDays:
      return kQuarterDaysPanel;
    case TRentRecurrence::Weekly:
      return kWeeklyPanel;
    case TRentRecurrence::Monthly:
      return kMonthlyPanel;
    default:
      return kDatePanel;
  }
}

// A whole number typed in digits; no range is checked here.
QSpinBox* NewNumber(const char* name) {
  auto* edit = new QSpinBox;
  edit->setObjectName(name);
  // Replaces Qt's default upper limit of 99. The spin box clamps what it is given, so a stored
  // 12000 would show, and be saved, as 9999.
  edit->setRange(0, 9999);
  edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
  edit->setFixedWidth(48);
  return edit;
}

QWidget* NewPanel(const char* name) {
  auto* panel = new QWidget;
  panel->setObjectName(name);
  return panel;
}

}  // namespace

// The load and save callbacks keep a reference to terms, so terms must outlive the dialog.
TRentPaymentsDlgForm::TRentPaymentsDlgForm(VRentReceived& terms, QWidget* parent)
    : TBrantorDialog(parent), advance_(new QCheckBox("Advance")), details_(new QStackedWidget) {
  setWindowTitle("Rent Payments");
  QWidget* page = NewSinglePage(Body(), "General");
  auto* layout = new QHBoxLayout(page);
  auto* choices = new QVBoxLayout;
  auto* group = new QButtonGroup(this);
  // Listed in the order of TRentRecurrence: Show and Choices cast between an index here and the
  // enum, so a swapped pair would store the wrong recurrence.
  static constexpr std::array<std::pair<const char*, const char*>, 6> kRecurrences{
      {{"btnQuarterDays", "Quarter Days"},
       {"btnWeekly", "Weekly"},
       {"btnMonthly", "Monthly"},
       {"btnQuarterly", "Quarterly"},
       {"btnHalfYearly", "Half Yearly"},
       {"btnYearly", "Yearly"}}};
  for (std::size_t index = 0; index < kRecurrences.size(); ++index) {
    auto* button = new QRadioButton(kRecurrences[index].second);
    button->setObjectName(kRecurrences[index].first);
    group->addButton(button, static_cast<int>(index));
    choices->addWidget(button);
    recurrences_[index] = button;
  }
  advance_->setObjectName("Advance");
  choices->addSpacing(8);
  choices->addWidget(advance_);
  choices->addStretch(1);
  // The radio buttons and the check box get their parent here, when their column joins the page's
  // layout.
  layout->addLayout(choices);

  details_->setObjectName("pnlMain");
  // Added in the order of TPanel, since the stack numbers its pages as they come.
  details_->addWidget(NewQuarterDaysPanel());
  details_->addWidget(NewWeeklyPanel());
  details_->addWidget(NewMonthlyPanel());
  details_->addWidget(NewDatePanel());
  layout->addWidget(details_, 1);

  // Registered only after the panels exist, as both callbacks use their widgets. The first fills
  // the controls from terms, the second writes them back.
  Fields().Custom([this, &terms] { Show(TRentPaymentChoices::Of(terms)); },
                  [this, &terms] { Choices().Store(terms); });
  Fields().Load();
  // idClicked follows a user's click but not setChecked, so Show has to call ShowDetailPanel
  // itself. A click on Weekly, for example, brings up kWeeklyPanel.
  ConnectGuarded(group, &QButtonGroup::idClicked, this, [this](int) { ShowDetailPanel(); });
  resize(440, 260);
}

bool TRentPaymentsDlgForm::Execute(VRentReceived& terms, QWidget* parent) {
  return ExecuteDialogOnCopy<TRentPaymentsDlgForm>(terms, parent);
}

QWidget* TRentPaymentsDlgForm::NewQuarterDaysPanel() {
  QWidget* panel = NewPanel("pnlQuarterDays");
  quarterDays_ = new QListWidget;
  quarterDays_->setObjectName("QuarterDays");
  // The names are read once, when the dialog is built. Their text is also the key: Show looks the
  // stored name up by it and Choices returns it.
  for (const std::string& name : VOptions::Instance().QuarterDaysProfile->GetNames())
    quarterDays_->addItem(QString::fromStdString(name));
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(quarterDays_);
  return panel;
}

QWidget* TRentPaymentsDlgForm::NewWeeklyPanel() {
  QWidget* panel = NewPanel("pnlWeekly");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  weeklyFrequency_ = NewNumber("WeeklyFrequency");
  auto* every = new QHBoxLayout;
  every->addWidget(new QLabel("Every "));
  every->addWidget(weeklyFrequency_);
  every->addWidget(new QLabel("week(s) on:"));
  every->addStretch(1);
  layout->addLayout(every);
  // A group of its own makes the weekdays exclusive among themselves, apart from the recurrence
  // buttons.
  auto* days = new QButtonGroup(panel);
  for (std::size_t day = 0; day < weekDays_.size(); ++day) {
    // The length is passed along with the data, so the name need not end in a null character. The
    // same name forms the button's object name.
    const QString name = QString::fromUtf8(WeekDayNames[day].data(), WeekDayNames[day].size());
    auto* button = new QRadioButton(name);
    button->setObjectName("btn" + name);
    days->addButton(button, static_cast<int>(day));
    layout->addWidget(button);
    weekDays_[day] = button;
  }
  layout->addStretch(1);
  return panel;
}

QWidget* TRentPaymentsDlgForm::NewMonthlyPanel() {
  QWidget* panel = NewPanel("pnlMonthly");
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  monthlyDay_ = NewNumber("MonthlyDayOfMonth");
  monthlyFrequency_ = NewNumber("MonthlyFrequency");
  layout->addWidget(new QLabel("Day"));
  layout->addWidget(monthlyDay_);
  layout->addWidget(new QLabel("of every"));
  layout->addWidget(monthlyFrequency_);
  layout->addWidget(new QLabel("month(s)"));
  layout->addStretch(1);
  layout->setAlignment(Qt::AlignTop);
  return panel;
}

QWidget* TRentPaymentsDlgForm::NewDatePanel() {
  QWidget* panel = NewPanel("pnlDate");
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  dateMonth_ = new QComboBox;
  dateMonth_->setObjectName("DateMonth");
  // Item 0 is January while the stored months count from 1, so Show subtracts one and Choices adds
  // it: March is stored as 3 and is item 2.
  dateMonth_->addItems({"January", "February", "March", "April", "May", "June", "July", "August",
                        "September", "October", "November", "December"});
  dateDay_ = NewNumber("DateDay");
  layout->addWidget(new QLabel("Every"));
  layout->addWidget(dateMonth_);
  layout->addWidget(dateDay_);
  layout->addStretch(1);
  layout->setAlignment(Qt::AlignTop);
  return panel;
}

void TRentPaymentsDlgForm::Show(const TRentPaymentChoices& choices) {
  // A stored month of 0 gives index -1, which clears the combo box; Choices then turns -1 back
  // into 0.
  dateMonth_->setCurrentIndex(choices.DateMonth - 1);
  monthlyDay_->setValue(choices.MonthlyDay);
  dateDay_->setValue(choices.DateDay);
  weeklyFrequency_->setValue(choices.WeeklyFrequency);
  monthlyFrequency_->setValue(choices.MonthlyFrequency);
  // A weekday outside the array checks no button, so Choices reports none and Store keeps the old
  // value. The recurrence below is treated alike. The unsigned cast lets one comparison reject
  // negative values too.
  if (choices.WeekDay && static_cast<std::size_t>(*choices.WeekDay) < weekDays_.size())
    weekDays_[static_cast<std::size_t>(*choices.WeekDay)]->setChecked(true);
  const QList<QListWidgetItem*> named = quarterDays_->findItems(
      QString::fromStdString(choices.QuarterDays.value_or(std::string())), Qt::MatchExactly);
  // When the list lacks the stored name, nothing is selected and Store leaves that name in the
  // terms, so opening the dialog and pressing OK does not lose it.
  quarterDays_->setCurrentItem(named.isEmpty() ? nullptr : named.front());
  advance_->setChecked(choices.Advance);
  if (choices.Recurrence && static_cast<std::size_t>(*choices.Recurrence) < recurrences_.size())
    recurrences_[static_cast<std::size_t>(*choices.Recurrence)]->setChecked(true);
  // Comes last because it reads the recurrence back from the radio buttons just set.
  ShowDetailPanel();
}

// Reads the hidden panels as well as the visible one, so values typed under one recurrence survive
// a switch to another and back while the dialog is open. Store decides which of them count. With
// no button checked, the optional value stays empty.
TRentPaymentChoices TRentPaymentsDlgForm::Choices() const {
  TRentPaymentChoices choices;
  for (std::size_t index = 0; index < recurrences_.size(); ++index)
    if (recurrences_[index]->isChecked()) choices.Recurrence = static_cast<TRentRecurrence>(index);
  // A list can have a current item that is not selected, for instance after merely receiving the
  // focus. Only a selected item counts as a choice.
  if (const QListWidgetItem* item = quarterDays_->currentItem();
      item != nullptr && item->isSelected())
    choices.QuarterDays = item->text().toStdString();
  choices.WeeklyFrequency = weeklyFrequency_->value();
  for (std::size_t day = 0; day < weekDays_.size(); ++day)
    if (weekDays_[day]->isChecked()) choices.WeekDay = static_cast<TWeekDay>(day);
  choices.MonthlyDay = monthlyDay_->value();
  choices.MonthlyFrequency = monthlyFrequency_->value();
  choices.DateMonth = dateMonth_->currentIndex() + 1;
  choices.DateDay = dateDay_->value();
  choices.Advance = advance_->isChecked();
  return choices;
}

// With no recurrence checked the quarter days panel shows, but no recurrence is chosen by that:
// Choices still reports none.
void TRentPaymentsDlgForm::ShowDetailPanel() {
  const std::optional<TRentRecurrence> recurrence = Choices().Recurrence;
  details_->setCurrentIndex(PanelOf(recurrence.value_or(TRentRecurrence::QuarterDays)));
}

// The sample terms serve only to measure a long description; their text is not put into the field.
// A longer description elsewhere would need a new sample here.
QLineEdit* NewRentReceivedField() {
  QLineEdit* field = NewReadOnly("RentReceived");
  VRentReceived longest;
  longest.Recurrence = TRentRecurrence::QuarterDays;
  longest.QuarterDaysProfileName = "Scottish Traditional";
  WidenFor(*field, QString::fromStdString(longest.GetDescription()));
  return field;
}

}  // namespace brantor
