#include "app/model_data.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/app_data.h"
#include "app/brantor_controller.h"
#include "app/scripted_shell.h"
#include "core/model/container/data.h"
#include "core/runtime/random_source.h"
#include "files/generator/mock_data.h"
#include "support/recording_memory_release.h"
#include "support/recording_notifier.h"
#include "support/recording_progress.h"
#include "support/temp_folder.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

using testing::ScriptedShell;
using testing::TempFolder;

// The progress windows of the program, or, once cancel is set, a progress the user cancelled
// before the first step.
class CancellableAppData : public TAppData {
 public:
  std::unique_ptr<VProgress> CreateProgress() const override {
    if (cancel) return std::make_unique<testing::RecordingProgress>(0);
    return TAppData::CreateProgress();
  }
  bool cancel = false;
};

std::vector<std::string> ZipEntries(const std::string& fileName) {
  std::vector<std::string> names;
  int error = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return names;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
    names.push_back(zip_get_name(archive, i, 0));
  zip_discard(archive);
  return names;
}

std::string Pisces15File() {
  return std::string(BRANTOR_TEST_DATA_DIR) + "/pisces/estate_1_5.pie";
}

class ModelDataTest : public ::testing::Test {
 protected:
  ModelDataTest()
      : modelData(data, {appData, shell, shell, prompts, prompts, shell},
                  {models.Path().string(), templates.PathOf("Templates") + "/",
                   models.Path().string() + "/"}) {
    modelData.OnModelChanged = [this] { ++reloads; };
  }

  VPropertyList& Properties() { return data.Model.Portfolio.Properties; }
  std::string ModelName(int index = 0) { return Properties().GetItem(index)->Name; }

  // A saved model of one property named name, then a fresh untouched new model.
  std::string SavedModel(const std::string& fileName, const std::string& name) {
    modelData.NewModel();
    Properties().GetItem(0)->Name = name;
    shell.fileNames.push_back(models.PathOf(fileName));
    EXPECT_TRUE(modelData.SaveAs());
    modelData.NewModel();
    return models.PathOf(fileName);
  }

  // Names of the model's properties, in order.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Properties().GetCount(); ++i) names.push_back(ModelName(i));
    return names;
  }

  // An older program's file of one property, "Alpha House", valued 15/03/2010: the 136 bytes
  // that open the file, then a property record with its 8-byte header (type 0, length).
  std::string ValFile() {
    std::string body(5620, '\0');
    body.replace(0, 11, "Alpha House");
    const std::int32_t date = 20100315;
    for (int i = 0; i < 4; ++i) body[92 + i] = static_cast<char>(date >> 8 * i);
    const int length = static_cast<int>(body.size()) + 8;
    std::string header(8, '\0');
    header[2] = static_cast<char>(length & 0xFF);
    header[3] = static_cast<char>(length >> 8);
    const std::string fileName = models.PathOf("old.val");
    std::ofstream(fileName, std::ios::binary) << std::string(136, '\0') + header + body;
    return fileName;
  }

  testing::RecordingNotifier notifier;
  TempFolder models;
  TempFolder templates;
  CancellableAppData appData;
  ScriptedShell shell;
  testing::NoPassword prompts;
  VData data;
  TModelData modelData;
  testing::RecordingMemoryRelease memory;
  // The program's controller, the one way the model is marked changed.
  TBrantorSystem system{std::make_unique<TBrantorController>(modelData, shell, nullptr),
                        TSystemServices{.MessageBoxes = &shell, .MemoryRelease = &memory}};
  int reloads = 0;
};

TEST_F(ModelDataTest, AnEmptyTemplatesFolderGetsNormalTemplate) {
  const std::string written = templates.PathOf("Templates/Normal.brt");
  ASSERT_TRUE(std::filesystem::exists(written));
  shell.fileNames.push_back(written);
  ASSERT_TRUE(modelData.Open());
  ASSERT_EQ(Properties().GetCount(), 1);
  const VProperty& property = *Properties().GetItem(0);
  EXPECT_EQ(property.Name, "Normal Property");
  ASSERT_EQ(property.Tenures.GetCount(), 1);
  EXPECT_EQ(property.Tenures.GetItem(0)->Name, "Freehold");
  ASSERT_EQ(property.Units.GetCount(), 1);
  EXPECT_EQ(property.Units.GetItem(0)->Name, "Normal Unit");
}

