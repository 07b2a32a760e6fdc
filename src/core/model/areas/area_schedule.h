#pragma once

#include <memory>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/model/areas/area.h"

namespace brantor {

// A unit's area lines in order, with its total area, rental value by line type and area in terms
// of zone A. The first line decides the zone A rate and whether the schedule is stated as ITZA.
class VAreaSchedule {
 public:
  VAreaSchedule() = default;
  VAreaSchedule(const VAreaSchedule&) = delete;
  VAreaSchedule& operator=(const VAreaSchedule&) = delete;

  // Takes the line; answers its index.
  int Add(std::unique_ptr<VArea> area);
  // 0 <= index <= GetCount, else "List index out of bounds (index)".
  void Insert(int index, std::unique_ptr<VArea> area);
  void Delete(int index);
  void Clear() { areas_.clear(); }
  int GetCount() const { return static_cast<int>(areas_.size()); }
  VArea& GetArea(int index);
  const VArea& GetArea(int index) const;

  // Copies of the source's lines that hold data; empty lines are dropped.
  void Assign(const VAreaSchedule& source);
  // Works out every line's ERV from its rate.
  void Recalculate();

  // ITZA lines restate other lines' space, so they do not add to the area.
  double GetTotalArea() const;
  double GetTotalERV() const;
  double GetTypeERV(TAreaType type) const;
  // The rate of a first Retail line described as zone A, or the ERV per area of a first ITZA line;
  // 0 otherwise.
  double GetZoneARate() const;
  // The Retail lines' rental value at their own rates, in area at the zone A rate; 0 without one.
  double CalcITZA() const;
  // The first line's area when it is an ITZA line, else CalcITZA.
  double GetITZA() const;
  // One Normal line "Total Area" in place of all lines, for areas known only as a total.
  void SetTotalArea(double area, double erv);

 private:
  std::vector<std::unique_ptr<VArea>> areas_;
};

}  // namespace brantor
