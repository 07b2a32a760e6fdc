/*
 * Turns a folder of models into PISCES documents, one at a time. Run lists the names, and for each
 * calls LoadModel and then SaveAsPISCES, which hand the model over through the shared Data member;
 * saving therefore writes whatever was loaded last. Folder has to be set beforehand, by
 * LoadSettings or directly.
 */
#include "files/pisces/pisces_folder_export.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/runtime/clock.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "files/container/file_loader.h"
#include "files/container/model_reader_factory.h"
#include "files/pisces/pisces16_writer.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"
#include "files/pisces/pisces_names.h"
#include "files/pisces/pisces_saver.h"

namespace brantor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kModelExtension = ".brx";

// Whatever clock the program has installed.
class InstalledClock : public Clock {
 public:
  // The namespace is needed: a plain Now() would find this method and call itself without end.
  TDateTime Now() const override { return brantor::Now(); }
};

}  // namespace

std::string VPISCESTest::GetDefaultFolder() {
  const std::string documents = GetDocumentsFolder();
  if (documents.empty()) RaiseError("No MyDocuments folder!");
  // Joined without a separator, so the documents folder must already end in one.
  return documents + "PISCES Files/PISCES Testing";
}

void VPISCESTest::LoadSettings(const std::string& iniFileName) {
  const IniFile ini(iniFileName);
  // A folder the settings name needs no documents folder.
  Folder = ini.ValueExists("Paths", "PISCESTesting") ? ini.ReadString("Paths", "PISCESTesting", "")
                                                     : GetDefaultFolder();
}

std::vector<std::string> VPISCESTest::GetFiles() const {
  std::vector<std::string> names;
  // With an error code a missing folder yields an empty list instead of an exception, and Run then
  // converts nothing.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(Folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    if (!SameText(entry.path().extension().string(), kModelExtension)) continue;
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting fixes which files are done before a failure.
  std::ranges::sort(names);
  return names;
}

bool VPISCESTest::LoadModel(const std::string& fileName) {
  std::ifstream stream(fileName, std::ios::binary);
  if (!stream) return false;
  VSilentProgress progress;
  VFileLoader loader(progress, fileName, ModelDocumentReaders());
  return loader.Load(stream, Data);
}

bool VPISCESTest::SaveAsPISCES(const std::string& fileName) {
  VSilentProgress progress;
  InstalledClock clock;
  VEngineFigures figures;
  VGUIDIdentities identities;
  // Declared before the writer, which fills this saver's document and so must not outlive it.
  VPISCESSaver saver(progress, clock);
  VPISCES16Writer writer(saver.Document, progress, figures, identities);
  return saver.Save(fileName, Data, "", writer);
}

void VPISCESTest::Run() {
  for (const std::string& name : GetFiles()) {
    const fs::path full = fs::path(Folder) / name;
    if (!LoadModel(full.string())) RaiseError("Unable to open file " + full.string());
    const std::string target =
        fs::path(full).replace_extension(pisces_names::DocumentExtension).string();
    if (!SaveAsPISCES(target)) RaiseError("Unable to save PISCES file " + target);
  }
}

}  // namespace brantor
