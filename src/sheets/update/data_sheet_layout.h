#pragma once

#include <array>

namespace brantor {

// Where the workbook update puts a DCF: its sheet, the period dates in a row from a column on,
// and below them the DCF's named rows, in this order, each that the DCF has, without gaps.
inline constexpr const char* kDataSheetName = "ORVANE Brantor Data";
inline constexpr std::array<const char*, 12> kDataRowNames = {
    "Gross Rent",  "Head Rent", "Costs",         "Portfolio Costs", "Net Income", "Purchase/Sale",
    "Gross Value", "Net Value", "Initial Yield", "Eq. Yield",       "IRR",        "MIRR"};
inline constexpr int kDataDateRow = 2;
inline constexpr int kFirstDataRow = 3;
inline constexpr int kFirstPeriodColumn = 3;

}  // namespace brantor
