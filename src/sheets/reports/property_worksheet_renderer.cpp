/*
 * Lets a report write only once its property is valued and has items; WriteSheets goes through
 * PrepareItems itself, so a report calls one or the other.
 */
#include "sheets/reports/property_worksheet_renderer.h"

#include "core/runtime/notifier.h"
#include "sheets/model/workbook.h"
#include "sheets/reports/valued_property.h"

namespace brantor {

bool PropertyWorksheetRenderer::PrepareItems(std::size_t count, const std::string& noItems) {
  // Valued before the count is tested, so a failed valuation does not lead to the message about
  // missing items.
  if (!ValueProperty(property_, options_)) return false;
  if (count == 0) {
    Notifier().Information(noItems);
    return false;
  }
  return true;
}

bool PropertyWorksheetRenderer::WriteSheets(
    Workbook& workbook, std::size_t count, const std::string& noItems,
    const std::function<void(Worksheet&, std::size_t)>& writeSheet) {
  if (!PrepareItems(count, noItems)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    writeSheet(i == 0 ? workbook.Current() : workbook.AddWorksheet(), i);
  }
  return true;
}

}  // namespace brantor