TEST_F(ModelDataTest, NewModelHoldsTheTemplatesPropertyAndNothingUnsaved) {
  modelData.Modified = true;
  shell.saveAnswers = {TSaveAnswer::No};
  ASSERT_TRUE(modelData.NewModel());
  ASSERT_EQ(Properties().GetCount(), 1);
  EXPECT_EQ(ModelName(), "Normal Property");
  EXPECT_EQ(Properties().GetItem(0)->Units.GetCount(), 0);
  EXPECT_FALSE(modelData.Modified);
  EXPECT_EQ(shell.questions, std::vector<std::string>{"Do you want to save the changes?"});
}

// Each replacement of an unsaved model asks first; Cancel keeps model, file and flag.
TEST_F(ModelDataTest, CancelToTheSaveQuestionKeepsEverything) {
  const std::string first = SavedModel("first.brx", "First");
  shell.fileNames.push_back(first);
  ASSERT_TRUE(modelData.Open());
  Properties().GetItem(0)->Name = "Edited";
  modelData.Modified = true;
  const std::string question = "Do you want to save the changes to \"first.brx\"?";
  shell.saveAnswers = {TSaveAnswer::Cancel, TSaveAnswer::Cancel, TSaveAnswer::Cancel,
                       TSaveAnswer::Cancel};
  const int reloadsBefore = reloads;
  EXPECT_FALSE(modelData.NewModel());
  EXPECT_FALSE(modelData.Open());
  EXPECT_FALSE(modelData.OpenFile(first));
  EXPECT_FALSE(modelData.CloseModel());
  EXPECT_EQ(shell.questions, std::vector<std::string>(4, question));
  EXPECT_EQ(ModelName(), "Edited");
  EXPECT_EQ(modelData.ModelFile.GetFileName(), first);
  EXPECT_TRUE(modelData.Modified);
  EXPECT_EQ(reloads, reloadsBefore);
  EXPECT_EQ(shell.unscripted, 0);
}

