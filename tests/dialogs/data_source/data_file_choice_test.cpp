// Where the chooser of a data file starts and what name the entry keeps.
#include "dialogs/data_source/data_file_choice.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

struct EntryCase {
  const char* chosen;
  const char* modelFolder;
  const char* kept;
};

TEST(DataFileChoice, AFileDirectlyInTheModelFolderKeepsItsNameAlone) {
  const EntryCase cases[] = {
      {"/out/m/east.pie", "/out/m/", "east.pie"},
      {"/out/m/east.pie", "/out/m", "east.pie"},
      {"/OUT/M/East.pie", "/out/m/", "East.pie"},
      {"/out/m/sub/w.pie", "/out/m/", "/out/m/sub/w.pie"},
      {"/out/d/west.pie", "/out/m/", "/out/d/west.pie"},
      {"/out/m/east.pie", "", "/out/m/east.pie"},
      {"/east.pie", "/", "east.pie"},
  };
  for (const EntryCase& entry : cases) {
    EXPECT_EQ(DataFileEntryName(entry.chosen, entry.modelFolder), entry.kept)
        << entry.chosen << " in " << entry.modelFolder;
  }
}

TEST(DataFileChoice, TheChooserStartsInTheEntrysFolderElseTheModels) {
  EXPECT_EQ(DataFileStartFolder("/data/d/west.pie", "/out/m/"), "/data/d");
  EXPECT_EQ(DataFileStartFolder("east.pie", "/out/m/"), "/out/m/");
  EXPECT_EQ(DataFileStartFolder("", "/out/m/"), "/out/m/");
  // A model never saved gives a new entry no start folder.
  EXPECT_EQ(DataFileStartFolder("", ""), "");
}

}  // namespace
}  // namespace brantor
