/*
 * Builds the model as an XML document in memory, turns it into bytes and puts them on disk in one
 * atomic step. Both kinds of save run BuildDocument and then WriteFile, joined so that a cancelled
 * build never reaches the file. Document carries the result from the first stage to the second.
 */
#include "files/container/file_saver.h"

#include "core/model/container/data.h"
#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "core/runtime/progress.h"
#include "core/xml/xml_document.h"
#include "files/container/model_container.h"
#include "files/container/zip_archive.h"
#include "files/model/model_document.h"
#include "files/model/model_versions.h"
#include "files/model/model_writer.h"

namespace brantor {

bool VFileSaver::Save(const std::string& fileName, VData& data, const std::string& password) {
  Progress.SetMax(data.Model.Portfolio.Properties.GetCount());
  Progress.Start();
  Progress.SetCaption("Saving");
  bool saved = false;
  try {
    saved = BuildDocument(data, Progress, nullptr) && WriteFile(fileName, password);
  } catch (...) {
    // Finished on the throwing path as well, so the progress is not left running. An EVError from
    // writing does not come this way: WriteFile turns it into false.
    Progress.Finish();
    throw;
  }
  Progress.Finish();
  return saved;
}

bool VFileSaver::SaveProperty(const std::string& fileName, VData& data, const std::string& password,
                              VProperty& property) {
  VSilentProgress silent;
  return BuildDocument(data, silent, &property) && WriteFile(fileName, password);
}

bool VFileSaver::BuildDocument(VData& data, VProgress& progress, VProperty* property) {
  VModelWriter writer(NewModelDocument(Document), progress,
                      std::to_string(model_versions::kCurrent));
  if (property != nullptr) {
    writer.WriteProperty(data, *property);
  } else {
    writer.Write(data);
  }
  return !writer.Cancelled();
}

bool VFileSaver::WriteFile(const std::string& fileName, const std::string& password) {
  try {
    std::string bytes = XMLDocumentText(Document);
    // For "office.brm" the entry is "office.brx". The password counts only here; a plain document
    // is written without it.
    if (IsZippedModelFile(fileName))
      bytes = ZipSingleEntry(ModelEntryName(fileName), bytes, password);
    SaveFileAtomically(fileName, bytes);
    return true;
  } catch (const EVError& e) {
    Notifier().Error(e.what());
    return false;
  }
}

}  // namespace brantor
