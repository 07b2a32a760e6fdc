#include "core/settings/defaults.h"

#include <string>

#include "core/settings/settings_file.h"

namespace brantor {

void VDefaults::LoadFromFile() {
  const IniFile ini(FileName);
  ReportUnreadableSettings(ini);
  // A term past the calendar's end would leave a new DCF sheet without an exit date.
  CashflowTerm = ini.ReadInteger("Cashflow", "Term", kDefaultCashflowTerm);
  if (CashflowTerm < 1 || CashflowTerm > kMaxCashflowTerm) {
    ReportSettingOutOfRange(
        ini, "Cashflow", "Term",
        "The default term of " + std::to_string(kDefaultCashflowTerm) + " years");
    CashflowTerm = kDefaultCashflowTerm;
  }
  const int method = ini.ReadInteger("ValuationSettings", "YPMethod", 0);
  // An ordinal outside the list, from a damaged file, falls back to the first method.
  if (method >= 0 && method < static_cast<int>(EnumNames<TYPMethod>::Table.size())) {
    YPMethod = static_cast<TYPMethod>(method);
  } else {
    ReportSettingOutOfRange(ini, "ValuationSettings", "YPMethod", "The first method");
    YPMethod = TYPMethod::AnnuallyInArrears;
  }
  UseNominalRate = ini.ReadBool("ValuationSettings", "UseNominalRate", false);
}

void VDefaults::SaveToFile() const {
  IniFile ini(FileName);
  ini.WriteInteger("Cashflow", "Term", CashflowTerm);
  ini.WriteInteger("ValuationSettings", "YPMethod", static_cast<int>(YPMethod));
  ini.WriteBool("ValuationSettings", "UseNominalRate", UseNominalRate);
  ini.UpdateFile();
}

}  // namespace brantor
