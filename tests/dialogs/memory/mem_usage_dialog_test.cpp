// The memory usage dialog: the model's size and the memory figures, as the user reads them.
#include "dialogs/memory/mem_usage_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "core/model/container/model.h"
#include "core/runtime/process_memory.h"
#include "dialogs/memory/metrics.h"
#include "dialogs/modal_script.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

// A model of properties with these numbers of units.
void AddProperties(VModel& model, std::initializer_list<int> unitCounts) {
  // A count of 0 still adds a property, one without units; {0, 1, 1, 5} makes four properties
  // holding seven units.
  for (const int units : unitCounts) {
    VProperty* property = model.Portfolio.Properties.NewProperty().release();
    // The portfolio takes the property before its units exist, so the raw pointer from release()
    // is kept to go on filling it.
    model.Portfolio.Properties.Add(property);
    for (int unit = 0; unit < units; ++unit)
      property->Units.Add(property->Units.NewUnit().release());
  }
}

// Hands back the summary it was given, so the dialog shows figures known beforehand instead of
// those of the running test.
class FixedMemory : public VProcessMemory {
 public:
  explicit FixedMemory(TMemoryUsageSummary summary) : summary_(summary) {}
  TMemoryUsageSummary GetMemoryUsageSummary() const override { return summary_; }

 private:
  TMemoryUsageSummary summary_;
};

// The label is looked up by its object name and must exist in the dialog.
QString Shown(QDialog& dialog, const char* label) {
  return dialog.findChild<QLabel*>(label)->text();
}

// Properties without units count in the average: {0, 1, 1, 5} gives 7 / 4 = 1, where leaving out
// the empty one would give 7 / 3 = 2. With no properties at all the average is 0.
TEST(Metrics, CountPropertiesAndUnitsWithTheAverageRoundedDown) {
  const struct {
    std::initializer_list<int> units;
    int properties, total, average, most;
  } cases[] = {
      {{}, 0, 0, 0, 0},
      {{2, 3, 6}, 3, 11, 3, 6},
      {{0, 1, 1, 5}, 4, 7, 1, 5},
      {{0, 0}, 2, 0, 0, 0},
  };
  for (const auto& test : cases) {
    VModel model;
    AddProperties(model, test.units);
    VMetrics metrics(model);
    metrics.Calculate();
    EXPECT_EQ(metrics.PropertyCount, test.properties);
    EXPECT_EQ(metrics.UnitCount, test.total);
    EXPECT_EQ(metrics.AverageUnits, test.average);
    EXPECT_EQ(metrics.MostUnits, test.most);
  }
}

// Kilobytes are 1024 bytes, rounded down, and the overhead is taken from the bytes before
// rounding: 1,000,000 / 1024 gives 976, while subtracting the rounded figures, 3,906 - 2,929,
// would give 977.
TEST(MemUsageDialog, ShowsKilobytesWithGroupedDigitsAndTheModelsCounts) {
  const struct {
    std::uint64_t allocated, reserved;
    QString shownAllocated, shownOverhead, shownEfficiency;
  } cases[] = {
      {1'073'741'824, 1'073'741'824, "1,048,576KB", "0KB", "100.000%"},
      {3'000'000, 4'000'000, "2,929KB", "976KB", "75.000%"},
      {12'582'912, 25'165'824, "12,288KB", "12,288KB", "50.000%"},
      // Above 4 GiB the figures go on growing.
      {std::uint64_t{5} << 30, std::uint64_t{6} << 30, "5,242,880KB", "1,048,576KB", "83.333%"},
  };
  VModel model;
  AddProperties(model, {0, 1, 1, 5});
  for (const auto& test : cases) {
    // The script has to exist before Execute, which returns only once the dialog is closed; the
    // step runs while it is open.
    testing::ModalScript script({[&](QDialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), "Memory Usage");
      EXPECT_EQ(Shown(dialog, "lblAllocated"), test.shownAllocated);
      EXPECT_EQ(Shown(dialog, "lblOverhead"), test.shownOverhead);
      EXPECT_EQ(Shown(dialog, "lblPercentage"), test.shownEfficiency);
      EXPECT_EQ(Shown(dialog, "lblProperties"), "4");
      EXPECT_EQ(Shown(dialog, "lblUnits"), "7");
      EXPECT_EQ(Shown(dialog, "lblAverageUnits"), "1");
      EXPECT_EQ(Shown(dialog, "lblMostUnits"), "5");
      testing::SaveWindowPicture(dialog, "mem_usage_dialog.png");
      testing::Click(dialog, "OK");
    }});
    TMemUsageDlgForm::Execute(model,
                              FixedMemory(SummariseMemoryUsage(test.allocated, test.reserved)));
    // The expectations inside the step count only if it ran, so one caption shows that a dialog
    // did appear.
    EXPECT_EQ(script.captions.size(), 1u);
    EXPECT_EQ(script.unscripted, 0);
  }
}

// The dialog is built directly and never shown, so its labels are filled by the constructor and no
// script is needed.
TEST(MemUsageDialog, ThousandsOfPropertiesShowGroupedCounts) {
  VModel model;
  for (int index = 0; index < 1234; ++index) AddProperties(model, {1});
  VMetrics metrics(model);
  metrics.Calculate();
  TMemUsageDlgForm dialog(TMemoryUsageSummary{}, metrics);
  EXPECT_EQ(Shown(dialog, "lblProperties"), "1,234");
  EXPECT_EQ(Shown(dialog, "lblUnits"), "1,234");
}

// The real figures differ from run to run, so only the unit and a value above zero are checked.
TEST(MemUsageDialog, ShowsTheRunningProgramsOwnFigures) {
  const VModel model;
  TMemUsageDlgForm dialog(TLinuxProcessMemory().GetMemoryUsageSummary(), VMetrics(model));
  EXPECT_TRUE(Shown(dialog, "lblAllocated").endsWith("KB"));
  EXPECT_NE(Shown(dialog, "lblAllocated"), "0KB");
}

}  // namespace
}  // namespace brantor
