#include "app/app_data.h"

#include "core/runtime/format_settings.h"
#include "core/runtime/version.h"
#include "ui/progress/progress.h"

namespace brantor {

TAppData::TAppData() {
  InitSettings();
}

std::unique_ptr<VProgress> TAppData::CreateProgress() const {
  return std::make_unique<TbrProgress>();
}

void TAppData::InitSettings() {
  Version = kVersion;
  // Dates and figures read the same on every machine, whatever its locale says or later
  // changes to.
  DisplayFormatSettings() = FormatSettings{'.', ',', '/', "dd/mm/yyyy"};
}

}  // namespace brantor
