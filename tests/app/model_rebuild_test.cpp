/*
 * Runs every pairing of five grid views with four file commands, twenty cases in all. A case first
 * shows its view, so that a filled grid is on screen while the command changes the model. The
 * command works on the fixture itself: it queues the scripted answers it needs, then asserts its
 * own result. The test body then checks that the property rows match the portfolio and the grid
 * matches its data source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/brantor_controller.h"
#include "app/generated_model_window.h"
#include "ui/grid/grid_view.h"
#include "views/grid_view_form.h"
#include "views/property_source.h"

namespace brantor {
namespace {

using testing::ModelRebuild;

std::string Pisces15File() {
  return std::string(BRANTOR_TEST_DATA_DIR) + "/pisces/estate_1_5.pie";
}

struct ShownView {
  const char* name;
  void (TBrantorController::*show)();
};

// A failed ASSERT inside run leaves only the lambda, so the checks that follow it in the test body
// still execute.
struct FileCommand {
  const char* name;
  std::function<void(ModelRebuild&)> run;
};

class ModelRebuilds : public ModelRebuild,
                      public ::testing::WithParamInterface<std::tuple<ShownView, FileCommand>> {};

// Each command frees or adds what the views show while its progress window lets them paint:
// they must show nothing of a half-read model, and its rows once it is read.
TEST_P(ModelRebuilds, TheViewsPaintNoHalfReadModelAndThenShowTheNewOne) {
  const auto& [view, command] = GetParam();
  (controller().*view.show)();
  auto* shown = dynamic_cast<TGridViewForm*>(controller().CurrentView());
  ASSERT_NE(shown, nullptr);
  // An empty grid would hold nothing for the command to disturb, and the case would prove nothing.
  ASSERT_GT(shown->Grid().model()->rowCount(), 0);
  command.run(*this);
  EXPECT_GT(appData.factory.created, 0);
  // The streamed front() is evaluated only when the check fails, so it never touches an empty
  // list.
  EXPECT_TRUE(shell.errors.empty()) << shell.errors.front();
  EXPECT_EQ(PropertyRows(), data.Model.Portfolio.Properties.GetCount());
  // Looked up afresh, so the checks don't depend on the form from before the command still being
  // the current one.
  shown = dynamic_cast<TGridViewForm*>(controller().CurrentView());
  ASSERT_NE(shown, nullptr);
  const TGridDataSource& source = *shown->Grid().Source();
  EXPECT_EQ(shown->Grid().model()->rowCount(), source.RecordCount());
  // Needed beside the equality above, which zero rows and zero records would also satisfy.
  EXPECT_GT(source.RecordCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    FileCommands, ModelRebuilds,
    ::testing::Combine(
        ::testing::Values(ShownView{"Units", &TBrantorController::ShowUnits},
                          ShownView{"Costs", &TBrantorController::ShowCosts},
                          ShownView{"CapRates", &TBrantorController::ShowCapRates},
                          ShownView{"Growth", &TBrantorController::ShowGrowth},
                          ShownView{"Indexation", &TBrantorController::ShowIndexation}),
        ::testing::
            Values(FileCommand{"Open",
                               [](ModelRebuild& t) {
                                 ASSERT_TRUE(t.modelData.OpenFile(t.folder.PathOf("other.brm")));
                               }},
                   FileCommand{
                       "OpenPISCES",
                       [](ModelRebuild& t) { ASSERT_TRUE(t.modelData.OpenFile(Pisces15File())); }},
                   FileCommand{"ImportPISCES",
                               [](ModelRebuild& t) {
                                 // Queued before the import, because the scripted dialog treats an
                                 // empty queue as a cancel and counts it as unscripted.
                                 t.shell.piscesChoices = {TPISCESFileChoice{Pisces15File(), ""}};
                                 t.modelData.ImportPISCES();
                                 ASSERT_EQ(t.data.Source.GetCount(), 1);
                               }},
                   FileCommand{
                       "Merge",
                       [](ModelRebuild& t) {
                         t.shell.fileNames = {t.folder.PathOf("other.brm")};
                         t.modelData.Merge();
                         ASSERT_EQ(t.data.Model.Portfolio.Properties.GetCount(), 22);
                       }})),
    [](const ::testing::TestParamInfo<std::tuple<ShownView, FileCommand>>& info) {
      // Joins the two names, as in "UnitsOpen"; googletest needs each result unique and free of
      // spaces.
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace brantor
