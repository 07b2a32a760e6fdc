/*
 * Edits a single break and offers a button to make it the active one. LoadBreak copies a VBreak
 * into the controls and SaveBreak builds a new one from them, so the panel keeps no reference to
 * any schedule. The type buttons decide whether the date or the years can be edited. Pressing the
 * button only emits Activated; acting on it is left to whoever is connected.
 */
#include "dialogs/unit/breaks/break_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/editors/date_edit.h"
#include "ui/forms/push_button.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

TBreakPanelForm::TBreakPanelForm(QWidget* parent)
    : QFrame(parent),
      type_(new QButtonGroup(this)),
      dateLabel_(new QLabel("Date:")),
      date_(new TDateEdit),
      yearsLabel_(new QLabel("Years:")),
      years_(new QSpinBox),
      tenant_(new QCheckBox("Tenant")),
      landlord_(new QCheckBox("Landlord")) {
  setFrameShape(QFrame::StyledPanel);
  // Makes the panel paint its palette's Window colour, which TBreakPanels changes to mark the
  // active panel.
  setAutoFillBackground(true);
  auto* typeBox = new QGroupBox("Type");
  typeBox->setObjectName("BreakType");
  auto* typeLayout = new QVBoxLayout(typeBox);
  // Button ids run 0 for Absolute and 1 for Relative. LoadBreak finds the button by the break
  // type's number and SaveBreak compares the id with 1, so the captions must keep this order.
  int value = 0;
  for (const char* caption : {"Absolute", "Relative"}) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(QString("btn") + caption);
    type_->addButton(button, value++);
    typeLayout->addWidget(button);
  }
  date_->setObjectName("BreakDate");
  dateLabel_->setBuddy(date_);
  years_->setObjectName("Years");
  years_->setRange(0, 999);
  yearsLabel_->setBuddy(years_);
  tenant_->setObjectName("btnTenant");
  landlord_->setObjectName("btnLandlord");

  auto* layout = new QGridLayout(this);
  layout->addWidget(typeBox, 0, 0, 3, 1);
  layout->addWidget(dateLabel_, 0, 1);
  layout->addWidget(date_, 0, 2);
  layout->addWidget(yearsLabel_, 1, 1);
  layout->addWidget(years_, 1, 2);
  auto* parties = new QHBoxLayout;
  parties->addWidget(tenant_);
  parties->addWidget(landlord_);
  layout->addLayout(parties, 2, 1, 1, 2);
  QPushButton* activate = NewSideButton("Activate", "btnActivate");
  layout->addWidget(activate, 3, 2, Qt::AlignRight);
  // Starts from an empty break, so that the controls are in a consistent state before a schedule
  // is loaded.
  LoadBreak(VBreak{});

  // idClicked answers clicks only, not setChecked, which is why LoadBreak calls
  // UpdateBreakControls itself.
  ConnectGuarded(type_, &QButtonGroup::idClicked, this, [this](int) { UpdateBreakControls(); });
  connect(activate, &QPushButton::clicked, this, &TBreakPanelForm::Activated);
}

void TBreakPanelForm::LoadBreak(const VBreak& brk) {
  // A date of zero or below is shown as an empty one.
  date_->SetValue(brk.Date > 0 ? brk.Date : kEmptyDate);
  years_->setValue(brk.Years);
  tenant_->setChecked(brk.Tenant);
  landlord_->setChecked(brk.Landlord);
  // button() returns null for an id it does not know; the type selected before then stays.
  if (QAbstractButton* button = type_->button(static_cast<int>(brk.BreakType)))
    button->setChecked(true);
  UpdateBreakControls();
}

// Date and years are both saved whatever the type, so the disabled one keeps its value when the
// user switches back. With no type button checked, checkedId() is -1 and the break is Absolute.
VBreak TBreakPanelForm::SaveBreak() const {
  VBreak brk;
  brk.Date = date_->Value();
  brk.Years = years_->value();
  brk.Tenant = tenant_->isChecked();
  brk.Landlord = landlord_->isChecked();
  brk.BreakType = type_->checkedId() == 1 ? TBreakType::Relative : TBreakType::Absolute;
  return brk;
}

void TBreakPanelForm::UpdateBreakControls() {
  const bool absolute = type_->checkedId() != 1;
  dateLabel_->setEnabled(absolute);
  date_->setEnabled(absolute);
  yearsLabel_->setEnabled(!absolute);
  years_->setEnabled(!absolute);
}

TNoBreakPanelForm::TNoBreakPanelForm(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* caption = new QLabel("No Break");
  caption->setAlignment(Qt::AlignCenter);
  QFont font = caption->font();
  // Scaled from the label's own font, so a 10 point font becomes 16 points.
  font.setPointSizeF(font.pointSizeF() * 1.6);
  font.setBold(true);
  caption->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption, 1);
  QPushButton* activate = NewSideButton("Activate", "btnActivate");
  layout->addWidget(activate, 0, Qt::AlignRight);
  connect(activate, &QPushButton::clicked, this, &TNoBreakPanelForm::Activated);
}

}  // namespace brantor
