#include "app/model_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app_data.h"
#include "app/scripted_shell.h"
#include "core/model/container/data.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::ScriptedShell;
using testing::TempFolder;

class ModelDataTest : public ::testing::Test {
 protected:
  ModelDataTest()
      : modelData(data, {appData, shell, shell, prompts, prompts},
                  {models.Path().string(), templates.PathOf("Templates") + "/"}) {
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

  TempFolder models;
  TempFolder templates;
  TAppData appData;
  ScriptedShell shell;
  testing::NoPassword prompts;
  VData data;
  TModelData modelData;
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

}  // namespace
}  // namespace brantor
