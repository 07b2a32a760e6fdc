#pragma once

#include <functional>
#include <string>

#include "sheets/reports/worksheet_renderer.h"

namespace brantor {

class VProperty;
class Worksheet;
struct VModelOptions;

// A worksheet report on one property, valued first: one sheet listing its items of a kind
// (units), or a sheet for each of them (tenures, costs).
class PropertyWorksheetRenderer : public WorksheetRenderer {
 public:
  // Neither is owned; both outlive the renderer.
  PropertyWorksheetRenderer(VProperty& property, const VModelOptions& options)
      : property_(property), options_(options) {}

 protected:
  // Values the property and checks it has items to report. False without a word when the
  // property cannot be valued, false with the information noItems when count is 0.
  bool PrepareItems(std::size_t count, const std::string& noItems);
  // Prepares the items, then has writeSheet write item 0 on the workbook's sheet and each
  // further item on a sheet added for it.
  bool WriteSheets(Workbook& workbook, std::size_t count, const std::string& noItems,
                   const std::function<void(Worksheet&, std::size_t)>& writeSheet);

  VProperty& property_;
  const VModelOptions& options_;
};

}  // namespace brantor
