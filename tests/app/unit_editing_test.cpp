// Editing and adding units through the controller's unit dialog.
#include <gtest/gtest.h>

#include <deque>

#include "app/brantor_controller.h"
#include "app/model_data.h"
#include "app/shell_model.h"
#include "app/unit_editor.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "ui/system/brantor_system.h"

namespace brantor {
namespace {

// Plays the user at the unit dialog: each showing takes the next tenant to type (confirmed) or
// nothing (cancelled).
class ScriptedUnitEditor : public VUnitEditor {
 public:
  // Writes the tenant straight into the unit it is given, and only when confirming. With {"",
  // "Acme"} the first call removes "" and returns false, the second sets Acme and returns true;
  // once the queue is empty, further calls cancel too.
  bool Execute(VUnit& unit, bool openOnInterest) override {
    // Recorded before the answer is chosen, so cancelled showings count as well.
    onInterest.push_back(openOnInterest);
    if (tenants.empty() || tenants.front().empty()) {
      if (!tenants.empty()) tenants.pop_front();
      return false;
    }
    unit.Tenant = tenants.front();
    tenants.pop_front();
    return true;
  }

  std::deque<std::string> tenants;  // "" cancels
  std::vector<bool> onInterest;
};

class UnitEditing : public ::testing::Test {
 protected:
  UnitEditing() { controller.SetUnitEditor(&editor); }

  // system is declared after shellModel and editor because its controller uses both; it is
  // therefore destroyed before them.
  testing::ShellModel shellModel;
  VProperty& property = shellModel.data.Model.Portfolio.Properties.AddProperty();
  ScriptedUnitEditor editor;
  TBrantorSystem system{
      std::make_unique<TBrantorController>(shellModel.modelData, shellModel.shell, nullptr)};
  TBrantorController& controller = static_cast<TBrantorController&>(system.Controller());
};

TEST_F(UnitEditing, OnlyAConfirmedEditMarksTheModelChanged) {
  std::unique_ptr<VUnit> made = property.Units.NewUnit();
  // Taken before release() empties made, so the test can still reach the unit.
  VUnit& unit = *made;
  property.Units.Add(made.release());
  editor.tenants = {"", "Acme"};
  // Asks through the base class that system hands out, rather than the fixture's concrete
  // controller.
  TBrantorCustomController& asked = system.Controller();
  EXPECT_FALSE(asked.EditUnit(unit, true));
  EXPECT_FALSE(shellModel.modelData.Modified);
  EXPECT_TRUE(asked.EditUnit(unit, false));
  EXPECT_TRUE(shellModel.modelData.Modified);
  EXPECT_EQ(unit.Tenant, "Acme");
  EXPECT_EQ(editor.onInterest, (std::vector<bool>{true, false}));
}

TEST_F(UnitEditing, ANewUnitJoinsThePropertyOnlyOnOk) {
  editor.tenants = {"", "Acme"};
  // The first answer, "", cancels: no unit is returned and the list stays at 0. The second
  // confirms and brings it to 1.
  EXPECT_EQ(controller.AddUnit(property), nullptr);
  EXPECT_EQ(property.Units.GetCount(), 0);
  VUnit* added = controller.AddUnit(property);
  ASSERT_NE(added, nullptr);
  ASSERT_EQ(property.Units.GetCount(), 1);
  // Compares addresses: the unit returned must be the one in the list, not a copy.
  EXPECT_EQ(property.Units.GetItem(0), added);
  EXPECT_EQ(added->Tenant, "Acme");
  EXPECT_TRUE(shellModel.modelData.Modified);
}

}  // namespace
}  // namespace brantor
