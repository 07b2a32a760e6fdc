#pragma once

#include <string>
#include <vector>

#include "engine/dcf/custom_row.h"

namespace brantor {

// A section caption across the sheet: its texts fill the positions from 0 on, whatever the
// columns.
class VBandRow : public VCustomRow {
 public:
  void Layout(const VDCFColumns& columns, int firstIndex) override;
  void AddText(std::string text) { Texts.push_back(std::move(text)); }

  std::vector<std::string> Texts;
};

}  // namespace brantor
