#pragma once

#include <functional>
#include <memory>
#include <string>

#include "files/container/model_file.h"
#include "files/container/prompts.h"

namespace brantor {

class TAppData;
class VData;
class VFileDialogs;
class VMessageBoxes;

// The application's document: the model, the file it was opened from, the template new
// properties start from, and every File menu operation with the question to save changes that
// guards each replacement of the model.
class TModelData : private VPasswordPrompt {
 public:
  struct TServices {
    const TAppData& AppData;
    VMessageBoxes& MessageBoxes;
    VFileDialogs& FileDialogs;
    VPasswordPrompt& PasswordPrompt;
    VNewerVersionPrompt& NewerVersionPrompt;
  };
  struct TFolders {
    std::string Models;
    std::string Templates;  // ends with "/"
  };

  // data is the model the application shows (not owned). Writes the templates folder's
  // "Normal.brt" when it is missing.
  TModelData(VData& data, TServices services, TFolders folders);
  ~TModelData() override;
  TModelData(const TModelData&) = delete;
  TModelData& operator=(const TModelData&) = delete;

  // Each is false when it did not run to the end: refused, cancelled or failed.
  bool NewModel();
  bool Open();
  bool OpenFile(const std::string& fileName);
  bool CloseModel();
  bool Save();
  bool SaveAs();
  bool SaveAsTemplate();
  // True when the model may be replaced: nothing unsaved, or the user saved or let it go.
  bool CheckSaveChanges();
  // data as a model document into fileName, zipped for ".brm".
  bool WriteModelFile(VData& data, const std::string& fileName, const std::string& password);

  VData& Data;
  VModelFile ModelFile;
  // The template model, always built here; new properties take the first property's details.
  std::unique_ptr<VData> TemplateData;
  // The model has changes not yet saved.
  bool Modified = false;
  // The password of the PISCES file read last.
  std::string Password;
  // After File > Open succeeded, with the file's name.
  std::function<void(const std::string&)> OnFileOpened;
  // After the model was replaced or extended: the views reload.
  std::function<void()> OnModelChanged;

 private:
  bool LoadFile(VData& data, const std::string& fileName);
  bool LoadModelFile(VData& data, const std::string& fileName);
  bool LoadPISCESFile(VData& data, const std::string& fileName);
  bool ReadPISCESFile(VData& data, const std::string& fileName, const std::string& password);
  bool SaveToFile(VData& data, std::string fileName);
  // The model was replaced by one the user has nothing unsaved in.
  void Replaced();
  void ModelChanged();
  void EnsureNormalTemplate();
  void BuildDefaultTemplate();
  void AddTemplateProperty();
  // The PISCES loader's question; the password typed is remembered.
  bool PasswordRequired(std::string& password) override;

  TServices services_;
  TFolders folders_;
};

// Whether a file of this name is opened by File > Open, whatever the case of its extension.
bool IsOpenableFile(const std::string& fileName);

}  // namespace brantor
