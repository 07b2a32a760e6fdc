// A model exported as PISCES, imported, exported again from what was imported and imported
// again: what the first import took from the file, the second takes too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "engine/valuation/valuation.h"
#include "pisces_round_trip.h"
#include "pisces_writer_fakes.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using pisces_test::PresetFigures;

// A property of one unit, both with notes that hold the end of a CDATA section and blanks
// around; its costs carry explicit amounts: two capital costs of the whole property, 1,500 and
// 2,250, a recurring income cost of 400 (1.5 only: a capital cost of the unit, 75).
void BuildModel(VData& data) {
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  property.Name = "Abbey Parade";
  property.Notes = "  a ]]> b\nsecond line  ";
  property.Date = EncodeDate(2010, 3, 15);
  auto created = property.Units.NewUnit();
  VUnit& unit = *created;
  property.Units.Add(created.release());
  unit.Name = "Shop 1";
  unit.Notes = "a ]]> b";
  const struct {
    const char* name;
    TCostType type;
    double amount;
    double explicitAmount;
    bool forUnit;
  } costs[] = {{"Roof", TCostType::Capital, 1000, 1500, false},
               {"Lift", TCostType::Capital, 2000, 2250, false},
               {"Service charge", TCostType::Income, 350, 400, false},
               {"Shopfront", TCostType::Capital, 70, 75, true}};
  for (const auto& c : costs) {
    auto cost = property.Costs.NewCost();
    cost->Name = c.name;
    cost->Type = c.type;
    cost->Amount = c.amount;
    cost->ExplicitAmount = c.explicitAmount;
    cost->Date = cost->Recurrence.StartDate = EncodeDate(2011, 1, 1);
    if (c.forUnit) cost->ApplyUnitRef.SetObject(unit);
    property.Costs.Add(cost.release());
  }
}

class PISCESReimportTest : public ::testing::TestWithParam<const char*> {
 protected:
  // data exported in the version under test and imported into read.
  void ExportAndImport(VData& data, VData& read, const std::string& name) {
    ASSERT_NO_FATAL_FAILURE(pisces_test::ExportAndImport(GetParam(), data, read,
                                                         folder_.PathOf(name), figures_, clock_));
    ASSERT_EQ(read.Model.Portfolio.Properties.GetCount(), 1);
  }

  static VProperty& OnlyProperty(VData& data) {
    return *data.Model.Portfolio.Properties.GetItem(0);
  }

  testing::TempFolder folder_;
  PresetFigures figures_;
  FixedClock clock_{EncodeDate(2011, 7, 4)};
};

TEST_P(PISCESReimportTest, NotesExplicitAmountsAndTheCapitalCostsTotalComeBackWhole) {
  VData data;
  BuildModel(data);
  VData first;
  VData second;
  ASSERT_NO_FATAL_FAILURE(ExportAndImport(data, first, "first.pie"));
  ASSERT_NO_FATAL_FAILURE(ExportAndImport(first, second, "second.pie"));

  VProperty& once = OnlyProperty(first);
  VProperty& twice = OnlyProperty(second);
  // Trimmed, and whole across the sections "]]>" splits the text into.
  EXPECT_EQ(once.Notes, "a ]]> b\nsecond line");
  EXPECT_EQ(once.Units.GetItem(0)->Notes, "a ]]> b");
  // 1,500 + 2,250 of the whole property's capital costs; the unit's is not counted.
  EXPECT_EQ(GetValuation(once).CapitalCosts.Total, 3750);
  for (VProperty* property : {&once, &twice}) {
    for (const VCost* cost : property->Costs.Items()) {
      const double expected = cost->Name == "Roof"        ? 1500
                              : cost->Name == "Lift"      ? 2250
                              : cost->Name == "Shopfront" ? 75
                                                          : 400;
      EXPECT_EQ(cost->ExplicitAmount, expected) << cost->Name;
    }
  }
  EXPECT_EQ(twice.Notes, once.Notes);
  EXPECT_EQ(twice.Units.GetItem(0)->Notes, once.Units.GetItem(0)->Notes);
  EXPECT_EQ(GetValuation(twice).CapitalCosts.Total, GetValuation(once).CapitalCosts.Total);
  EXPECT_EQ(twice.Costs.GetCount(), once.Costs.GetCount());
}

// No period reaches an exit a month before the start: it is told of, and the file's exit
// comes back on the start, never after it.
TEST_P(PISCESReimportTest, AnExitBeforeTheStartIsWrittenOnTheStartWithAMessage) {
  VData data;
  BuildModel(data);
  VProperty& property = OnlyProperty(data);
  property.DCF->StartDate = property.Date;
  property.DCF->ExitDate = EncodeDate(2010, 2, 15);
  testing::RecordingNotifier notifier;
  VData read;
  ASSERT_NO_FATAL_FAILURE(ExportAndImport(data, read, "exit.pie"));
  ASSERT_EQ(notifier.errors.size(), 1u);
  EXPECT_EQ(notifier.errors[0],
            "Abbey Parade: the cash flow exits on 15/02/2010, before its start on 15/03/2010; "
            "it is written to exit on its start.");
  EXPECT_EQ(OnlyProperty(read).DCF->ExitDate, EncodeDate(2010, 3, 15));
}

INSTANTIATE_TEST_SUITE_P(BothVersions, PISCESReimportTest, ::testing::Values("1.5", "1.6.1"),
                         pisces_test::VersionName);

}  // namespace
}  // namespace brantor
