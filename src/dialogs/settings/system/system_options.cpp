/*
 * Copies the dialog's settings out of the options and back. Store swaps the new folders in, writes
 * the two files, and takes over the remaining settings only when both writes have succeeded.
 */
#include "dialogs/settings/system/system_options.h"

#include <utility>

#include "core/options/options.h"

namespace brantor {

TSystemOptions TSystemOptions::Load(const VOptions& options) {
  const VSystemSettings& settings = *options.SystemSettings;
  return {.ModelsPath = options.Paths->ModelsPath,
          .PISCESPath = options.Paths->PISCESPath,
          .AllUsers = settings.GlobalUserPaths,
          .LogoFileName = settings.LogoFileName,
          .GradientStartColour = settings.GradientStartColour,
          .GradientEndColour = settings.GradientEndColour,
          .ConvertInitialYield = options.CalcSettings.ConvertInitialYield};
}

void TSystemOptions::Store(VOptions& options) const {
  VPaths& paths = *options.Paths;
  std::string models = ModelsPath;
  std::string pisces = PISCESPath;
  // SaveUserPaths is called on the live paths, so the new folders must be in them first; after the
  // swaps models and pisces hold the old folders for the catch block.
  std::swap(paths.ModelsPath, models);
  std::swap(paths.PISCESPath, pisces);
  // Edited as a copy, so a failed save needs no undoing here.
  VSystemSettings settings = *options.SystemSettings;
  settings.LogoFileName = LogoFileName;
  settings.GradientStartColour = GradientStartColour;
  settings.GradientEndColour = GradientEndColour;
  settings.GlobalUserPaths = AllUsers;
  try {
    paths.SaveUserPaths(AllUsers ? options.SystemIniFileName : options.UserIniFileName);
    settings.SaveToFile();
  } catch (...) {
    paths.ModelsPath = std::move(models);
    paths.PISCESPath = std::move(pisces);
    throw;
  }
  *options.SystemSettings = std::move(settings);
  // Held for this run only.
  options.CalcSettings.ConvertInitialYield = ConvertInitialYield;
}

}  // namespace brantor
