#pragma once

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <string>

#include "core/settings/paths.h"
#include "sheets/model/workbook.h"
#include "sheets/xlsx/workbook_reader.h"
#include "support/temp_folder.h"

namespace brantor::testing {

// Paths whose temporary folder is a fresh folder of the test's own.
class TestPaths {
 public:
  TestPaths() : paths_(std::vector<std::string>{}) { paths_.TempPath = folder_.PathOf(""); }

  const VPaths& Paths() const { return paths_; }
  VPaths& Paths() { return paths_; }
  std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }
  const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  TempFolder folder_;
  VPaths paths_;
};

// What the desktop's converter makes of every sheet of a workbook file, as comma-separated
// lines; a failure of the converter fails the test.
inline std::string CsvOf(const std::string& fileName, int sheet = 0) {
  const std::string command = "xlsx2csv " +
                              (sheet == 0 ? std::string("-a") : "-s " + std::to_string(sheet)) +
                              " '" + fileName + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << command;
    return "";
  }
  std::string output;
  std::array<char, 4096> buffer{};
  while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), read);
  }
  const int status = ::pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << output;
  return output;
}

}  // namespace brantor::testing
