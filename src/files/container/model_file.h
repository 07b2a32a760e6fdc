#pragma once

#include <memory>
#include <string>

#include "files/container/file_loader.h"
#include "files/container/prompts.h"

namespace brantor {

class VData;
class VHeldFile;
class VProgress;

// The model file the user has open: held for exclusive use from a successful Open or Save As
// until Close, with the password that protects it and whether it may only be read. Messages go
// to the notifier; the password and newer-version questions to the prompts given.
class VModelFile : private VPasswordPrompt {
 public:
  // The prompts are not owned.
  VModelFile(TModelReaderFactory createReader, VPasswordPrompt& passwordPrompt,
             VNewerVersionPrompt& newerVersionPrompt);
  ~VModelFile() override;
  VModelFile(const VModelFile&) = delete;
  VModelFile& operator=(const VModelFile&) = delete;

  // The held file's full name; empty when none is held.
  std::string GetFileName() const;
  // The held file's name without folder, with " (Read-Only)" when it may only be read.
  std::string GetDisplayName() const;
  bool ReadOnly() const;

  // Loads fileName into data and holds it; the held file itself is loaded again. On failure
  // the previous file stays held.
  bool Open(const std::string& fileName, VData& data, VProgress& progress);
  // Saves into the held file with Password; false when none is held or it may only be read.
  bool Save(VData& data, VProgress& progress);
  // Saves under fileName with new identities for every object, and holds it. A copy of a held
  // file goes without a password, so it never silently carries the opened file's; a model saved
  // for the first time as a zipped model file keeps the password set on it. Password is empty
  // after any other save. A file that may only be read is refused before anything changes.
  bool SaveAs(const std::string& fileName, VData& data, VProgress& progress);
  // The password SaveAs under fileName would protect the file with: empty when the file is a copy
  // or of a type no password protects.
  std::string PasswordSavedAs(const std::string& fileName) const;
  // Releases the held file and forgets its passwords.
  void Close();

  // Protects the model when it is next saved as a zipped model file; set by a load.
  std::string Password;
  // The last password typed at the prompt.
  const std::string& TypedPassword() const { return typedPassword_; }

 private:
  bool PasswordRequired(std::string& password) override;
  bool Load(VHeldFile& file, VData& data, VProgress& progress);
  bool Store(VHeldFile& file, VData& data, VProgress& progress, const std::string& password);
  // The file opened and held, or null after telling the user why not.
  std::unique_ptr<VHeldFile> OpenFile(const std::string& fileName);

  TModelReaderFactory createReader_;
  VPasswordPrompt& passwordPrompt_;
  VNewerVersionPrompt& newerVersionPrompt_;
  std::unique_ptr<VHeldFile> held_;
  std::string typedPassword_;
};

}  // namespace brantor