TEST_F(ModelDataTest, YesSavesIntoTheOpenFileBeforeTheModelIsReplaced) {
  const std::string first = SavedModel("first.brm", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  Properties().GetItem(0)->Name = "Edited";
  modelData.Modified = true;
  shell.saveAnswers = {TSaveAnswer::Yes};
  ASSERT_TRUE(modelData.CloseModel());
  EXPECT_EQ(Properties().GetCount(), 0);
  EXPECT_EQ(modelData.ModelFile.GetFileName(), "");
  ASSERT_TRUE(modelData.OpenFile(first));
  EXPECT_EQ(ModelName(), "Edited");
}

// A model let go hands the memory it held back to the system; a model kept holds on to it.
TEST_F(ModelDataTest, ClosingOrReplacingByANewModelHandsBackTheMemory) {
  ASSERT_TRUE(modelData.CloseModel());
  EXPECT_EQ(memory.released, 1);
  ASSERT_TRUE(modelData.NewModel());
  EXPECT_EQ(memory.released, 2);
  modelData.Modified = true;
  shell.saveAnswers = {TSaveAnswer::Cancel, TSaveAnswer::Cancel};
  EXPECT_FALSE(modelData.CloseModel());
  EXPECT_FALSE(modelData.NewModel());
  EXPECT_EQ(memory.released, 2);
}

TEST_F(ModelDataTest, SaveWithoutAnOpenFileAsksForANameAndAddsTheExtension) {
  modelData.NewModel();
  modelData.Modified = true;
  shell.fileNames = {models.PathOf("plain")};
  ASSERT_TRUE(modelData.Save());
  EXPECT_EQ(shell.dialogs, std::vector<std::string>{"Save As"});
  EXPECT_EQ(modelData.ModelFile.GetFileName(), models.PathOf("plain.brm"));
  EXPECT_FALSE(modelData.Modified);
  shell.fileNames = {std::nullopt};
  modelData.Modified = true;
  EXPECT_FALSE(modelData.SaveAs());
  EXPECT_TRUE(modelData.Modified);
}

TEST_F(ModelDataTest, OpensWhateverTheCaseOfTheExtension) {
  const std::string saved = SavedModel("model.brx", "Upper");
  const std::string upper = models.PathOf("MODEL.BRX");
  std::filesystem::rename(saved, upper);
  ASSERT_TRUE(modelData.OpenFile(upper));
  EXPECT_EQ(ModelName(), "Upper");
  EXPECT_EQ(modelData.ModelFile.GetFileName(), upper);
}

TEST_F(ModelDataTest, AMissingOrForeignFileChangesNothing) {
  modelData.NewModel();
  const int reloadsBefore = reloads;
  EXPECT_FALSE(modelData.OpenFile(models.PathOf("gone.brx")));
  EXPECT_EQ(shell.errors,
            std::vector<std::string>{"File " + models.PathOf("gone.brx") + " not found"});
  std::ofstream(models.PathOf("notes.txt")) << "text";
  EXPECT_FALSE(modelData.OpenFile(models.PathOf("notes.txt")));
  EXPECT_EQ(reloads, reloadsBefore);
  EXPECT_EQ(ModelName(), "Normal Property");
}

// A folder or a pipe under a model's name is no model file, and the user is told so, not that
// it is missing.
TEST_F(ModelDataTest, AFolderOrAPipeIsNotARegularFile) {
  modelData.NewModel();
  std::filesystem::create_directory(models.PathOf("folder.brx"));
  ASSERT_EQ(::mkfifo(models.PathOf("pipe.brm").c_str(), 0600), 0);
  EXPECT_FALSE(modelData.OpenFile(models.PathOf("folder.brx")));
  EXPECT_FALSE(modelData.OpenFile(models.PathOf("pipe.brm")));
  EXPECT_EQ(shell.errors, (std::vector<std::string>{
                              "File " + models.PathOf("folder.brx") + " is not a regular file",
                              "File " + models.PathOf("pipe.brm") + " is not a regular file"}));
  EXPECT_EQ(ModelName(), "Normal Property");
}

// A file that fails to load never leaves the model it replaced on show without its file's
// name: a new model takes its place, with no file open, and nothing to save.
TEST_F(ModelDataTest, AFailedOpenLeavesANewModel) {
  const std::string first = SavedModel("first.brx", "First");
  const std::string broken = models.PathOf("broken.brx");
  std::ofstream(broken) << "<Model><Portfolio><Property";
  for (bool throughDialog : {false, true}) {
    ASSERT_TRUE(modelData.OpenFile(first));
    if (throughDialog) {
      shell.fileNames = {broken};
      EXPECT_FALSE(modelData.Open());
    } else {
      EXPECT_FALSE(modelData.OpenFile(broken));
    }
    EXPECT_EQ(modelData.ModelFile.GetFileName(), "") << throughDialog;
    EXPECT_EQ(Names(), std::vector<std::string>{"Normal Property"}) << throughDialog;
    EXPECT_FALSE(modelData.Modified);
  }
}

// A password set on a model before its first save protects that save.
TEST_F(ModelDataTest, APasswordSetBeforeTheFirstSaveProtectsIt) {
  modelData.NewModel();
  shell.passwords = {"secret"};
  modelData.SetPassword();
  shell.fileNames = {models.PathOf("protected.brm")};
  ASSERT_TRUE(modelData.SaveAs());
  EXPECT_EQ(modelData.ModelFile.Password, "secret");
  ASSERT_TRUE(modelData.NewModel());
  // The scripted user knows no password.
  EXPECT_FALSE(modelData.OpenFile(models.PathOf("protected.brm")));
}

bool Encrypted(const std::string& fileName) {
  int error = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) return false;
  zip_stat_t entry;
  const bool encrypted =
      zip_stat_index(archive, 0, 0, &entry) == 0 && entry.encryption_method != ZIP_EM_NONE;
  zip_discard(archive);
  return encrypted;
}

constexpr const char* kSaveProtected = "Save Protected (*.brm)";

// A new model given a password, then saved under a name of a type no password protects, by every
// road to a save: the user is asked before anything is written, and the file written is the one
// chosen. Before, the XML file was written plain without a word.
TEST_F(ModelDataTest, SavingAPasswordProtectedModelAsXMLAsksBeforeWriting) {
  const std::string question =
      "\"Estate.brx\" is an XML model file, which a password cannot protect: the model's password "
      "would be left out of it.\n\nSave it as \"Estate.brm\", an ORVANE Brantor File (*.brm), "
      "which the password protects?";
  const std::string xml = models.PathOf("Estate.brx");
  const std::string zipped = models.PathOf("Estate.brm");
  const std::pair<const char*, std::function<void()>> roads[] = {
      {"Save", [&] { modelData.Save(); }},
      {"Save As", [&] { modelData.SaveAs(); }},
      {"the save question of New", [&] { modelData.NewModel(); }},
      {"the save question of Open", [&] { modelData.Open(); }},
      {"the save question of Close", [&] { modelData.CloseModel(); }},
  };
  const struct {
    const char* choice;
    std::string written;  // the file the save wrote, none when it was cancelled
    bool encrypted;
  } answers[] = {
      {kSaveProtected, zipped, true},
      {"Save Without Password", xml, false},
      {"Cancel", "", false},
  };
  for (const auto& [road, save] : roads) {
    for (const auto& answer : answers) {
      SCOPED_TRACE(std::string(road) + ", " + answer.choice);
      modelData.Modified = false;
      ASSERT_TRUE(modelData.NewModel());
      std::filesystem::remove(xml);
      std::filesystem::remove(zipped);
      shell.passwords = {"secret"};
      ASSERT_TRUE(modelData.SetPassword());
      modelData.Modified = true;
      shell.saveAnswers = {TSaveAnswer::Yes};
      shell.fileNames = {xml, std::nullopt};  // Open's own dialog is then cancelled
      shell.choiceAnswers = {answer.choice};
      shell.questions.clear();
      save();
      EXPECT_EQ(std::count(shell.questions.begin(), shell.questions.end(), question), 1);
      EXPECT_TRUE(shell.choiceAnswers.empty());
      EXPECT_EQ(std::filesystem::exists(xml), answer.written == xml);
      EXPECT_EQ(std::filesystem::exists(zipped), answer.written == zipped);
      if (!answer.written.empty()) EXPECT_EQ(Encrypted(answer.written), answer.encrypted);
      EXPECT_EQ(modelData.Modified, answer.written.empty()) << "a cancelled save keeps the change";
    }
  }
  EXPECT_EQ(shell.unscripted, 0);
}

