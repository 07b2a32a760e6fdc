#pragma once

#include <array>

#include "core/model/assumptions/break.h"

namespace brantor {

class VBreakSchedule;

// How a schedule's breaks meet the five break panels: each panel shows one of the first five
// breaks. Writing the panels back fills the first five breaks and keeps any further ones, so a
// schedule read from elsewhere with more breaks loses none, and an active index left pointing
// past the breaks is cleared.
class TBreakPanelRules {
 public:
  static constexpr int kPanels = 5;
  using TPanels = std::array<VBreak, kPanels>;

  // The first five breaks; panels without a break are empty.
  static TPanels PanelsOf(const VBreakSchedule& schedule);
  // The panels into the first five breaks, adding empty breaks to make five.
  static void Store(const TPanels& panels, VBreakSchedule& schedule);
  // The panel to highlight: 0 ("No Break") without an active break, else the active break's
  // panel (1 to 5); -1 when the active break has no panel.
  static int HighlightedPanel(const VBreakSchedule& schedule);
};

}  // namespace brantor
