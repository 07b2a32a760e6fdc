#include "app/recent_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/settings/ini_file.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// Only model files outside the temporary folder join the list; a name already there, in any
// letter case, moves up instead of appearing twice.
TEST(RecentFiles, TakesModelFilesOutsideTheTemporaryFolder) {
  testing::TempFolder folder;
  const std::string temp = std::filesystem::temp_directory_path().string();
  TRecentFiles recent(folder.PathOf("User.ini"));
  int changes = 0;
  recent.OnChanged = [&] { ++changes; };
  for (const std::string& name :
       {std::string("/m/a.brm"), std::string("/m/b.BRX"), std::string("/m/c.cpi"),
        std::string("/m/d.val"), std::string("/m/e.txt"), temp + "/f.brm", std::string("/M/A.BRM")})
    recent.Add(name);
  EXPECT_EQ(recent.Names(), (std::vector<std::string>{"/M/A.BRM", "/m/b.BRX"}));
  EXPECT_EQ(changes, 3);
  TRecentFiles again(folder.PathOf("User.ini"));
  again.Load();
  EXPECT_EQ(again.Names(), recent.Names());
  // The list is written whole, most recent first.
  EXPECT_EQ(IniFile(folder.PathOf("User.ini")).ReadString("Recent File List", "File2", ""),
            "/m/b.BRX");
}

// A file that has gone is taken off the list and out of the file, the later ones moving up.
TEST(RecentFiles, RemovingANameWritesTheListWithoutIt) {
  testing::TempFolder folder;
  TRecentFiles recent(folder.PathOf("User.ini"));
  for (const char* name : {"/m/c.brm", "/m/b.brm", "/m/a.brm"}) recent.Add(name);
  int changes = 0;
  recent.OnChanged = [&] { ++changes; };
  recent.Remove("/M/B.brm");
  recent.Remove("/m/none.brm");
  EXPECT_EQ(recent.Names(), (std::vector<std::string>{"/m/a.brm", "/m/c.brm"}));
  EXPECT_EQ(changes, 1);
  TRecentFiles again(folder.PathOf("User.ini"));
  again.Load();
  EXPECT_EQ(again.Names(), recent.Names());
  EXPECT_EQ(IniFile(folder.PathOf("User.ini")).ReadString("Recent File List", "File3", ""), "");
}

}  // namespace
}  // namespace brantor