// The file dialog asked about the XML name only: the protected file put in its place is replaced
// only when the user agrees. A model that has a file, or no password, is never asked about.
TEST_F(ModelDataTest, SavingTheProtectedTypeInsteadAsksBeforeReplacingAFile) {
  const std::string zipped = SavedModel("Estate.brm", "Old Estate");
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace);
    modelData.Modified = false;
    ASSERT_TRUE(modelData.NewModel());
    shell.passwords = {"secret"};
    ASSERT_TRUE(modelData.SetPassword());
    shell.fileNames = {models.PathOf("Estate.brx")};
    shell.choiceAnswers = {kSaveProtected};
    shell.confirmAnswers = {replace};
    shell.questions.clear();
    EXPECT_EQ(modelData.SaveAs(), replace);
    ASSERT_FALSE(shell.questions.empty());
    EXPECT_EQ(shell.questions.back(), zipped + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(Encrypted(zipped), replace);
    EXPECT_FALSE(std::filesystem::exists(models.PathOf("Estate.brx")));
  }
  // Neither the protected file open now, nor a new model without a password, loses anything.
  shell.questions.clear();
  shell.fileNames = {models.PathOf("Copy.brx")};
  EXPECT_TRUE(modelData.SaveAs());
  modelData.Modified = false;
  ASSERT_TRUE(modelData.NewModel());
  shell.fileNames = {models.PathOf("Plain.brx")};
  EXPECT_TRUE(modelData.SaveAs());
  EXPECT_TRUE(shell.questions.empty());
  EXPECT_EQ(shell.unscripted, 0);
}

// Opening a large model shows the progress window and the hourglass at once, before the file is
// unpacked and read, and gives the windows and cursor back after.
TEST_F(ModelDataTest, OpeningALargeModelShowsItsProgressAtOnce) {
  modelData.NewModel();
  VMockData(data.Model, RandomSource(7)).AddProperties(300);
  shell.fileNames = {models.PathOf("large.brm")};
  ASSERT_TRUE(modelData.SaveAs());
  ASSERT_TRUE(modelData.NewModel());
  QWidget window;
  window.show();
  bool progressShown = false;
  bool busy = false;
  bool windowDisabled = false;
  // Runs at the first moment the open lets events through.
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      progressShown = progressShown || (top->objectName() == "ProgressDlgForm" && top->isVisible());
    busy = QGuiApplication::overrideCursor() != nullptr &&
           QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    windowDisabled = !window.isEnabled();
    EXPECT_EQ(ModelName(), "Normal Property");  // nothing read yet
  });
  ASSERT_TRUE(modelData.OpenFile(models.PathOf("large.brm")));
  EXPECT_TRUE(progressShown);
  EXPECT_TRUE(busy);
  EXPECT_TRUE(windowDisabled);
  EXPECT_EQ(Properties().GetCount(), 301);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(window.isEnabled());
}

