#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/options/options.h"
#include "core/runtime/date_format.h"
#include "core/runtime/date_time.h"
#include "core/runtime/format_settings.h"
#include "engine/dcf/custom_row.h"

namespace brantor::dcf_testing {

inline TDateTime D(int year, int month, int day) {
  return EncodeDate(year, month, day);
}

inline std::string DateText(TDateTime date) {
  return FormatDateTime("dd/mm/yyyy", date, FileFormatSettings());
}

// A fresh installation knows no currencies until its codes file is written; give it one.
inline void KnowCurrency(const std::string& code, const std::string& symbol) {
  VCurrencyCodeList& codes = *VOptions::Instance().CurrencyCodes;
  if (codes.Find(code) != nullptr) return;
  auto currency = std::make_unique<VCurrencyCode>();
  currency->Code = code;
  currency->Symbol = symbol;
  codes.Add(std::move(currency));
}

// The values of a row's cells from position `first` on.
inline std::vector<double> CellValues(const VCustomRow& row, int first = kFirstValueColumn) {
  std::vector<double> values;
  for (int i = first; i < row.GetCellCount(); ++i) values.push_back(row.GetCellValue(i));
  return values;
}

// Display settings as the user's locale may leave them are put back after each test.
class DisplaySettingsGuard {
 public:
  DisplaySettingsGuard() : saved_(DisplayFormatSettings()) { DisplayFormatSettings() = {}; }
  ~DisplaySettingsGuard() { DisplayFormatSettings() = saved_; }
  DisplaySettingsGuard(const DisplaySettingsGuard&) = delete;
  DisplaySettingsGuard& operator=(const DisplaySettingsGuard&) = delete;

 private:
  FormatSettings saved_;
};

}  // namespace brantor::dcf_testing
