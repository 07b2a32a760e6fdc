#pragma once

#include "engine/dcf/custom_row.h"

namespace brantor {

// The row of period captions above the sheet.
class VHeaderRow : public VCustomRow {
 public:
  void Layout(const VDCFColumns& columns, int firstIndex) override;
};

}  // namespace brantor
