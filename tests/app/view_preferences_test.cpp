// The view preferences kept across runs: the Units grid's column order and visibility, and the
// views' font.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/brantor_controller.h"
#include "app/shell_model.h"
#include "core/settings/ini_file.h"
#include "ui/grid/grid_view.h"
#include "ui/system/brantor_system.h"
#include "ui/system/controller_host.h"
#include "ui/system/view_form.h"
#include "views/portfolio_view.h"
#include "views/unit_source.h"
#include "views/unit_view.h"

namespace brantor {
namespace {

class Host : public TControllerHost {
 public:
  QWidget& TopPanel() override { return top; }
  void AddLowerView(TViewForm& view) override { view.setParent(&lower); }
  void ShowLowerView(TViewForm&) override {}
  void SetTitle(const QString&) override {}
  void FillVirtualPortfolios() override {}

  QWidget top;
  QWidget lower;
};

// One run of the program: a controller with its views, reading the preferences at start.
class ProgramRun {
 public:
  explicit ProgramRun(testing::ShellModel& shellModel)
      : system_(std::make_unique<TBrantorController>(shellModel.modelData, shellModel.shell,
                                                     nullptr,
                                                     shellModel.folder.PathOf("Prefs.ini"))),
        controller_(static_cast<TBrantorController&>(system_.Controller())) {
    controller_.CreateViews(host_);
    controller_.LoadPreferences();
  }
  ~ProgramRun() {
    controller_.SavePreferences();
    delete controller_.PortfolioView();
    const QObjectList views = host_.lower.children();
    qDeleteAll(views);
    controller_.ReleaseViews();
  }

  TBrantorController& Controller() { return controller_; }
  QHeaderView& Header() { return *controller_.UnitView()->Grid().horizontalHeader(); }
  // The declared column numbers in the order the grid shows them.
  std::vector<int> Order() {
    std::vector<int> order;
    for (int visual = 0; visual < Header().count(); ++visual)
      order.push_back(Header().logicalIndex(visual));
    return order;
  }

 private:
  Host host_;
  TBrantorSystem system_;
  TBrantorController& controller_;
};

// The first five columns put in the order A,E,D,B,C (saved places A=0, B=3, C=4, D=2, E=1),
// which applying the saved places one by one in list order would turn into A,E,B,D,C.
TEST(ViewPreferences, TheUnitColumnsComeBackInTheirSavedOrderAfterARestart) {
  testing::ShellModel shellModel;
  std::vector<int> designed;
  {
    ProgramRun first(shellModel);
    designed = first.Order();
    const std::vector<int> wanted = {0, 4, 3, 1, 2};
    for (int visual = 0; visual < static_cast<int>(wanted.size()); ++visual)
      first.Header().moveSection(first.Header().visualIndex(wanted[visual]), visual);
    first.Header().setSectionHidden(TdsUnit::kTenant, true);
  }
  const IniFile saved(shellModel.folder.PathOf("Prefs.ini"));
  EXPECT_EQ(saved.ReadInteger("UnitView:Columns:tvUnitsStatus", "Index", -1), 3);
  EXPECT_EQ(saved.ReadInteger("UnitView:Columns:tvUnitsRef", "Index", -1), 4);
  EXPECT_FALSE(saved.ReadBool("UnitView:Columns:tvUnitsTenant", "Visible", true));
  {
    ProgramRun second(shellModel);
    const std::vector<int> order = second.Order();
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5),
              (std::vector<int>{0, 4, 3, 1, 2}));
    EXPECT_TRUE(second.Header().isSectionHidden(TdsUnit::kTenant));
    second.Controller().ResetUnitColumns();
    EXPECT_EQ(second.Order(), designed);
    EXPECT_FALSE(second.Header().isSectionHidden(TdsUnit::kTenant));
  }
}

TEST(ViewPreferences, TheFontOfTheFileGoesToEveryViewAsWritten) {
  testing::ShellModel shellModel;
  {
    IniFile ini(shellModel.folder.PathOf("Prefs.ini"));
    ini.WriteString("views", "FontName", "DejaVu Serif");
    ini.WriteInteger("views", "FontSize", 20);  // beyond the dialog's range: used as written
    // Section names in other letter case are the same sections.
    ini.WriteInteger("unitview:columns:tvUnitsName", "Index", 0);
    ini.WriteInteger("UNITVIEW:COLUMNS:tvUnitsInclude", "Index", 3);
    ini.WriteBool("UnitView:Columns:NoSuchColumn", "Visible", false);
    ini.UpdateFile();
  }
  ProgramRun run(shellModel);
  EXPECT_EQ(run.Controller().Prefs().FontSize, 20);
  const QFont font = run.Controller().UnitView()->Grid().font();
  EXPECT_EQ(font.family(), "DejaVu Serif");
  EXPECT_EQ(font.pointSize(), 20);
  EXPECT_EQ(run.Header().logicalIndex(0), TdsUnit::kName);
  EXPECT_EQ(run.Header().logicalIndex(3), TdsUnit::kInclude);
}

TEST(ViewPreferences, WithoutAFileTheDefaultsHold) {
  testing::ShellModel shellModel;
  ProgramRun run(shellModel);
  EXPECT_EQ(run.Controller().Prefs().FontName, "Arial");
  EXPECT_EQ(run.Controller().Prefs().FontSize, 9);
  EXPECT_EQ(run.Header().logicalIndex(0), TdsUnit::kInclude);
}

}  // namespace
}  // namespace brantor
