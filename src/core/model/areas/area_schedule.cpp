/*
 * Holds a unit's area lines in an owned, ordered list and works out totals and the area in terms
 * of zone A from them. The totals add up the stored Area and ERV of the lines, so a changed Rate
 * reaches them only after Recalculate. GetITZA takes the area straight from a leading ITZA line
 * and otherwise has CalcITZA derive it, which in turn depends on GetZoneARate.
 */
#include "core/model/areas/area_schedule.h"

#include <utility>

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"

namespace brantor {

int VAreaSchedule::Add(std::unique_ptr<VArea> area) {
  Require(area != nullptr, "VAreaSchedule.Add needs an area line");
  areas_.push_back(std::move(area));
  return GetCount() - 1;
}

void VAreaSchedule::Insert(int index, std::unique_ptr<VArea> area) {
  Require(area != nullptr, "VAreaSchedule.Insert needs an area line");
  // One past the last index is allowed, so inserting at GetCount appends.
  CheckListIndex(index, GetCount() + 1);
  areas_.insert(areas_.begin() + index, std::move(area));
}

void VAreaSchedule::Delete(int index) {
  CheckListIndex(index, GetCount());
  areas_.erase(areas_.begin() + index);
}

VArea& VAreaSchedule::GetArea(int index) {
  CheckListIndex(index, GetCount());
  return *areas_[index];
}

const VArea& VAreaSchedule::GetArea(int index) const {
  CheckListIndex(index, GetCount());
  return *areas_[index];
}

void VAreaSchedule::Assign(const VAreaSchedule& source) {
  // Built aside so that assigning a schedule to itself only drops its empty lines.
  std::vector<std::unique_ptr<VArea>> copies;
  for (const auto& line : source.areas_) {
    // Units alone do not save a line: a Parking line with 10 units but no text, rate, adjustment
    // or ERV is dropped, and later lines move up an index.
    if (!line->HasData()) continue;
    copies.push_back(std::make_unique<VArea>());
    copies.back()->Assign(*line);
  }
  areas_ = std::move(copies);
}

void VAreaSchedule::Recalculate() {
  for (const auto& line : areas_) line->CalcERV();
}

double VAreaSchedule::GetTotalArea() const {
  double total = 0;
  for (const auto& line : areas_) {
    if (line->Type != TAreaType::ITZA) total += line->Area;
  }
  return total;
}

double VAreaSchedule::GetTotalERV() const {
  double total = 0;
  for (const auto& line : areas_) total += line->ERV;
  return total;
}

double VAreaSchedule::GetTypeERV(TAreaType type) const {
  double total = 0;
  for (const auto& line : areas_) {
    if (line->Type == type) total += line->ERV;
  }
  return total;
}

double VAreaSchedule::GetZoneARate() const {
  if (areas_.empty()) return 0;
  const VArea& first = *areas_.front();
  if (first.Type == TAreaType::Retail && ContainsText(first.Description, "Zone A")) {
    return first.Rate;
  }
  if (first.Type == TAreaType::ITZA && first.Area != 0) return first.ERV / first.Area;
  return 0;
}

double VAreaSchedule::CalcITZA() const {
  const double zoneARate = GetZoneARate();
  if (zoneARate == 0) return 0;
  double retailValue = 0;
  for (const auto& line : areas_) {
    if (line->Type == TAreaType::Retail) {
      // Lines of 50 at 200 for 100% and 50 at 200 for 50% give 10000 + 5000 = 15000, which at a
      // zone A rate of 200 is an area of 75. Adjustment and the stored ERV play no part.
      retailValue += line->Area * line->Rate * line->Percentage / 100;
    }
  }
  return retailValue / zoneARate;
}

double VAreaSchedule::GetITZA() const {
  if (areas_.empty()) return 0;
  const VArea& first = *areas_.front();
  return first.Type == TAreaType::ITZA ? first.Area : CalcITZA();
}

void VAreaSchedule::SetTotalArea(double area, double erv) {
  auto line = std::make_unique<VArea>();
  line->Description = "Total Area";
  line->Area = area;
  line->ERV = erv;
  // Makes a later Recalculate arrive at the same ERV: 5000 over 200 gives a rate of 25. With no
  // area the rate stays 0 and CalcERV leaves the ERV alone.
  if (area != 0) line->Rate = erv / area;
  Clear();
  Add(std::move(line));
}

}  // namespace brantor
