/*
 * Maps a schedule's breaks to a fixed array of panels and back, and turns the active break's index
 * into a panel number.
 */
#include "dialogs/unit/breaks/break_panel_rules.h"

#include <memory>

#include "core/model/assumptions/break_schedule.h"

namespace brantor {

TBreakPanelRules::TPanels TBreakPanelRules::PanelsOf(const VBreakSchedule& schedule) {
  TPanels panels{};
  for (int index = 0; index < kPanels && index < schedule.GetCount(); ++index)
    panels[static_cast<std::size_t>(index)] = schedule.GetBreak(index);
  return panels;
}

void TBreakPanelRules::Store(const TPanels& panels, VBreakSchedule& schedule) {
  for (int index = 0; index < kPanels; ++index) {
    // The count grows with each Add, so it is never passed: with 2 breaks, indexes 2, 3 and 4 each
    // add one.
    if (index == schedule.GetCount()) schedule.Add(std::make_unique<VBreak>());
    schedule.GetBreak(index) = panels[static_cast<std::size_t>(index)];
  }
  // GetActiveBreakIndex answers -1 for an index naming no break; make the stored one agree.
  schedule.SetActiveBreakIndex(schedule.GetActiveBreakIndex());
}

int TBreakPanelRules::HighlightedPanel(const VBreakSchedule& schedule) {
  const int active = schedule.GetActiveBreakIndex();
  if (active < 0) return 0;
  // Panel 0 is taken by "No Break", so break 4 gives panel 5, while break 5 gives -1.
  return active < kPanels ? active + 1 : -1;
}

}  // namespace brantor
