/*
 * Copies the rows of a rental profile into plain values, in the profile's order, so a test can
 * compare a whole profile with one equality.
 */
#pragma once

#include <ostream>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/profiles/rental_profile.h"
#include "core/runtime/date_format.h"
#include "core/runtime/format_settings.h"

namespace brantor::testing {

// A rental row without its working, for comparing whole profiles in one expectation.
struct RowFacts {
  TRentEvent Event = TRentEvent::InitialVoid;
  TRentBasis Basis = TRentBasis::Current;
  TDateTime Date = kEmptyDate;
  double Amount = 0;
  // Amounts are compared exactly, with no tolerance, so an expected amount must equal the computed
  // double to the last bit.
  bool operator==(const RowFacts&) const = default;
};

// GoogleTest finds this by its name and namespace and uses it to print rows that differ.
inline void PrintTo(const RowFacts& row, std::ostream* os) {
  *os << EnumToText(row.Event) << " " << EnumToText(row.Basis) << " "
      << FormatDateTime("dd/mm/yyyy hh:nn", row.Date, FileFormatSettings()) << " " << row.Amount;
}

inline std::vector<RowFacts> RowsOf(const VRentalProfile& profile) {
  std::vector<RowFacts> rows;
  for (int i = 0; i < profile.GetCount(); ++i) {
    const VRentalRow& row = profile.GetRow(i);
    rows.push_back({row.Event, row.Basis, row.Date, row.Amount});
  }
  return rows;
}

}  // namespace brantor::testing
