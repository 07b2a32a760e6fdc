/*
 * Starts a cash flow's settings at today's date and counts the exit date from it by the default
 * term in years.
 */
#include "core/model/investment/dcf_settings.h"

#include "core/options/options.h"
#include "core/runtime/clock.h"

namespace brantor {

VDCFSettings VDCFSettings::FromToday() {
  VDCFSettings settings;
  settings.StartDate = Today();
  settings.ExitDate = IncYear(settings.StartDate, VOptions::Instance().Defaults->CashflowTerm);
  return settings;
}

}  // namespace brantor
