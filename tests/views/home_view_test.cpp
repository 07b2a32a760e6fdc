// The Home view: the recent models to open with one click, and the new and open links.
#include "views/home_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "support/window_picture.h"

namespace brantor {
namespace {

// The three callbacks write to one log, so a test sees which of them ran, in what order, and that
// no other did.
class HomeView : public ::testing::Test {
 protected:
  HomeView() {
    view.OnOpenFile = [this](const std::string& name) { calls.push_back("open " + name); };
    view.OnNewModel = [this] { calls.push_back("new"); };
    view.OnOpenModel = [this] { calls.push_back("open"); };
    view.resize(640, 420);
  }

  // Emits the list's own signal instead of sending mouse events, so the view need not be shown.
  // The row must exist, as topLevelItem gives null for one that does not.
  void ClickRow(int row) {
    QTreeWidget& list = view.RecentList();
    emit list.itemClicked(list.topLevelItem(row), 0);
  }

  THomeViewForm view;
  std::vector<std::string> calls;
};

TEST_F(HomeView, ListsEachRecentFileByNameAndFolder) {
  view.SetRecentFiles({"/home/v/Models/Office.brm", "/srv/fund/Retail Park.brx"});
  QTreeWidget& list = view.RecentList();
  ASSERT_EQ(list.topLevelItemCount(), 2);
  EXPECT_EQ(list.topLevelItem(0)->text(0), "Office.brm");
  // The folder keeps its trailing separator.
  EXPECT_EQ(list.topLevelItem(0)->text(1), "/home/v/Models/");
  EXPECT_EQ(list.topLevelItem(1)->text(0), "Retail Park.brx");
  EXPECT_EQ(list.topLevelItem(1)->text(1), "/srv/fund/");
  view.show();
  testing::SaveWindowPicture(view, "home_view.png");
}

TEST_F(HomeView, AClickOnARowOpensItsFullName) {
  view.SetRecentFiles({"/m/a.brm", "/m/b.brx"});
  ClickRow(1);
  // The row shows only name and folder in separate columns, yet the callback receives the whole
  // path.
  EXPECT_EQ(calls, (std::vector<std::string>{"open /m/b.brx"}));
}

TEST_F(HomeView, AfterClearingTheListAClickOpensNothing) {
  view.SetRecentFiles({"/m/a.brm"});
  view.ClearRecentFiles();
  EXPECT_EQ(view.RecentList().topLevelItemCount(), 0);
  EXPECT_TRUE(view.RecentFiles().empty());
  // A click signal without an item must be ignored, not looked up in the emptied list.
  emit view.RecentList().itemClicked(nullptr, 0);
  EXPECT_TRUE(calls.empty());
}

TEST_F(HomeView, TheLinksStartANewModelOrOpenOneWhateverTheirCase) {
  auto* actions = view.findChild<QLabel*>("pnlActions");
  ASSERT_NE(actions, nullptr);
  EXPECT_TRUE(actions->text().contains("<a href=\"new\">here</a>"));
  EXPECT_TRUE(actions->text().contains("<a href=\"open\">here</a>"));
  // linkActivated carries the href of the link. "OPEN" is matched without regard to case, and
  // "elsewhere" matches neither link, so three signals leave two entries in the log.
  emit actions->linkActivated("new");
  emit actions->linkActivated("OPEN");
  emit actions->linkActivated("elsewhere");
  EXPECT_EQ(calls, (std::vector<std::string>{"new", "open"}));
}

}  // namespace
}  // namespace brantor
