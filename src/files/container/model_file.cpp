#include "files/container/model_file.h"

#include <filesystem>
#include <sstream>

#include "core/model/container/data.h"
#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/notifier.h"
#include "files/container/file_saver.h"
#include "files/container/held_file.h"
#include "files/container/model_container.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& fileName) {
  std::error_code error;
  return fs::exists(fs::symlink_status(fileName, error));
}

}  // namespace

VModelFile::VModelFile(TModelReaderFactory createReader, VPasswordPrompt& passwordPrompt,
                       VNewerVersionPrompt& newerVersionPrompt)
    : createReader_(std::move(createReader)),
      passwordPrompt_(passwordPrompt),
      newerVersionPrompt_(newerVersionPrompt) {}

VModelFile::~VModelFile() = default;

std::string VModelFile::GetFileName() const {
  return held_ ? held_->FileName() : std::string();
}

std::string VModelFile::GetDisplayName() const {
  if (!held_) return {};
  return fs::path(held_->FileName()).filename().string() + (ReadOnly() ? " (Read-Only)" : "");
}

bool VModelFile::ReadOnly() const {
  return held_ && held_->ReadOnly();
}

bool VModelFile::Open(const std::string& fileName, VData& data, VProgress& progress) {
  if (held_ && held_->Names(fileName)) return Load(*held_, data, progress);
  std::unique_ptr<VHeldFile> file = OpenFile(fileName);
  if (!file) return false;
  // Held now, so no save of ours runs on it: what a killed save left can go.
  RemoveSaveLeftovers(file->FileName());
  if (!Load(*file, data, progress)) return false;
  held_ = std::move(file);
  return true;
}

bool VModelFile::Save(VData& data, VProgress& progress) {
  if (!held_) return false;
  if (held_->ReadOnly()) {
    Notifier().Error("File is read-only.");
    return false;
  }
  return Store(*held_, data, progress, Password);
}

bool VModelFile::SaveAs(const std::string& fileName, VData& data, VProgress& progress) {
  if (held_ && held_->Names(fileName)) return Save(data, progress);

  const std::string fullName = FullFileName(fileName);
  // Refused before any identity is renewed or any byte written.
  if (IsReadOnlyFile(fullName)) {
    Notifier().Error("File is read-only.");
    return false;
  }
  // A file already there is held before it is written over, so that one in use elsewhere is
  // left alone; a new name gets nothing before the saved file is renamed to it, so that a save
  // killed part way leaves no empty model behind.
  std::unique_ptr<VHeldFile> file;
  if (Exists(fullName) && !(file = OpenFile(fullName))) return false;
  VData::RenewAllIDs();
  const std::string password = PasswordSavedAs(fullName);
  if (file) {
    if (!Store(*file, data, progress, password)) return false;
  } else {
    VFileSaver saver(progress);
    if (!saver.Save(fullName, data, password) || !(file = OpenFile(fullName))) return false;
  }
  Close();
  held_ = std::move(file);
  Password = password;
  return true;
}

std::string VModelFile::PasswordSavedAs(const std::string& fileName) const {
  if (held_ && held_->Names(fileName)) return Password;
  // A copy under a new name is unprotected until a password is set again; a model never
  // saved before keeps the one the user set on it, when the file is one a password protects.
  return held_ || !IsZippedModelFile(fileName) ? std::string() : Password;
}

void VModelFile::Close() {
  held_.reset();
  Password.clear();
  typedPassword_.clear();
}

bool VModelFile::PasswordRequired(std::string& password) {
  if (!passwordPrompt_.PasswordRequired(password)) return false;
  typedPassword_ = password;
  return true;
}

bool VModelFile::Load(VHeldFile& file, VData& data, VProgress& progress) {
  VFileLoader loader(progress, file.FileName(), createReader_);
  loader.OnPassword = this;
  loader.OnNewerVersion = &newerVersionPrompt_;
  try {
    std::istringstream stream(file.ReadAll());
    if (!loader.Load(stream, data)) return false;
  } catch (const EVError& e) {
    Notifier().Error(e.what());
    return false;
  }
  Password = loader.Password;
  return true;
}

bool VModelFile::Store(VHeldFile& file, VData& data, VProgress& progress,
                       const std::string& password) {
  VFileSaver saver(progress);
  if (!saver.Save(file.FileName(), data, password)) return false;
  try {
    // The save put a new file in place of the one held.
    file.Reacquire();
  } catch (const EVError& e) {
    Notifier().Error(e.what());
  }
  return true;
}

std::unique_ptr<VHeldFile> VModelFile::OpenFile(const std::string& fileName) {
  try {
    return std::make_unique<VHeldFile>(fileName);
  } catch (const EVError& e) {
    Notifier().Error(e.what());
    return nullptr;
  }
}

}  // namespace brantor
