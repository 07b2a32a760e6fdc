/*
 * Lays out the break panels and connects them to one schedule. Load remembers the schedule and
 * fills the panels through TBreakPanelRules, and Store collects them and writes them back the same
 * way. Panels are numbered from 0, the "No Break" panel, so break n sits on panel n + 1. Until
 * Load is called, Store and Activate do nothing.
 */
#include "dialogs/unit/breaks/break_panels.h"

#include <QGridLayout>

#include "core/model/assumptions/break_schedule.h"
#include "dialogs/unit/breaks/break_panel.h"
#include "dialogs/unit/breaks/break_panel_rules.h"
#include "ui/guards/slot_guard.h"

namespace brantor {

namespace {

const QColor kMoneyGreen(192, 220, 192);

}  // namespace

TBreakPanels::TBreakPanels(QWidget* parent) : QWidget(parent), noBreak_(new TNoBreakPanelForm) {
  auto* layout = new QGridLayout(this);
  layout->setSpacing(8);
  noBreak_->setObjectName("NoBreakPanel");
  layout->addWidget(noBreak_, 0, 0);
  ConnectGuarded(noBreak_, &TNoBreakPanelForm::Activated, this, [this] { Activate(0); });
  for (int index = 0; index < TBreakPanelRules::kPanels; ++index) {
    auto* panel = new TBreakPanelForm;
    panel->setObjectName(QString("BreakPanel%1").arg(index + 1));
    // Also gives the grid cell: panel 1 goes to row 0, column 1, and panel 5 to row 2, column 1.
    // The handler captures it by value, as the loop variable is gone when a button is pressed.
    const int position = index + 1;
    layout->addWidget(panel, position / 2, position % 2);
    ConnectGuarded(panel, &TBreakPanelForm::Activated, this,
                   [this, position] { Activate(position); });
    breaks_[static_cast<std::size_t>(index)] = panel;
  }
  // Row 3 is empty and takes the spare height, so the three rows of panels stay together at the
  // top.
  layout->setRowStretch(3, 1);
}

void TBreakPanels::Load(VBreakSchedule& schedule) {
  schedule_ = &schedule;
  const TBreakPanelRules::TPanels panels = TBreakPanelRules::PanelsOf(schedule);
  for (std::size_t index = 0; index < breaks_.size(); ++index)
    breaks_[index]->LoadBreak(panels[index]);
  Highlight(TBreakPanelRules::HighlightedPanel(schedule));
}

void TBreakPanels::Store() const {
  if (schedule_ == nullptr) return;
  TBreakPanelRules::TPanels panels;
  for (std::size_t index = 0; index < breaks_.size(); ++index)
    panels[index] = breaks_[index]->SaveBreak();
  TBreakPanelRules::Store(panels, *schedule_);
}

void TBreakPanels::Activate(int panel) {
  if (schedule_ == nullptr) return;
  // Panel 0 becomes -1, no active break, and panel 3 becomes break 2.
  schedule_->SetActiveBreakIndex(panel - 1);
  Highlight(panel);
}

// Gives every panel a fresh copy of this widget's palette, which also removes the colour from the
// panel marked before. With -1 no panel matches and none is coloured.
void TBreakPanels::Highlight(int panel) {
  QWidget* panels[] = {noBreak_, breaks_[0], breaks_[1], breaks_[2], breaks_[3], breaks_[4]};
  for (int index = 0; index < static_cast<int>(std::size(panels)); ++index) {
    QPalette colours = palette();
    if (index == panel) colours.setColor(QPalette::Window, kMoneyGreen);
    panels[index]->setPalette(colours);
  }
}

}  // namespace brantor
