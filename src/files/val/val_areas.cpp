// The area lines of a ".val" tenant record: plain rows, zones marked "{a/x}" and car spaces
// marked "*". Rows marked "#" are void costs, read with the costs.
#include "files/val/val_areas.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/model/units/unit.h"
#include "core/runtime/text_compare.h"
#include "files/val/val_dates.h"
#include "files/val/val_reader.h"

namespace brantor {

namespace {

constexpr std::size_t kAreaRows = 30;

// The whole spaces an area column counts; 0 for a figure no count can hold.
int SpacesOf(double area) {
  const double whole = std::trunc(area);
  if (!(std::abs(whole) <= std::numeric_limits<int>::max())) return 0;
  return static_cast<int>(whole);
}

}  // namespace

double ValZonePercentage(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return 100;
  const double share = ValTextToFloat(TrimText(text.substr(slash + 1)));
  return share != 0 ? 100 / share : 100;
}

void VValReader::ReadAreas(const VValRecord& record, VUnit& unit) const {
  const double zoneARate = record.Double(3466);
  bool zoned = false;
  for (std::size_t row = 0; row < kAreaRows; ++row) {
    const std::string description{TrimText(record.Text(2266 + 32 * row, 32))};
    if (description.starts_with('#')) continue;
    auto area = std::make_unique<VArea>();
    area->Description = description;
    area->Floor = TrimText(record.Text(1786 + 16 * row, 16));
    area->Area = record.Double(3226 + 8 * row);
    area->Rate = record.Double(3466 + 8 * row);
    area->ERV = record.Double(3706 + 8 * row);
    const std::size_t open = description.find('{');
    const std::size_t close =
        open == std::string::npos ? std::string::npos : description.find('}', open);
    if (close != std::string::npos) {
      // A zone is let at its share of the zone A rate, which the first row gives.
      area->Rate = zoneARate;
      area->Percentage = ValZonePercentage(description.substr(open + 1, close - open - 1));
      area->Type = TAreaType::Retail;
      area->Description = description.substr(0, open);
      zoned = true;
    } else if (open == std::string::npos && description.find('*') != std::string::npos) {
      area->Type = TAreaType::Parking;
      area->Units = SpacesOf(area->Area);
      area->Area = 0;
      std::erase(area->Description, '*');
    }
    if (area->HasData()) unit.Areas.Add(std::move(area));
  }
  if (zoned && unit.Areas.GetCount() > 0) unit.Areas.GetArea(0).Type = TAreaType::Retail;
}

}  // namespace brantor
