/*
 * Edits a recurrence through three radio buttons that choose the kind and a stacked widget that
 * shows the matching panel. The constructor builds the widgets under fixed object names,
 * BindFields finds them again by those names and ties them to the recurrence, and Fields().Load()
 * then fills them. The button id, the stack index and TKind are one and the same number, so the
 * three must change together. Several widgets share one stored field, and on saving the chosen
 * kind decides which of them is written.
 */
#include "dialogs/schedules/recurrence_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/profiles/recurrence.h"
#include "ui/editors/date_edit.h"
#include "ui/forms/dialog_on_copy.h"
#include "ui/forms/section_form.h"

namespace brantor {

namespace {

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The lower limit of 1 also applies to loading: a stored 0 shows as 1.
QSpinBox* NewWhole(const char* name, int maximum) {
  auto* spin = Named(new QSpinBox, name);
  spin->setRange(1, maximum);
  return spin;
}

// A panel of widgets in one row, at the top left of the main panel.
QWidget* NewPanel(const char* name, std::initializer_list<QWidget*> widgets) {
  QWidget* panel = NewFieldRow(widgets);
  panel->setObjectName(name);
  return panel;
}

}  // namespace

TRecurrenceDlgForm::TRecurrenceDlgForm(VRecurrence& recurrence, QWidget* parent)
    : TBrantorDialog(parent),
      kinds_(new QButtonGroup(this)),
      weekDays_(new QButtonGroup(this)),
      main_(Named(new QStackedWidget, "pnlMain")) {
  setWindowTitle("Recurrence");
  QWidget* page = NewSinglePage(Body(), "General");

  auto* kindButtons = new QWidget;
  auto* kindLayout = new QVBoxLayout(kindButtons);
  kindLayout->setContentsMargins(0, 0, 0, 0);
  const std::tuple<const char*, const char*, TKind> kinds[] = {{"btnWeekly", "Weekly", kWeekly},
                                                               {"btnMonthly", "Monthly", kMonthly},
                                                               {"btnYearly", "Yearly", kYearly}};
  for (const auto& [name, caption, kind] : kinds) {
    auto* button = Named(new QRadioButton(caption), name);
    // The kind serves as the button's id, which later selects the panel and is read back by Kind.
    kinds_->addButton(button, kind);
    kindLayout->addWidget(button);
  }
  // The empty widget takes index 0, so that the panels added after it land on their kinds: weekly
  // 1, monthly 2, yearly 3. Adding them in another order would show the wrong panel.
  main_->addWidget(new QWidget);
  main_->addWidget(NewWeeklyPanel());
  main_->addWidget(NewMonthlyPanel());
  main_->addWidget(NewDatePanel());
  // Connected before the fields are loaded, so that checking the stored kind also brings up its
  // panel.
  connect(kinds_, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
    // A change of kind signals twice, once for the button going off and once for the one coming
    // on. Only the latter may choose the panel.
    if (checked) main_->setCurrentIndex(kind);
  });

  TSectionForm form(page);
  QWidget* kindRow = NewFieldRow({kindButtons, main_});
  // The details sit at the top left, beside the first kind.
  kindRow->layout()->setAlignment(main_, Qt::AlignTop);
  form.AddFilling(kindRow);
  form.AddSection("Limit");
  form.AddRow("Start Date:", Named(new TDateEdit, "StartDate"));
  form.AddRow("End Date:", Named(new TDateEdit, "EndDate"));
  form.AddSection("Amount");
  form.AddField(NewFieldRow({Named(new QRadioButton("Annual"), "btnAnnual"),
                             Named(new QRadioButton("Total"), "btnTotal")}));
  // Must come after all widgets are placed in the dialog, because findChild sees only its
  // descendants and gives null for the others.
  BindFields(recurrence);
  Fields().Load();
}

bool TRecurrenceDlgForm::Execute(VRecurrence& recurrence, QWidget* parent) {
  return ExecuteDialogOnCopy<TRecurrenceDlgForm>(recurrence, parent);
}

QWidget* TRecurrenceDlgForm::NewWeeklyPanel() {
  auto* panel = Named(new QWidget, "pnlWeekly");
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(NewFieldRow({new QLabel("Every "), NewWhole("WeeklyFrequency", 999),
                                 new QLabel("week(s) on:")}),
                    0, 0, 1, 2);
  const char* days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                        "Thursday", "Friday", "Saturday"};
  for (int day = 0; day < 7; ++day) {
    auto* button = new QRadioButton(days[day]);
    button->setObjectName(QString("btn") + days[day]);
    // The id, 0 for Sunday to 6 for Saturday, is converted to and from TWeekDay in BindFields, so
    // the order of the names matters.
    weekDays_->addButton(button, day);
    // Fills two columns below the frequency row, four days in the first. Wednesday, 3, goes to row
    // 4, column 0; Thursday, 4, goes to row 1, column 1.
    layout->addWidget(button, 1 + day % 4, day / 4);
  }
  return panel;
}

