/*
 * Turns a scroll action into a new first rate or term, then clamps it. With step 0.25 and 8 lines,
 * a page down takes 10 to 12, and a page up from 1 gives -1, which becomes 0.
 */
#include "dialogs/formulas/table_scroll.h"

#include <algorithm>

namespace brantor {

double ScrolledTableValue(double value, double step, int lines, TTableScroll scroll, int position) {
  const double page = step * lines;
  switch (scroll) {
    case TTableScroll::LineUp:
      value -= step;
      break;
    case TTableScroll::LineDown:
      value += step;
      break;
    case TTableScroll::PageUp:
      value -= page;
      break;
    case TTableScroll::PageDown:
      value += page;
      break;
    case TTableScroll::Thumb:
      value = position;
      break;
    case TTableScroll::Top:
      value = 0;
      break;
    case TTableScroll::Bottom:
      value = kTableScrollMaximum;
      break;
    case TTableScroll::EndScroll:
      break;
  }
  return std::clamp(value, 0.0, static_cast<double>(kTableScrollMaximum));
}

}  // namespace brantor
