#pragma once

#include <functional>
#include <memory>
#include <string>

#include "files/container/model_file.h"
#include "files/container/prompts.h"
#include "files/pisces/pisces_export_versions.h"

namespace brantor {

class TAppData;
class VData;
class VFileDialogs;
class VLoader;
class VMessageBoxes;
class VModelDialogs;
class VProgress;
class VProperty;
class TPISCESLoadHandler;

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
    VModelDialogs& ModelDialogs;
  };
  struct TFolders {
    std::string Models;
    std::string Templates;  // ends with "/"
    std::string PISCES;     // ends with "/"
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
  // Adds a file's properties to the model, which stays as it is when the merge fails or is
  // cancelled.
  void Merge();
  // Replaces the model by a PISCES file's, which becomes the data source's only file.
  void ImportPISCES();
  void ExportPISCES();
  // The password the open model file is saved with from now on: true when it changed, a change
  // the caller marks for saving. A file no password can protect is said so instead.
  bool SetPassword();
  bool Save();
  bool SaveAs();
  bool SaveAsTemplate();
  // A generated test portfolio in place of the model, which is left with no file.
  bool CreateTestData();
  // Raises the rents of the model's units.
  bool UpdateTestData();
  // True when the model may be replaced: nothing unsaved, or the user saved or let it go.
  bool CheckSaveChanges();
  // data as a model document into fileName, zipped for ".brm".
  bool WriteModelFile(VData& data, const std::string& fileName, const std::string& password);
  // The same with property alone.
  bool SavePropertyFile(VData& data, VProperty& property, const std::string& password,
                        const std::string& fileName);

  VData& Data;
  VModelFile ModelFile;
  // The template model, always built here; new properties take the first property's details.
  std::unique_ptr<VData> TemplateData;
  // The model has changes not yet saved: set by every confirmed change of the model's data,
  // only ever through the controller's counted call (MarkModelChanged), cleared when the model is
  // saved or replaced.
  bool Modified = false;
  // The password of the PISCES file read last.
  std::string Password;
  // After File > Open succeeded, with the file's name.
  std::function<void(const std::string&)> OnFileOpened;
  // After the model was replaced or extended: the views reload.
  std::function<void()> OnModelChanged;
  // Before every question to save: values still being typed become part of the model; false when
  // some typed text was refused, and the question is not asked.
  std::function<bool()> OnCommitEdits;

 private:
  // The model a new one, with no file open, after the user let the old one go.
  void StartNewModel();
  // Loads a file the user chose into the model; a failure leaves a new model.
  bool OpenChosenFile(const std::string& fileName);
  bool LoadFile(VData& data, const std::string& fileName);
  bool LoadModelFile(VData& data, const std::string& fileName);
  bool LoadPISCESFile(VData& data, const std::string& fileName);
  bool LoadValFile(VData& data, const std::string& fileName);
  bool ReadPISCESFile(VData& data, const std::string& fileName, const std::string& password);
  // The loader of a file merged by its extension, or nothing for a kind that does not merge.
  std::unique_ptr<VLoader> CreateLoader(const std::string& fileName, VProgress& progress,
                                        TPISCESLoadHandler*& messages);
  // The messages of a PISCES load that failed, unless the user cancelled it.
  // The messages of a PISCES load, failed or not.
  void ShowPISCESMessages(const TPISCESLoadHandler& messages, VProgress& progress, bool loaded);
  bool SaveToFile(VData& data, std::string fileName);
  // False when the user cancelled: a model whose password fileName's type cannot hold is saved
  // as the protected type, the name changed to it, or without the password, as the user chose.
  bool ChooseProtectedType(std::string& fileName);
  bool ConfirmReplaceFile(const std::string& fileName);
  bool WritePISCESFile(VData& data, const std::string& fileName, TPISCESVersion version,
                       const std::string& password);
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
