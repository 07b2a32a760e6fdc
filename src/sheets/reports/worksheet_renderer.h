#pragma once

namespace brantor {

class Workbook;

// A worksheet report: writes itself into a workbook that holds one empty sheet, adding more
// sheets as it needs. False when it wrote nothing worth showing (it told the user why, when
// there is something to tell).
class WorksheetRenderer {
 public:
  virtual ~WorksheetRenderer() = default;
  virtual bool Render(Workbook& workbook) = 0;
};

}  // namespace brantor
