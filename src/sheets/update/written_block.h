#pragma once

#include "sheets/model/cell_reference.h"

namespace brantor {

class Worksheet;

// The cells of the data sheet that an update wrote, as the sheet still shows them: the period
// dates, the run of increasing numbers in the date row from the first period column, and the
// rows below them whose first cell is a caption of a named row, the captions in their order.
// Row 1 belongs to the update as well. A formula is the user's, wherever it stands.
class VWrittenBlock {
 public:
  // The sheet is not owned and outlives the block.
  explicit VWrittenBlock(const Worksheet& sheet);

  bool Contains(CellReference at) const;

 private:
  const Worksheet& sheet_;
  int periods_ = 0;
  int rows_ = 0;
};

}  // namespace brantor
