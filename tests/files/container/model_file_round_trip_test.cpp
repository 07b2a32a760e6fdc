#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/container/container_fakes.h"
#include "files/container/file_saver.h"
#include "files/container/model_file.h"
#include "files/container/model_reader_factory.h"
#include "files/model/full_model.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// A model with one of everything, saved in each kind of model file and opened again through
// the model document's own reader: nothing the user typed may be lost.
class ModelFileRoundTripTest : public ::testing::TestWithParam<const char*> {
 protected:
  ModelFileRoundTripTest() { testing::BuildFullModel(*saved); }

  testing::RecordingNotifier notifier;
  testing::TempFolder folder;
  std::unique_ptr<VData> saved = std::make_unique<VData>();
  VData opened;
  VSilentProgress progress;
  testing::RecordingNewerVersionPrompt newer;
};

TEST_P(ModelFileRoundTripTest, AnOpenedFileHoldsTheModelThatWasSaved) {
  const std::string fileName = folder.PathOf(std::string("Estate 2008") + GetParam());
  const std::string expected = testing::ModelDocumentText(*saved);
  VFileSaver saver(progress);
  ASSERT_TRUE(saver.Save(fileName, *saved, "secret"));
  // Gone before opening, as in a new session, so the opened objects take the saved identities.
  saved.reset();

  testing::ScriptedPasswordPrompt prompt({"wrong", "secret"});
  VModelFile file(ModelDocumentReaders(), prompt, newer);
  ASSERT_TRUE(file.Open(fileName, opened, progress));
  EXPECT_EQ(testing::ModelDocumentText(opened), expected);
  EXPECT_EQ(notifier.errors, std::vector<std::string>{});
}

// A plain document has no password to ask for; a zipped one asks until the right one comes.
INSTANTIATE_TEST_SUITE_P(Containers, ModelFileRoundTripTest, ::testing::Values(".brm", ".brx"));

}  // namespace
}  // namespace brantor
