/*
 * Places the caption by text position alone, so neither layout argument is read.
 */
#include "engine/dcf/band_row.h"

namespace brantor {

void VBandRow::Layout(const VDCFColumns&, int) {
  for (int i = 0; i < static_cast<int>(Texts.size()); ++i) {
    SetTextCell(i, Texts[static_cast<std::size_t>(i)]);
  }
}

}  // namespace brantor
