/*
 * Checks the conversion of a folder of .brx models into .pie exports of the same base name, done
 * by VPISCESTest. The fixture gives each test a temporary folder, writes real models or plain text
 * into it and looks into the written XML. A test fills the folder, sets Folder and calls Run, or
 * calls GetFiles or LoadSettings alone to check which files and which folder are chosen. That
 * folder can depend on the environment, so the settings test pins the variables with
 * ScopedVariable.
 */
#include "files/pisces/pisces_folder_export.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pugixml.hpp>

#include "core/model/investment/property.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "files/container/file_saver.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "pisces_writer_fakes.h"
#include "support/expect_error.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using pisces_test::ReadFile;

// Sets an environment variable, or unsets it for nullptr, for the object's lifetime.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // The old value is copied before the change, since the pointer from getenv may not survive it.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedVariable() {
    // A variable that was unset is unset again and not left empty, which is why the old value is
    // optional.
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, so copying is ruled out.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

class PISCESFolderExportTest : public ::testing::Test {
 protected:
  // A model of one let property saved as a model file in the folder.
  void SaveModel(const std::string& name, const std::string& propertyName) {
    VData data;
    VProperty& property = data.Model.Portfolio.Properties.AddProperty();
    property.Name = propertyName;
    property.Date = EncodeDate(2010, 7, 10);
    auto unit = property.Units.NewUnit();
    unit->Name = "Shop";
    unit->CurrentRent = Money::FromDouble(10000);
    unit->ERV.Value = 12000;
    unit->Lease.StartDate = EncodeDate(2008, 6, 24);
    unit->Lease.ExpiryDate = EncodeDate(2023, 6, 23);
    property.Units.Add(unit.release());
    VSilentProgress progress;
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(VFileSaver(progress).Save(folder_.PathOf(name), data, ""));
  }
  void WriteText(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(folder_.PathOf(name), std::ios::binary) << text;
  }
  // The version a written PISCES file names; empty when it is no PISCES document.
  std::string VersionOf(const std::string& name) {
    pugi::xml_document doc;
    if (!doc.load_string(ReadFile(folder_.PathOf(name)).c_str())) return "";
    return doc.child("Pisces").attribute("Version").value();
  }
  // A file that does not parse counts 0 too, so a count of 0 means something only beside one that
  // is not 0.
  int Count(const std::string& xpath, const std::string& name) {
    pugi::xml_document doc;
    doc.load_string(ReadFile(folder_.PathOf(name)).c_str());
    return static_cast<int>(pugi::xpath_query(xpath.c_str()).evaluate_number(doc));
  }

  testing::TempFolder folder_;
  testing::RecordingNotifier notifier_;
};

TEST_F(PISCESFolderExportTest, ConvertsUntilTheFirstFileThatFails) {
  // A.brx comes before B.brx in name order, so its export is already written when B.brx fails.
  SaveModel("A.brx", "Abbey Parade");
  WriteText("B.brx", "<not a model");
  VPISCESTest run;
  run.Folder = folder_.Path().string();
  testing::ExpectError([&] { run.Run(); }, "Unable to open file " + folder_.PathOf("B.brx"));
  EXPECT_EQ(VersionOf("A.pie"), "1.6.1");
  // One property: no group.
  EXPECT_EQ(Count("count(/Pisces/Group)", "A.pie"), 0);
  EXPECT_EQ(Count("count(/Pisces/Property)", "A.pie"), 1);
  VData read;
  VSilentProgress progress;
  std::string version;
  VPISCESLoader loader(progress, folder_.PathOf("A.pie"),
                       [&version](const pugi::xml_document& document, const std::string& named,
                                  VProgress& readProgress) {
                         // Notes the version the loader found, then makes the real reader.
                         version = named;
                         return CreatePISCESReader(document, named, readProgress);
                       });
  std::ifstream stream(folder_.PathOf("A.pie"), std::ios::binary);
  ASSERT_TRUE(loader.Load(stream, read));
  EXPECT_EQ(version, "1.6.1");
  ASSERT_EQ(read.Model.Portfolio.Properties.GetCount(), 1);
  EXPECT_EQ(read.Model.Portfolio.Properties.GetItem(0)->Name, "Abbey Parade");
  EXPECT_FALSE(std::filesystem::exists(folder_.PathOf("B.pie")));
  // The loader told why it could not read the file.
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find(folder_.PathOf("B.brx")), std::string::npos);

  // Once every file is good, a second run overwrites what the first wrote.
  SaveModel("B.brx", "Mill House");
  // This text is no PISCES document, so VersionOf would give an empty string if the file were left
  // as it is.
  WriteText("A.pie", "an earlier export");
  VPISCESTest again;
  again.Folder = folder_.Path().string();
  again.Run();
  EXPECT_EQ(VersionOf("A.pie"), "1.6.1");
  EXPECT_EQ(VersionOf("B.pie"), "1.6.1");
}

TEST_F(PISCESFolderExportTest, TakesModelFilesOnlyInNameOrder) {
  for (const char* name : {"b.brx", "C.BRX", "a.brx", "notes.txt", "a.brx.bak"}) {
    WriteText(name, "");
  }
  // A folder named like a model must not be listed.
  std::filesystem::create_directory(folder_.PathOf("d.brx"));
  VPISCESTest run;
  run.Folder = folder_.Path().string();
  // The order is by character code, so the capital C comes before the small a, and the extension
  // counts in any case.
  EXPECT_EQ(run.GetFiles(), (std::vector<std::string>{"C.BRX", "a.brx", "b.brx"}));
}

TEST_F(PISCESFolderExportTest, AFolderWithoutModelsGainsNothing) {
  WriteText("notes.txt", "");
  VPISCESTest run;
  run.Folder = folder_.Path().string();
  run.Run();
  // Only notes.txt is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

TEST_F(PISCESFolderExportTest, TheFolderComesFromTheSettings) {
  WriteText("named.ini", "[Paths]\nPISCESTesting=/data/pisces tests\n");
  WriteText("other.ini", "[Paths]\nModels=/data/models\n");
  {
    // The named folder needs no documents folder.
    ScopedVariable home("HOME", nullptr);
    // With HOME unset as well, other.ini, which has no PISCESTesting entry, leaves nowhere to
    // look.
    ScopedVariable documents("XDG_DOCUMENTS_DIR", nullptr);
    VPISCESTest run;
    run.LoadSettings(folder_.PathOf("named.ini"));
    EXPECT_EQ(run.Folder, "/data/pisces tests");
    testing::ExpectError([&] { run.LoadSettings(folder_.PathOf("other.ini")); },
                         "No MyDocuments folder!");
  }
  ScopedVariable documents("XDG_DOCUMENTS_DIR", "/home/valuer/Documents");
  VPISCESTest run;
  run.LoadSettings(folder_.PathOf("other.ini"));
  EXPECT_EQ(run.Folder, "/home/valuer/Documents/PISCES Files/PISCES Testing");
}

}  // namespace
}  // namespace brantor
