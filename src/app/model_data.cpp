#include "app/model_data.h"

#include <filesystem>
#include <fstream>

#include "app/app_data.h"
#include "app/pisces_messages.h"
#include "app/shell_prompts.h"
#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_conversions.h"
#include "files/container/file_saver.h"
#include "files/container/model_reader_factory.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"

namespace brantor {

namespace {

constexpr const char* kNormalTemplate = "Normal.brt";

std::string Extension(const std::string& fileName) {
  std::string extension = std::filesystem::path(fileName).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool IsPISCESFile(const std::string& fileName) {
  const std::string extension = Extension(fileName);
  return extension == ".pie" || extension == ".cpi";
}

bool IsModelFile(const std::string& fileName) {
  const std::string extension = Extension(fileName);
  return extension == ".brm" || extension == ".brx" || extension == ".brt";
}

const std::vector<TFileFilter>& OpenFilters() {
  static const std::vector<TFileFilter> filters = {
      {"All ORVANE Brantor Files (*.brm;*.brx)", "*.brm;*.brx"},
      {"ORVANE Brantor Files (*.brm)", "*.brm"},
      {"ORVANE Brantor XML Files (*.brx)", "*.brx"},
      {"PISCES Files (*.pie; *.cpi)", "*.pie;*.cpi"}};
  return filters;
}

// PISCES files are not written yet, so a model is saved as a model file only.
const std::vector<TFileFilter>& SaveFilters() {
  static const std::vector<TFileFilter> filters(OpenFilters().begin(), OpenFilters().begin() + 3);
  return filters;
}

VProperty& AddNormalProperty(VData& data) {
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  property.Name = "Normal Property";
  return property;
}

VUnit& AddNormalUnit(VProperty& property) {
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  unit->Name = "Normal Unit";
  VUnit& added = *unit;
  property.Units.Add(unit.release());
  return added;
}

}  // namespace

bool IsOpenableFile(const std::string& fileName) {
  return IsModelFile(fileName) || IsPISCESFile(fileName);
}

TModelData::TModelData(VData& data, TServices services, TFolders folders)
    : Data(data),
      ModelFile(ModelDocumentReaders(), services.PasswordPrompt, services.NewerVersionPrompt),
      services_(services),
      folders_(std::move(folders)) {
  EnsureNormalTemplate();
  BuildDefaultTemplate();
}

TModelData::~TModelData() = default;

bool TModelData::CheckSaveChanges() {
  if (!Modified) return true;
  std::string text = "Do you want to save the changes";
  const std::string fileName = ModelFile.GetFileName();
  if (!fileName.empty())
    text += " to \"" + std::filesystem::path(fileName).filename().string() + "\"";
  switch (services_.MessageBoxes.AskSaveChanges(text + "?")) {
    case TSaveAnswer::Yes:
      return Save();
    case TSaveAnswer::No:
      return true;
    case TSaveAnswer::Cancel:
      break;
  }
  return false;
}

bool TModelData::NewModel() {
  if (!CheckSaveChanges()) return false;
  Data.ResetValuationSettings();
  BuildDefaultTemplate();
  Data.Clear();
  ModelFile.Close();
  AddTemplateProperty();
  Replaced();
  return true;
}

bool TModelData::Open() {
  if (!CheckSaveChanges()) return false;
  const std::optional<std::string> fileName =
      services_.FileDialogs.OpenFileName("Open", folders_.Models, OpenFilters());
  if (!fileName) return false;
  const bool loaded = LoadFile(Data, *fileName);
  if (!loaded) ModelFile.Close();
  if (loaded && OnFileOpened) OnFileOpened(*fileName);
  Replaced();
  return loaded;
}

bool TModelData::OpenFile(const std::string& fileName) {
  if (!std::filesystem::is_regular_file(fileName)) {
    services_.MessageBoxes.Error("File " + fileName + " not found");
    return false;
  }
  if (!CheckSaveChanges()) return false;
  // A file of another kind is refused before anything changes.
  if (!IsOpenableFile(fileName)) return false;
  const bool loaded = LoadFile(Data, fileName);
  if (!loaded) ModelFile.Close();
  Replaced();
  return loaded;
}

bool TModelData::CloseModel() {
  if (!CheckSaveChanges()) return false;
  Data.Clear();
  ModelFile.Close();
  Replaced();
  return true;
}

bool TModelData::Save() {
  if (ModelFile.GetFileName().empty() || ModelFile.ReadOnly()) return SaveAs();
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  const bool saved = ModelFile.Save(Data, *progress);
  if (saved) Modified = false;
  return saved;
}

bool TModelData::SaveAs() {
  const std::optional<std::string> fileName = services_.FileDialogs.SaveFileName(
      "Save As", folders_.Models, ModelFile.GetFileName(), SaveFilters(), "brm");
  return fileName && SaveToFile(Data, *fileName);
}

bool TModelData::SaveAsTemplate() {
  const std::optional<std::string> fileName =
      services_.FileDialogs.SaveFileName("Save As Template", folders_.Templates, "",
                                         {{"ORVANE Brantor Templates (*.brt)", "*.brt"}}, "brt");
  return !fileName || WriteModelFile(Data, *fileName, "");
}

bool TModelData::WriteModelFile(VData& data, const std::string& fileName,
                                const std::string& password) {
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  VFileSaver saver(*progress);
  return saver.Save(fileName, data, password);
}

bool TModelData::LoadFile(VData& data, const std::string& fileName) {
  if (IsPISCESFile(fileName)) return LoadPISCESFile(data, fileName);
  if (IsModelFile(fileName)) return LoadModelFile(data, fileName);
  return false;
}

bool TModelData::LoadModelFile(VData& data, const std::string& fileName) {
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  if (!ModelFile.Open(fileName, data, *progress)) return false;
  BuildDefaultTemplate();
  return true;
}

bool TModelData::LoadPISCESFile(VData& data, const std::string& fileName) {
  if (!ReadPISCESFile(data, fileName, "")) return false;
  // Save must never write the PISCES data over the model file open before.
  ModelFile.Close();
  Data.Source.AddFile(fileName, Password);
  return true;
}

bool TModelData::ReadPISCESFile(VData& data, const std::string& fileName,
                                const std::string& password) {
  std::ifstream stream(fileName, std::ios::binary);
  if (!stream) {
    services_.MessageBoxes.Error("Unable to open file \"" + fileName + "\"");
    return false;
  }
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  auto handler = std::make_unique<TPISCESLoadHandler>();
  TPISCESLoadHandler& messages = *handler;
  VPISCESLoader loader(*progress, fileName, CreatePISCESReader, std::move(handler));
  loader.OnPassword = this;
  loader.Password = password;
  if (loader.Load(stream, data)) return true;
  // A load the user cancelled is no fault of the file.
  if (messages.ErrorCount > 0 && !progress->Cancelled()) {
    std::string text = "PISCES file contains errors";
    for (const std::string& line : messages.Messages) text += "\n" + line;
    services_.MessageBoxes.Error(text);
  }
  return false;
}

bool TModelData::PasswordRequired(std::string& password) {
  if (!services_.PasswordPrompt.PasswordRequired(password)) return false;
  Password = password;
  return true;
}

bool TModelData::SaveToFile(VData& data, std::string fileName) {
  const std::string extension = Extension(fileName);
  if (extension != ".brm" && extension != ".brx") fileName += ".brm";
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  const bool saved = ModelFile.SaveAs(fileName, data, *progress);
  if (saved) Modified = false;
  return saved;
}

void TModelData::Replaced() {
  Modified = false;
  ModelChanged();
}

void TModelData::ModelChanged() {
  if (OnModelChanged) OnModelChanged();
}

void TModelData::EnsureNormalTemplate() {
  const std::string fileName = folders_.Templates + kNormalTemplate;
  if (std::filesystem::exists(fileName)) return;
  TemplateData = std::make_unique<VData>();
  VProperty& property = AddNormalProperty(*TemplateData);
  std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
  tenure->Name = "Freehold";
  VTenure& freehold = *tenure;
  property.Tenures.Add(tenure.release());
  AddNormalUnit(property).TenureRef.SetObject(freehold);
  std::error_code ignored;
  std::filesystem::create_directories(folders_.Templates, ignored);
  WriteModelFile(*TemplateData, fileName, "");
}

void TModelData::BuildDefaultTemplate() {
  TemplateData = std::make_unique<VData>();
  VUnit& unit = AddNormalUnit(AddNormalProperty(*TemplateData));
  unit.Lease.StartDate = XMLTextToDate("2000-01-01");
  unit.Lease.ExpiryDate = XMLTextToDate("2024-12-31");
}

void TModelData::AddTemplateProperty() {
  VPropertyList& properties = Data.Model.Portfolio.Properties;
  std::unique_ptr<VProperty> property = properties.NewProperty();
  const VPropertyList& templates = TemplateData->Model.Portfolio.Properties;
  if (templates.GetCount() > 0) property->AssignDetails(*templates.GetItem(0));
  properties.Add(property.release());
}

}  // namespace brantor
