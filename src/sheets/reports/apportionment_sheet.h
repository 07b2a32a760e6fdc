#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"

namespace brantor {

class VObject;
class VProperty;
class VUnit;
class Worksheet;
struct VModelOptions;

// What a sheet sharing a head rent or a cost among units shows: the units' rents, shares and
// parts at each date, with totals.
struct ApportionmentLayout {
  std::string Requirement;                          // the line under "Requirement"
  std::string Caption;                              // heads the unit column
  TApportionMethod Method = TApportionMethod::ERV;  // as the model resolves it
  bool RentIsERV = true;  // the rent column shows each unit's ERV, else the rent in force
  std::string AmountHeading;
  std::string TotalCaption;
  std::vector<TDateTime> Dates;
  std::vector<VUnit*> Units;
  const VObject* Source = nullptr;  // the tenure or cost shared
  bool HeadRent = true;             // shared as a head rent, else as a cost
  // Said in place of the date blocks when there are no units to share among; without it the
  // blocks show empty totals.
  std::string NoUnits;
};

// The grand totals of the first and the last date, as formulas ("=E22"); empty when there is
// no such total, the last also when it is the first.
struct ApportionmentTotals {
  std::string First;
  std::string Last;
};

// Writes the inputs block from row 7 and answers the row after it, left empty.
using InputsWriter = std::function<int(Worksheet&, const ApportionmentTotals&)>;

// Writes the sheet: the requirement, the property's name, the inputs (written once before the
// date blocks and once more after them, when their totals are known), then a block of rent,
// share and amount columns per date with one row per unit and the totals, coloured block by
// block; or, with no units and a NoUnits text, that text below the inputs.
void WriteApportionmentSheet(Worksheet& sheet, VProperty& property, const VModelOptions& options,
                             const ApportionmentLayout& layout, const InputsWriter& writeInputs);

// The currency format of the property's amounts.
std::string AmountFormat(const VProperty& property);

}  // namespace brantor