// A PISCES file replaces the model; Save must then ask for a name, never write the imported
// data over the model file open before.
TEST_F(ModelDataTest, AnOpenedPISCESFileLeavesNoModelFileOpen) {
  const std::string first = SavedModel("first.brx", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  const std::string pisces = std::string(BRANTOR_TEST_DATA_DIR) + "/pisces/estate_1_5.pie";
  ASSERT_TRUE(modelData.OpenFile(pisces));
  EXPECT_GT(Properties().GetCount(), 0);
  EXPECT_NE(ModelName(), "First");
  EXPECT_EQ(modelData.ModelFile.GetFileName(), "");
}

TEST_F(ModelDataTest, ATemplateIsWrittenWithoutTouchingTheOpenModel) {
  const std::string first = SavedModel("first.brx", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  modelData.Modified = true;
  shell.fileNames = {templates.PathOf("Mine.brt")};
  ASSERT_TRUE(modelData.SaveAsTemplate());
  EXPECT_TRUE(std::filesystem::exists(templates.PathOf("Mine.brt")));
  EXPECT_EQ(modelData.ModelFile.GetFileName(), first);
  EXPECT_TRUE(modelData.Modified);
}

// Open a.brm, edit, New: the question names the file, and No lets New run, dropping the edit.
// Save of the new model then asks for a name and adds ".brm" to a foreign extension.
TEST_F(ModelDataTest, NoToTheSaveQuestionDropsTheEditAndSaveAsksForAName) {
  const std::string a = SavedModel("a.brm", "A");
  ASSERT_TRUE(modelData.OpenFile(a));
  Properties().GetItem(0)->Name = "Edited";
  modelData.Modified = true;
  shell.saveAnswers = {TSaveAnswer::No};
  ASSERT_TRUE(modelData.NewModel());
  EXPECT_EQ(shell.questions,
            std::vector<std::string>{"Do you want to save the changes to \"a.brm\"?"});
  EXPECT_EQ(Names(), std::vector<std::string>{"Normal Property"});
  EXPECT_FALSE(modelData.Modified);
  shell.dialogs.clear();
  shell.fileNames = {models.PathOf("b.txt")};
  ASSERT_TRUE(modelData.Save());
  EXPECT_EQ(shell.dialogs, std::vector<std::string>{"Save As"});
  EXPECT_EQ(modelData.ModelFile.GetFileName(), models.PathOf("b.txt.brm"));
  EXPECT_EQ(ZipEntries(models.PathOf("b.txt.brm")), std::vector<std::string>{"b.txt.brx"});
  ASSERT_TRUE(modelData.OpenFile(a));
  EXPECT_EQ(Names(), std::vector<std::string>{"A"});
  EXPECT_EQ(shell.unscripted, 0);
}

TEST_F(ModelDataTest, AnOlderProgramsFileOpensWithNoModelFileOpen) {
  const std::string first = SavedModel("first.brx", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  ASSERT_TRUE(modelData.OpenFile(ValFile()));
  EXPECT_EQ(Names(), std::vector<std::string>{"Alpha House"});
  EXPECT_EQ(modelData.ModelFile.GetFileName(), "");
  EXPECT_FALSE(modelData.Modified);
}

// Merging adds the file's properties to the model without a question and leaves it changed; a
// cancelled merge keeps every property the model had; an older program's file does not merge.
TEST_F(ModelDataTest, MergeAddsTheFilesPropertiesOnlyWhenItRunsToTheEnd) {
  const std::string other = SavedModel("other.brx", "Other");
  shell.fileNames = {ValFile()};
  modelData.Merge();
  EXPECT_EQ(Names(), std::vector<std::string>{"Normal Property"});
  appData.cancel = true;
  shell.fileNames = {other};
  modelData.Merge();
  EXPECT_EQ(Names(), std::vector<std::string>{"Normal Property"});
  EXPECT_FALSE(modelData.Modified);
  appData.cancel = false;
  shell.fileNames = {other};
  modelData.Merge();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Normal Property", "Other"}));
  EXPECT_TRUE(modelData.Modified);
  EXPECT_TRUE(shell.questions.empty());
  EXPECT_TRUE(shell.errors.empty());
}

// An import replaces the model: the model file open before is closed, so Save asks for a name
// instead of writing the imported properties over it.
TEST_F(ModelDataTest, AnImportLeavesNoModelFileForSaveToOverwrite) {
  const std::string first = SavedModel("first.brx", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  modelData.Modified = true;
  shell.saveAnswers = {TSaveAnswer::No};
  shell.piscesChoices = {TPISCESFileChoice{Pisces15File(), ""}};
  modelData.ImportPISCES();
  ASSERT_GT(Properties().GetCount(), 0);
  EXPECT_NE(ModelName(), "First");
  EXPECT_EQ(modelData.ModelFile.GetFileName(), "");
  EXPECT_FALSE(modelData.Modified);
  shell.dialogs.clear();
  shell.fileNames = {std::nullopt};
  EXPECT_FALSE(modelData.Save());
  EXPECT_EQ(shell.dialogs, std::vector<std::string>{"Save As"});
  ASSERT_TRUE(modelData.OpenFile(first));
  EXPECT_EQ(Names(), std::vector<std::string>{"First"});
}

// A failed import asks the save question once, before anything changes, shows why the file was
// refused, and leaves no model file for Save to write over.
TEST_F(ModelDataTest, AFailedImportAsksTheSaveQuestionOnceAndShowsTheErrors) {
  const std::string first = SavedModel("first.brx", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  Properties().GetItem(0)->Name = "Edited";
  modelData.Modified = true;
  const std::string broken = models.PathOf("broken.pie");
  std::ofstream(broken) << "<Other/>";
  shell.saveAnswers = {TSaveAnswer::No};
  shell.piscesChoices = {TPISCESFileChoice{broken, ""}};
  modelData.ImportPISCES();
  EXPECT_EQ(shell.questions.size(), 1u);
  EXPECT_EQ(shell.pisces.front(), "PISCES file contains errors");
  EXPECT_GT(shell.pisces.size(), 1u);
  EXPECT_EQ(Names(), std::vector<std::string>{"Edited"});
  EXPECT_EQ(modelData.ModelFile.GetFileName(), "");
  EXPECT_EQ(shell.unscripted, 0);
}

// A load the user cancelled is no fault of the file: no error list, by import or by open.
TEST_F(ModelDataTest, ACancelledPISCESLoadShowsNoErrors) {
  ASSERT_TRUE(modelData.NewModel());
  appData.cancel = true;
  shell.piscesChoices = {TPISCESFileChoice{Pisces15File(), ""}};
  modelData.ImportPISCES();
  EXPECT_FALSE(modelData.OpenFile(Pisces15File()));
  EXPECT_TRUE(shell.pisces.empty());
  EXPECT_EQ(Names(), std::vector<std::string>{"Normal Property"});
}

// A file of a version the program does not read fails with a warning only; the user is told
// why, by import and by open alike.
TEST_F(ModelDataTest, AFailedLoadShowsItsWarningsToo) {
  ASSERT_TRUE(modelData.NewModel());
  const std::string later = models.PathOf("later.pie");
  std::ofstream(later) << "<Pisces Version=\"9.9\"/>";
  shell.piscesChoices = {TPISCESFileChoice{later, ""}};
  modelData.ImportPISCES();
  EXPECT_FALSE(modelData.OpenFile(later));
  const std::vector<std::string> shown = {"PISCES file contains errors",
                                          "PISCES Version 9.9 not supported."};
  EXPECT_EQ(shell.pisces, (std::vector<std::string>{shown[0], shown[1], shown[0], shown[1]}));
  EXPECT_EQ(shell.unscripted, 0);
}

// A file read in all but a part says which part it left out; one read whole says nothing.
TEST_F(ModelDataTest, AnImportThatLeftPartOfTheFileOutSaysWhich) {
  ASSERT_TRUE(modelData.NewModel());
  const std::string partly = models.PathOf("partly.pie");
  std::ofstream(partly) << "<Pisces Version=\"1.5\"><Property>Mill<Job Date=\"01/01/2010\">"
                           "<TenureInterest Type=\"2\" CurrentRent=\"2000000000000000\">Lease"
                           "</TenureInterest></Job></Property></Pisces>";
  shell.piscesChoices = {TPISCESFileChoice{partly, ""}, TPISCESFileChoice{Pisces15File(), ""}};
  modelData.ImportPISCES();
  EXPECT_EQ(Names(), std::vector<std::string>{"Mill"});
  EXPECT_EQ(shell.pisces,
            (std::vector<std::string>{"Parts of the PISCES file were not read",
                                      "Mill: the amount CurrentRent \"2000000000000000\" is out of "
                                      "range and reads as 0."}));
  shell.pisces.clear();
  modelData.ImportPISCES();
  EXPECT_TRUE(shell.pisces.empty());
  EXPECT_EQ(shell.unscripted, 0);
}

// The password typed in either dialog loses its blanks, so a file exported with " pw " imports
// with "pw" and with " pw " alike, and becomes the data source's only file with "pw".
TEST_F(ModelDataTest, APISCESExportImportsWithItsPasswordTrimmed) {
  shell.piscesChoices = {TPISCESFileChoice{Pisces15File(), ""}};
  modelData.ImportPISCES();
  const std::vector<std::string> exported = Names();
  ASSERT_FALSE(exported.empty());
  const std::string x = models.PathOf("x.cpi");
  // Each version the export offers reads back as the same properties.
  for (TPISCESVersion version : PISCESExportVersions()) {
    ASSERT_TRUE(modelData.NewModel());
    shell.piscesChoices = {TPISCESFileChoice{Pisces15File(), ""}};
    modelData.ImportPISCES();
    shell.piscesChoices = {TPISCESFileChoice{x, " pw ", version}};
    if (std::filesystem::exists(x)) shell.confirmAnswers = {true};
    modelData.ExportPISCES();
    ASSERT_TRUE(std::filesystem::exists(x));
    for (const char* typed : {"pw", " pw "}) {
      const std::string trace = PISCESVersionCaption(version) + ", typed '" + typed + "'";
      ASSERT_TRUE(modelData.NewModel());
      shell.piscesChoices = {TPISCESFileChoice{x, typed}};
      modelData.ImportPISCES();
      EXPECT_EQ(Names(), exported) << trace;
      ASSERT_EQ(data.Source.GetCount(), 1) << trace;
      EXPECT_EQ(data.Source.Files[0]->FileName, x);
      EXPECT_EQ(data.Source.Files[0]->Password, "pw");
    }
  }
  EXPECT_EQ(shell.unscripted, 0);
}

// Export opens with the open model's name in the PISCES folder and asks before replacing a file.
TEST_F(ModelDataTest, ExportOffersTheModelsNameAndAsksBeforeReplacing) {
  const std::string first = SavedModel("first.brm", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  const std::string target = models.PathOf("first.pie");
  std::ofstream(target) << "keep";
  shell.confirmAnswers = {false, true};
  shell.piscesChoices = {TPISCESFileChoice{target, ""}, TPISCESFileChoice{target, ""}};
  modelData.ExportPISCES();
  EXPECT_EQ(shell.exportNames, std::vector<std::string>{target});
  EXPECT_EQ(shell.questions,
            std::vector<std::string>{target + " already exists.\nDo you want to replace it?"});
  std::string text;
  std::getline(std::ifstream(target), text);
  EXPECT_EQ(text, "keep");
  modelData.ExportPISCES();
  std::getline(std::ifstream(target), text);
  EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text;
  EXPECT_EQ(modelData.ModelFile.GetFileName(), first);
  EXPECT_TRUE(shell.errors.empty());
}

// Once the file is written, an export says what its version could not carry that changes the
// figures, property by property; one that carries the whole model says nothing.
TEST_F(ModelDataTest, AnExportSaysWhatItsVersionCouldNotCarry) {
  ASSERT_TRUE(modelData.NewModel());
  VProperty& property = *data.Model.Portfolio.Properties.GetItem(0);
  property.Name = "Mill";
  const std::string target = models.PathOf("mill.pie");
  for (const TManualAuto purchase : {TManualAuto::Manual, TManualAuto::Auto}) {
    property.Purchase.Method = purchase;
    for (TPISCESVersion version : PISCESExportVersions()) {
      const std::string trace = PISCESVersionCaption(version);
      shell.pisces.clear();
      std::filesystem::remove(target);
      shell.piscesChoices = {TPISCESFileChoice{target, "", version}};
      modelData.ExportPISCES();
      ASSERT_TRUE(std::filesystem::exists(target)) << trace;
      if (purchase == TManualAuto::Auto) {
        EXPECT_TRUE(shell.pisces.empty()) << trace << ": " << shell.pisces.back();
        continue;
      }
      EXPECT_EQ(shell.dialogs.back(), "PISCES Export") << trace;
      EXPECT_EQ(shell.pisces,
                (std::vector<std::string>{"PISCES " + PISCESVersionNumber(version) +
                                              " does not carry these parts of the model, which "
                                              "change its figures; the file was written without "
                                              "them",
                                          "Mill: the purchase price set by hand"}))
          << trace;
    }
  }
  EXPECT_TRUE(shell.errors.empty());
  EXPECT_EQ(shell.unscripted, 0);
}

TEST_F(ModelDataTest, SaveAsAPISCESFileExportsAndKeepsTheOpenModel) {
  const std::string first = SavedModel("first.brx", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  modelData.Modified = true;
  shell.fileNames = {models.PathOf("copy.pie")};
  ASSERT_TRUE(modelData.SaveAs());
  EXPECT_TRUE(std::filesystem::exists(models.PathOf("copy.pie")));
  EXPECT_EQ(modelData.ModelFile.GetFileName(), first);
  EXPECT_TRUE(modelData.Modified);
}

// A changed password is a change the caller marks for saving; one set again unchanged is none.
TEST_F(ModelDataTest, SetPasswordProtectsTheNextSave) {
  const std::string first = SavedModel("first.brm", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  shell.passwords = {"secret", "secret"};
  EXPECT_TRUE(modelData.SetPassword());
  EXPECT_EQ(modelData.ModelFile.Password, "secret");
  EXPECT_FALSE(modelData.SetPassword());
  ASSERT_TRUE(modelData.Save());
  ASSERT_TRUE(modelData.NewModel());
  // The scripted user knows no password.
  EXPECT_FALSE(modelData.OpenFile(first));
}

// A password protects only a zipped model file the next save writes into: on an XML model file,
// or on one that may only be read, the user is told how to get a protected file instead of being
// asked for a password nothing would use.
TEST_F(ModelDataTest, SetPasswordOnAFileNoPasswordProtectsSaysHowToProtectIt) {
  const std::string plain = SavedModel("Estate.brx", "Estate");
  const std::string readOnly = SavedModel("Locked.brm", "Locked");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  const struct {
    std::string fileName;
    std::string text;
  } cases[] = {
      {plain,
       "\"Estate.brx\" is an XML model file, which a password cannot protect.\n\nTo protect the "
       "model, save it with File > Save As... as an ORVANE Brantor File (*.brm), then set its "
       "password."},
      {readOnly,
       "\"Locked.brm\" is read-only: no save goes into it, so a password would protect "
       "nothing.\n\nTo protect the model, save it with File > Save As... as an ORVANE Brantor "
       "File (*.brm) under a new name, then set its password."},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(modelData.OpenFile(c.fileName)) << c.fileName;
    shell.informations.clear();
    shell.dialogs.clear();
    shell.passwords = {"secret"};
    EXPECT_FALSE(modelData.SetPassword()) << c.fileName;
    EXPECT_EQ(shell.informations, std::vector<std::string>{c.text});
    EXPECT_TRUE(shell.dialogs.empty()) << c.fileName;
    EXPECT_EQ(modelData.ModelFile.Password, "") << c.fileName;
  }
}

}  // namespace
}  // namespace brantor

namespace brantor {
namespace {

TEST_F(ModelDataTest, TestDataReplacesTheModelAfterTheSaveQuestionAndLeavesNoFile) {
  const std::string first = SavedModel("first.brx", "First");
  ASSERT_TRUE(modelData.OpenFile(first));
  modelData.Modified = true;
  shell.saveAnswers = {TSaveAnswer::Cancel, TSaveAnswer::No};
  shell.testDataAnswers = {true};
  EXPECT_FALSE(modelData.CreateTestData());
  EXPECT_EQ(modelData.ModelFile.GetFileName(), first);
  const int reloadsBefore = reloads;
  ASSERT_TRUE(modelData.CreateTestData());
  EXPECT_EQ(Names(), std::vector<std::string>{"Generated"});
  EXPECT_EQ(modelData.ModelFile.GetFileName(), "");
  EXPECT_TRUE(modelData.Modified);
  EXPECT_EQ(reloads, reloadsBefore + 1);
  EXPECT_EQ(shell.dialogs.back(), "Create Test Data");
}

// Each change the module makes to the model goes through the controller's count, which a window
// reads to learn whether its work changed the model.
TEST_F(ModelDataTest, EachChangeItMakesIsCountedByTheController) {
  const std::string other = SavedModel("other.brx", "Other");
  struct Case {
    const char* name;
    std::function<bool()> change;  // true when it ran to the end
  };
  const Case cases[] = {
      {"Merge",
       [&] {
         shell.fileNames = {other};
         modelData.Merge();
         return Names().size() == 2;
       }},
      {"Update Test Data",
       [&] {
         shell.testDataAnswers = {true};
         return modelData.UpdateTestData();
       }},
      {"Create Test Data",
       [&] {
         shell.testDataAnswers = {true};
         return modelData.CreateTestData();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    modelData.Modified = false;
    bool ran = false;
    EXPECT_TRUE(system.Controller().ChangedModel([&] {
      ran = c.change();
      return false;
    }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(modelData.Modified);
  }
  EXPECT_EQ(shell.unscripted, 0);
}

TEST_F(ModelDataTest, CancelledTestDataLeavesTheModelAndReloadsNothing) {
  modelData.NewModel();
  const int reloadsBefore = reloads;
  shell.testDataAnswers = {false, false};
  EXPECT_FALSE(modelData.CreateTestData());
  EXPECT_FALSE(modelData.UpdateTestData());
  EXPECT_EQ(Names(), std::vector<std::string>{"Normal Property"});
  EXPECT_FALSE(modelData.Modified);
  EXPECT_EQ(reloads, reloadsBefore);
  shell.testDataAnswers = {true};
  EXPECT_TRUE(modelData.UpdateTestData());
  EXPECT_TRUE(modelData.Modified);
  EXPECT_EQ(reloads, reloadsBefore + 1);
  EXPECT_EQ(shell.unscripted, 0);
}

}  // namespace
}  // namespace brantor
