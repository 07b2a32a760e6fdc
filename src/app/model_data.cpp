/*
 * Carries out the commands that create, open, merge, import, export and save the model held in
 * Data. A command that would discard the model first passes CheckSaveChanges, then loads by file
 * extension through LoadFile or clears the data, and usually ends in Replaced, which resets
 * Modified and notifies the window. ModelFile keeps the name and password of the model's own file.
 * It is closed when the data comes from elsewhere, so that the next Save asks for a name.
 * TemplateData supplies the first property of a new model.
 */
#include "app/model_data.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_data.h"
#include "app/model_dialogs.h"
#include "app/password_protection.h"
#include "app/pisces_messages.h"
#include "core/model/container/data.h"
#include "core/runtime/clock.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "files/container/file_loader.h"
#include "files/container/file_saver.h"
#include "files/container/model_reader_factory.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "files/pisces/pisces_saver.h"
#include "files/pisces/pisces_writers.h"
#include "files/val/val_loader.h"
#include "ui/guards/busy_cursor.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"
#include "ui/system/memory_release.h"
#include "ui/system/model_change.h"

namespace brantor {

namespace {

constexpr const char* kNormalTemplate = "Normal.brt";

// Returns the extension in lower case with its dot, so "Plan.BRM" gives ".brm" and a name without
// one gives an empty string. The cast to unsigned char is needed because tolower is undefined for
// negative values, which letters beyond ASCII may have.
std::string Extension(const std::string& fileName) {
  std::string extension = std::filesystem::path(fileName).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool IsPISCESFile(const std::string& fileName) {
  const std::string extension = Extension(fileName);
  return extension == ".pie" || extension == ".cpi";
}

// Templates count as model files when loading, although the Open filters do not list .brt and
// SaveToFile does not accept it as a model's extension.
bool IsModelFile(const std::string& fileName) {
  const std::string extension = Extension(fileName);
  return extension == ".brm" || extension == ".brx" || extension == ".brt";
}

bool IsValFile(const std::string& fileName) {
  return Extension(fileName) == ".val";
}

const std::vector<TFileFilter>& OpenFilters() {
  static const std::vector<TFileFilter> filters = {
      {"All ORVANE Brantor Files (*.brm;*.brx)", "*.brm;*.brx"},
      {"ORVANE Brantor Files (*.brm)", "*.brm"},
      {"ORVANE Brantor XML Files (*.brx)", "*.brx"},
      {"PISCES Files (*.pie; *.cpi)", "*.pie;*.cpi"},
      {"Zevin Files (*.val)", "*.val"}};
  return filters;
}

const std::vector<TFileFilter>& SaveFilters() {
  // Takes the first four open filters and so drops the .val one, which can be read but not written
  // here. The cut goes by position: a new filter placed before .val has to move it.
  static const std::vector<TFileFilter> filters(OpenFilters().begin(), OpenFilters().begin() + 4);
  return filters;
}

// The clock the tests may set, for the date a PISCES export carries.
class TCurrentClock : public Clock {
 public:
  // The qualified name is needed: a plain Now() would call this method again without end.
  TDateTime Now() const override { return brantor::Now(); }
};

VProperty& AddNormalProperty(VData& data) {
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  property.Name = "Normal Property";
  return property;
}

VUnit& AddNormalUnit(VProperty& property) {
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  unit->Name = "Normal Unit";
  // Taken before release() empties the pointer; from then on the property's list holds the unit.
  VUnit& added = *unit;
  property.Units.Add(unit.release());
  return added;
}

}  // namespace

// Judges by the name alone and does not look at the disk.
bool IsOpenableFile(const std::string& fileName) {
  return IsModelFile(fileName) || IsPISCESFile(fileName) || IsValFile(fileName);
}

TModelData::TModelData(VData& data, TServices services, TFolders folders)
    : Data(data),
      ModelFile(ModelDocumentReaders(), services.PasswordPrompt, services.NewerVersionPrompt),
      services_(services),
      folders_(std::move(folders)) {
  // The order matters: when the file is missing this fills TemplateData with the template it
  // writes, and BuildDefaultTemplate then puts the one for new models in its place.
  EnsureNormalTemplate();
  BuildDefaultTemplate();
}

TModelData::~TModelData() = default;

// True means the caller may replace the model. The changes are then saved, given up by the user,
// or there were none.
bool TModelData::CheckSaveChanges() {
  // Comes before the look at Modified, because a value still being typed may be the only change
  // there is.
  if (OnCommitEdits && !OnCommitEdits()) return false;
  if (!Modified) return true;
  std::string text = "Do you want to save the changes";
  const std::string fileName = ModelFile.GetFileName();
  if (!fileName.empty())
    text += " to \"" + std::filesystem::path(fileName).filename().string() + "\"";
  switch (services_.MessageBoxes.AskSaveChanges(text + "?")) {
    case TSaveAnswer::Yes:
      // The answer is that of the save itself, so a cancelled file dialog or a failed write also
      // stops the caller and the changes are kept.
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
  StartNewModel();
  ReleaseFreedMemory();
  return true;
}

// Asks nothing, so callers must have settled the save question; it also serves as the way back
// after a failed load. The template is rebuilt before AddTemplateProperty copies from it, the data
// is cleared before that property goes in, and Replaced comes last so that these steps do not
// leave the model marked as changed.
void TModelData::StartNewModel() {
  Data.ResetValuationSettings();
  BuildDefaultTemplate();
  Data.Clear();
  ModelFile.Close();
  AddTemplateProperty();
  Replaced();
}

bool TModelData::Open() {
  if (!CheckSaveChanges()) return false;
  const std::optional<std::string> fileName =
      services_.FileDialogs.OpenFileName("Open", folders_.Models, OpenFilters());
  if (!fileName) return false;
  // The file is reported as opened after it has loaded, so a name that failed does not reach the
  // recent list this way.
  if (!OpenChosenFile(*fileName)) return false;
  if (OnFileOpened) OnFileOpened(*fileName);
  return true;
}

bool TModelData::OpenFile(const std::string& fileName) {
  if (!std::filesystem::is_regular_file(fileName)) {
    // A folder or a pipe under the name is there, but no model can be read from it.
    services_.MessageBoxes.Error(std::filesystem::exists(fileName)
                                     ? "File " + fileName + " is not a regular file"
                                     : "File " + fileName + " not found");
    return false;
  }
  // Asked after the look at the disk, so a name with no file behind it costs the user no question
  // about saving.
  if (!CheckSaveChanges()) return false;
  // A file of another kind is refused before anything changes.
  if (!IsOpenableFile(fileName)) return false;
  return OpenChosenFile(fileName);
}

// A load that fails may have emptied the model or left it half read; the model shown must never
// look like the file it came from without its name, so a new model takes its place.
bool TModelData::OpenChosenFile(const std::string& fileName) {
  const TBusyCursor busy;
  // Either way the window is told: StartNewModel ends in Replaced itself, and the path below calls
  // it directly.
  if (!LoadFile(Data, fileName)) {
    StartNewModel();
    return false;
  }
  Replaced();
  return true;
}

bool TModelData::CloseModel() {
  if (!CheckSaveChanges()) return false;
  // Unlike a new model, a closed one is left without a property, since no template is copied in.
  Data.Clear();
  ModelFile.Close();
  Replaced();
  ReleaseFreedMemory();
  return true;
}

bool TModelData::CreateTestData() {
  if (!CheckSaveChanges()) return false;
  ModelFile.Close();
  if (!services_.ModelDialogs.CreateTestData(Data)) return false;
  // The generated portfolio is in no file yet: leaving it asks to save.
  MarkModelChanged();
  // Replaced would clear the changed flag just set, so the window is notified without it.
  ModelChanged();
  return true;
}

// Asks no save question, because the open model is altered in place and keeps its file.
bool TModelData::UpdateTestData() {
  if (!services_.ModelDialogs.UpdateTestData(Data.Model)) return false;
  MarkModelChanged();
  ModelChanged();
  return true;
}

// Adds a file's properties to the open model. Nothing is discarded, so there is no save question,
// and ModelFile stays as it is: the next Save writes the merged model to the file already open.
void TModelData::Merge() {
  const std::optional<std::string> fileName =
      services_.FileDialogs.OpenFileName("Merge", folders_.Models, OpenFilters());
  if (!fileName) return;
  std::ifstream stream(*fileName, std::ios::binary);
  if (!stream) {
    services_.MessageBoxes.Error("Unable to open file \"" + *fileName + "\"");
    return;
  }
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  // Stays null unless CreateLoader makes a PISCES loader. It then points to a handler the loader
  // owns, so it may be used only while the loader lives.
  TPISCESLoadHandler* messages = nullptr;
  const std::unique_ptr<VLoader> loader = CreateLoader(*fileName, *progress, messages);
  if (!loader) return;
  const bool loaded = loader->LoadPortfolio(stream, Data.Model.Portfolio);
  if (messages != nullptr) ShowPISCESMessages(*messages, *progress, loaded);
  if (!loaded) return;
  // The merged portfolio is in no file yet, so the model counts as changed.
  MarkModelChanged();
  ModelChanged();
}

std::unique_ptr<VLoader> TModelData::CreateLoader(const std::string& fileName, VProgress& progress,
                                                  TPISCESLoadHandler*& messages) {
  if (IsPISCESFile(fileName)) {
    auto handler = std::make_unique<TPISCESLoadHandler>();
    // Taken before the handler is moved into the loader, after which the local pointer is empty.
    messages = handler.get();
    auto loader =
        std::make_unique<VPISCESLoader>(progress, fileName, CreatePISCESReader, std::move(handler));
    // Password questions come to PasswordRequired, which remembers the answer; the loader for
    // model files asks the prompt directly.
    loader->OnPassword = this;
    return loader;
  }
  if (IsModelFile(fileName)) {
    // The readers are given the open model's cost groups, because the properties read go into that
    // model.
    auto loader = std::make_unique<VFileLoader>(progress, fileName,
                                                ModelDocumentReaders(&Data.Model.CostGroups));
    loader->OnPassword = &services_.PasswordPrompt;
    loader->OnNewerVersion = &services_.NewerVersionPrompt;
    return loader;
  }
  return nullptr;
}

void TModelData::ImportPISCES() {
  if (!CheckSaveChanges()) return;
  const std::optional<TPISCESFileChoice> choice =
      services_.ModelDialogs.ImportPISCES(folders_.PISCES);
  if (!choice) return;
  // Save must never write the imported data over the model file open before.
  ModelFile.Close();
  // Typed blanks are no part of a password, as on export. One typed when the file refuses this
  // one replaces it, so the data source keeps the password that opened the file.
  Password = TrimText(choice->Password);
  if (!ReadPISCESFile(Data, choice->FileName, Password)) {
    ModelChanged();
    return;
  }
  // Emptied first, so that the source names just the file imported now.
  Data.Source.Clear();
  Data.Source.AddFile(choice->FileName, Password);
  Replaced();
}

// Suggests the open model's name in the PISCES folder: with "/p/" as folder, "/m/Plan.brm" gives
// "/p/Plan.pie". The folder is joined as plain text, so it must end with a separator. Without an
// open file the suggestion is empty.
void TModelData::ExportPISCES() {
  const std::string openFile = ModelFile.GetFileName();
  const std::string fileName =
      openFile.empty() ? ""
                       : folders_.PISCES + std::filesystem::path(openFile).stem().string() + ".pie";
  const std::optional<TPISCESFileChoice> choice =
      services_.ModelDialogs.ExportPISCES(folders_.PISCES, fileName);
  if (!choice) return;
  if (!ConfirmReplaceFile(choice->FileName)) return;
  // The model's own file and the changed flag are left alone, since an export does not save the
  // model.
  if (!WritePISCESFile(Data, choice->FileName, choice->Version,
                       std::string(TrimText(choice->Password))))
    services_.MessageBoxes.Error("Unable to save PISCES file");
}

bool TModelData::SetPassword() {
  // A non-empty text means the file cannot carry a password, and it is shown as the reason.
  if (const std::string text = UnprotectedFileText(ModelFile); !text.empty()) {
    services_.MessageBoxes.Information(text);
    return false;
  }
  // The dialog works on a copy, so a cancelled one leaves the file's password as it was.
  std::string password = ModelFile.Password;
  if (!services_.ModelDialogs.SetPassword(password) || password == ModelFile.Password) return false;
  // Nothing is written here. True lets the window mark the model as changed, and the password
  // reaches the file with the next save.
  ModelFile.Password = password;
  return true;
}

bool TModelData::Save() {
  // A model without a file and one whose file is read-only cannot be written in place, so a new
  // name is asked for.
  if (ModelFile.GetFileName().empty() || ModelFile.ReadOnly()) return SaveAs();
  const TBusyCursor busy;
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  const bool saved = ModelFile.Save(Data, *progress);
  // After a failed write the flag stays, and the user is asked again before the model goes.
  if (saved) Modified = false;
  return saved;
}

// A cancelled dialog gives false, which CheckSaveChanges takes as a reason to stop.
bool TModelData::SaveAs() {
  const std::optional<std::string> fileName = services_.FileDialogs.SaveFileName(
      "Save As", folders_.Models, ModelFile.GetFileName(), SaveFilters(), "brm");
  return fileName && SaveToFile(Data, *fileName);
}

bool TModelData::SaveAsTemplate() {
  const std::optional<std::string> fileName =
      services_.FileDialogs.SaveFileName("Save As Template", folders_.Templates, "",
                                         {{"ORVANE Brantor Templates (*.brt)", "*.brt"}}, "brt");
  // Here a cancelled dialog counts as success, so false means that writing failed. The template
  // gets no password, and the open file and the changed flag stay as they are.
  return !fileName || WriteModelFile(Data, *fileName, "");
}

// Uses a saver of its own instead of ModelFile, so the name and password of the open file are not
// touched.
bool TModelData::WriteModelFile(VData& data, const std::string& fileName,
                                const std::string& password) {
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  VFileSaver saver(*progress);
  return saver.Save(fileName, data, password);
}

// Writes a single property to a file of its own, with a busy cursor and a silent progress object
// in place of the one from AppData.
bool TModelData::SavePropertyFile(VData& data, VProperty& property, const std::string& password,
                                  const std::string& fileName) {
  const TBusyCursor busy;
  VSilentProgress progress;
  VFileSaver saver(progress);
  return saver.SaveProperty(fileName, data, password, property);
}

// Chooses the loader by extension. A name of no known kind gives false, which OpenChosenFile
// answers with a new model.
bool TModelData::LoadFile(VData& data, const std::string& fileName) {
  if (IsPISCESFile(fileName)) return LoadPISCESFile(data, fileName);
  if (IsModelFile(fileName)) return LoadModelFile(data, fileName);
  if (IsValFile(fileName)) return LoadValFile(data, fileName);
  return false;
}

bool TModelData::LoadModelFile(VData& data, const std::string& fileName) {
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  // Shown at once: unpacking and parsing a large file comes before the first property is read.
  progress->SetCaption("Loading");
  progress->Start();
  if (!ModelFile.Open(fileName, data, *progress)) return false;
  // Done here for a load that succeeded; after a failed one StartNewModel rebuilds the template.
  BuildDefaultTemplate();
  return true;
}

bool TModelData::LoadPISCESFile(VData& data, const std::string& fileName) {
  // Tried without a password first. If the loader asks for one, PasswordRequired stores the answer
  // in Password.
  if (!ReadPISCESFile(data, fileName, "")) return false;
  // Save must never write the PISCES data over the model file open before.
  ModelFile.Close();
  Data.Source.AddFile(fileName, Password);
  return true;
}

bool TModelData::LoadValFile(VData& data, const std::string& fileName) {
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  if (!ImportValFile(fileName, data, *progress)) return false;
  // The data came from a foreign format, so the model has no file of its own and Save will ask for
  // a name. Closed after the import succeeded.
  ModelFile.Close();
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
  // Taken before the handler moves into the loader and valid as long as the loader, which here is
  // to the end of the method.
  TPISCESLoadHandler& messages = *handler;
  VPISCESLoader loader(*progress, fileName, CreatePISCESReader, std::move(handler));
  loader.OnPassword = this;
  // Must be set before Load. On an import the parameter is the member Password itself, which
  // PasswordRequired may overwrite while the load runs.
  loader.Password = password;
  const bool loaded = loader.Load(stream, data);
  ShowPISCESMessages(messages, *progress, loaded);
  return loaded;
}

void TModelData::ShowPISCESMessages(const TPISCESLoadHandler& messages, VProgress& progress,
                                    bool loaded) {
  // A load the user cancelled is no fault of the file. One that failed says why, even when the
  // reason is only a warning, as for a version this program does not read; one that loaded
  // says what it left out, so that silence means the whole file was taken.
  if (messages.Messages.empty() || progress.Cancelled()) return;
  services_.ModelDialogs.ShowPISCESMessages(
      "PISCES Import",
      loaded ? "Parts of the PISCES file were not read" : "PISCES file contains errors",
      messages.Messages);
}

// Called back by a PISCES loader in the middle of a load. A refused prompt gives false and leaves
// Password unchanged.
bool TModelData::PasswordRequired(std::string& password) {
  if (!services_.PasswordPrompt.PasswordRequired(password)) return false;
  Password = password;
  return true;
}

bool TModelData::SaveToFile(VData& data, std::string fileName) {
  // An export, not the model's own file: the open file and the flag stay as they are.
  if (IsPISCESFile(fileName)) return WritePISCESFile(data, fileName, TPISCESVersion::PISCES15, "");
  const std::string extension = Extension(fileName);
  // Appends instead of replacing, so a dot inside a name survives: "Plan.v2" becomes
  // "Plan.v2.brm".
  if (extension != ".brm" && extension != ".brx") fileName += ".brm";
  // Needs the final extension, may change the name to the protected one, and may ask a question,
  // so it stands after the line above and before the busy cursor.
  if (!ChooseProtectedType(fileName)) return false;
  const TBusyCursor busy;
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  const bool saved = ModelFile.SaveAs(fileName, data, *progress);
  if (saved) Modified = false;
  return saved;
}

// Save, Save As and the save question all come here before a new model file is written, so a
// password is never left behind unasked.
bool TModelData::ChooseProtectedType(std::string& fileName) {
  // The question comes up when the chosen name would lose a password that the same name with .brm
  // would keep. For "Plan.brx" the name compared is "Plan.brm". A model without a password gives
  // empty for both and passes without a question.
  const std::string protectedName =
      std::filesystem::path(fileName).replace_extension(".brm").string();
  if (!ModelFile.PasswordSavedAs(fileName).empty() ||
      ModelFile.PasswordSavedAs(protectedName).empty())
    return true;
  const int chosen = services_.MessageBoxes.Choose(PasswordLeftQuestion(fileName, protectedName),
                                                   PasswordLeftChoices());
  switch (static_cast<TPasswordLeftChoice>(chosen)) {
    case TPasswordLeftChoice::SaveProtected:
      // The file dialog asked about the name chosen, not about this one.
      if (!ConfirmReplaceFile(protectedName)) return false;
      fileName = protectedName;
      return true;
    case TPasswordLeftChoice::SaveWithoutPassword:
      return true;
    case TPasswordLeftChoice::Cancel:
      break;
  }
  // Cancel ends here, as does a number that matches none of the choices, and SaveToFile then
  // writes nothing.
  return false;
}

// True without a question when nothing exists under the name.
bool TModelData::ConfirmReplaceFile(const std::string& fileName) {
  return !std::filesystem::exists(fileName) ||
         services_.MessageBoxes.Confirm(fileName + " already exists.\nDo you want to replace it?");
}

bool TModelData::WritePISCESFile(VData& data, const std::string& fileName, TPISCESVersion version,
                                 const std::string& password) {
  const std::unique_ptr<VProgress> progress = services_.AppData.CreateProgress();
  const TCurrentClock clock;
  VPISCESSaver saver(*progress, clock);
  // Figures and identities are declared before the writer that is handed them, as are the saver
  // and its document, so they are destroyed after it.
  VEngineFigures figures;
  VGUIDIdentities identities;
  const std::unique_ptr<VPISCESWriter> writer = CreatePISCESWriter(
      PISCESVersionNumber(version), saver.Document, *progress, figures, identities);
  if (!saver.Save(fileName, data, password, *writer)) return false;
  // Told once the file is there, so that what it lacks is read against what was written.
  if (const std::vector<std::string> losses = writer->GetLosses(); !losses.empty()) {
    services_.ModelDialogs.ShowPISCESMessages(
        "PISCES Export",
        "PISCES " + PISCESVersionNumber(version) +
            " does not carry these parts of the model, which change its figures; the file was "
            "written without them",
        losses);
  }
  // Losses do not make the export a failure, because the file has been written.
  return true;
}

// The flag is cleared before the window is told, so a listener that reads it sees an unchanged
// model.
void TModelData::Replaced() {
  Modified = false;
  ModelChanged();
}

void TModelData::ModelChanged() {
  // Empty before the main window sets the callback and after its destructor has cleared it.
  if (OnModelChanged) OnModelChanged();
}

// Writes the template file when there is none; an existing one is left alone, so a user's own
// version survives the next start.
void TModelData::EnsureNormalTemplate() {
  const std::string fileName = folders_.Templates + kNormalTemplate;
  if (std::filesystem::exists(fileName)) return;
  TemplateData = std::make_unique<VData>();
  VProperty& property = AddNormalProperty(*TemplateData);
  std::unique_ptr<VTenure> tenure = property.Tenures.NewTenure();
  tenure->Name = "Freehold";
  VTenure& freehold = *tenure;
  // The tenure joins the property before the unit refers to it, so the reference names an object
  // the property already holds.
  property.Tenures.Add(tenure.release());
  AddNormalUnit(property).TenureRef.SetObject(freehold);
  // An error here is passed over: without the folder the write below cannot succeed, and the
  // program starts without the file.
  std::error_code ignored;
  std::filesystem::create_directories(folders_.Templates, ignored);
  WriteModelFile(*TemplateData, fileName, "");
}

// Makes the template new models are copied from, in memory and without reading the file. It has no
// tenure, unlike the one written to disk, but a lease from 2000-01-01 to 2024-12-31, which is 25
// full years with both end days counted.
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
  // The details are copied before the property joins the model. If the template has no property, a
  // blank one is added, so a new model still starts with one.
  if (templates.GetCount() > 0) property->AssignDetails(*templates.GetItem(0));
  properties.Add(property.release());
}

}  // namespace brantor