QWidget* TRecurrenceDlgForm::NewMonthlyPanel() {
  return NewPanel("pnlMonthly",
                  {new QLabel("Day"), NewWhole("MonthlyDayOfMonth", 31), new QLabel("of every"),
                   NewWhole("MonthlyFrequency", 999), new QLabel("month(s)")});
}

QWidget* TRecurrenceDlgForm::NewDatePanel() {
  auto* month = Named(new QComboBox, "DateMonth");
  // In calendar order, because BindFields takes the index plus 1 as the month.
  month->addItems({"January", "February", "March", "April", "May", "June", "July", "August",
                   "September", "October", "November", "December"});
  return NewPanel("pnlDate", {new QLabel("Every"), month, NewWhole("DateDay", 31)});
}

TRecurrenceDlgForm::TKind TRecurrenceDlgForm::Kind() const {
  // checkedId is -1 while no button is checked; as kNone it matches none of the kinds tested on
  // saving.
  return kinds_->checkedId() < 0 ? kNone : static_cast<TKind>(kinds_->checkedId());
}

void TRecurrenceDlgForm::BindFields(VRecurrence& recurrence) {
  auto* weeklyFrequency = findChild<QSpinBox*>("WeeklyFrequency");
  auto* monthlyFrequency = findChild<QSpinBox*>("MonthlyFrequency");
  auto* monthlyDay = findChild<QSpinBox*>("MonthlyDayOfMonth");
  auto* dateDay = findChild<QSpinBox*>("DateDay");
  auto* dateMonth = findChild<QComboBox*>("DateMonth");
  auto* total = findChild<QRadioButton*>("btnTotal");
  auto* annual = findChild<QRadioButton*>("btnAnnual");
  // The dates bind directly. The rest goes through a loading and a saving function, which keep a
  // reference to recurrence, so it must outlive the dialog's use of them.
  Fields()
      .Date(findChild<TDateEdit*>("StartDate"), recurrence.StartDate)
      .Date(findChild<TDateEdit*>("EndDate"), recurrence.EndDate)
      .Custom(
          [=, this, &recurrence] {
            // Both frequency editors start from the same stored number, as both day editors do
            // below, so switching kind begins from the stored value.
            weeklyFrequency->setValue(recurrence.Frequency);
            monthlyFrequency->setValue(recurrence.Frequency);
            monthlyDay->setValue(recurrence.DayOfMonth);
            dateDay->setValue(recurrence.DayOfMonth);
            // A month that is not one shows none selected.
            dateMonth->setCurrentIndex(recurrence.MonthOfYear >= 1 && recurrence.MonthOfYear <= 12
                                           ? recurrence.MonthOfYear - 1
                                           : -1);
            // button gives null for an id without a button, which leaves no day checked.
            if (QAbstractButton* day = weekDays_->button(static_cast<int>(recurrence.WeekDay)))
              day->setChecked(true);
            // Indexed by the number of the stored type, which runs opposite to the button ids:
            // type 0 is yearly with id 3, type 2 is weekly with id 1.
            const TKind kinds[] = {kYearly, kMonthly, kWeekly};
            const auto type = static_cast<std::size_t>(recurrence.Type);
            // A type outside the table leaves no kind checked and the empty panel showing.
            if (type < std::size(kinds)) kinds_->button(kinds[type])->setChecked(true);
            (recurrence.Amount == TRecurrenceAmount::Total ? total : annual)->setChecked(true);
          },
          [=, this, &recurrence] {
            // Only the chosen kind's editors are saved. If weekly shows 2 and monthly 6 while
            // Monthly is checked, Frequency becomes 6. Yearly leaves Frequency alone, and weekly
            // leaves DayOfMonth alone.
            const TKind kind = Kind();
            if (kind == kWeekly) recurrence.Frequency = weeklyFrequency->value();
            if (kind == kMonthly) recurrence.Frequency = monthlyFrequency->value();
            if (kind == kMonthly) recurrence.DayOfMonth = monthlyDay->value();
            if (kind == kYearly) recurrence.DayOfMonth = dateDay->value();
            // With no month selected the stored month stays: there is no month 0.
            if (dateMonth->currentIndex() >= 0)
              recurrence.MonthOfYear = dateMonth->currentIndex() + 1;
            // Saved whatever the kind, like the month above; with no day checked the stored one
            // stays.
            if (weekDays_->checkedId() >= 0)
              recurrence.WeekDay = static_cast<TWeekDay>(weekDays_->checkedId());
            // With no kind checked none of these three applies, and the stored type is kept.
            if (kind == kWeekly) recurrence.Type = TRecurrenceType::Weekly;
            if (kind == kMonthly) recurrence.Type = TRecurrenceType::Monthly;
            if (kind == kYearly) recurrence.Type = TRecurrenceType::Yearly;
            recurrence.Amount =
                total->isChecked() ? TRecurrenceAmount::Total : TRecurrenceAmount::Annual;
          });
}

}  // namespace brantor
