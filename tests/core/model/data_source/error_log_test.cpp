/*
 * Checks a log that keeps errors and plain lines in one list, in order of arrival, and counts the
 * errors alone. Saving writes the list to a file with a line feed after each message, the last
 * included.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/model/data_source/error_log.h"
#include "core/runtime/error.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

TEST(VErrorLogTest, CountsErrorsButNotPlainLines) {
  VErrorLog log;
  log.AddError("ERROR: File /data/Estate.pie not found.");
  log.AddLine("Checked 12 properties");
  log.AddError("ERROR in Model: Missing Property Reference (Name: Mill House -- Ref: )");
  EXPECT_EQ(log.ErrorCount, 2);
  EXPECT_EQ(log.Lines.size(), 3u);

  log.Clear();
  EXPECT_EQ(log.ErrorCount, 0);
  EXPECT_TRUE(log.Lines.empty());
}

TEST(VErrorLogTest, SavesOneLinePerMessage) {
  testing::TempFolder folder;
  VErrorLog log;
  log.AddError("ERROR: File Estate.pie not found.");
  log.AddLine("Refresh stopped");
  log.SaveToFile(folder.PathOf("refresh.log"));

  // Binary mode keeps line endings as written, so the comparison sees the exact bytes.
  std::ifstream file(folder.PathOf("refresh.log"), std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "ERROR: File Estate.pie not found.\nRefresh stopped\n");

  // The folder named missing was not created, so the file cannot be opened and the failure is
  // raised.
  EXPECT_THROW(log.SaveToFile(folder.PathOf("missing/refresh.log")), EVError);
}

}  // namespace
}  // namespace brantor
