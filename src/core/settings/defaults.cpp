#include "core/settings/defaults.h"

#include "core/settings/settings_file.h"

namespace brantor {

void VDefaults::LoadFromFile() {
  const IniFile ini(FileName);
  ReportUnreadableSettings(ini);
  CashflowTerm = ini.ReadInteger("Cashflow", "Term", 5);
  const int method = ini.ReadInteger("ValuationSettings", "YPMethod", 0);
  // An ordinal outside the list, from a damaged file, falls back to the first method.
  YPMethod = method >= 0 && method < static_cast<int>(EnumNames<TYPMethod>::Table.size())
                 ? static_cast<TYPMethod>(method)
                 : TYPMethod::AnnuallyInArrears;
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
