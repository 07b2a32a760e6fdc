#pragma once

#include "app/app_data.h"
#include "app/model_data.h"
#include "app/scripted_shell.h"
#include "core/model/container/data.h"
#include "support/temp_folder.h"

namespace brantor::testing {

// A model data module over a model of its own, with scripted answers and private folders.
struct ShellModel {
  TempFolder folder;
  TAppData appData;
  ScriptedShell shell;
  NoPassword prompts;
  VData data;
  TModelData modelData{
      data,
      {appData, shell, shell, prompts, prompts, shell},
      {folder.Path().string(), folder.PathOf("Templates") + "/", folder.Path().string() + "/"}};
};

}  // namespace brantor::testing
