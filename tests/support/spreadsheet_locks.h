#pragma once

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace brantor::testing {

inline std::string ThisUser() {
  return getpwuid(getuid())->pw_name;
}

inline std::string ThisHost() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// A lock file as the spreadsheet program writes it, for a user on a host.
inline std::string LockText(const std::string& user, const std::string& host) {
  return "Jane Valuer," + user + "," + host + ",14.12.2026 09:30,file:///home/" + user +
         "/.config/office;";
}

// A list of running processes as the system keeps it, one folder per process, each of this
// user and naming its program: what else runs on the machine cannot bear on a test using it.
inline std::string ProcessTable(const std::string& folder,
                                const std::vector<std::string>& programs) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  int pid = 100;
  for (const std::string& program : programs) {
    const fs::path process = fs::path(folder) / std::to_string(++pid);
    fs::create_directories(process);
    std::ofstream(process / "comm") << program << "\n";
  }
  std::ofstream(fs::path(folder) / "uptime") << "1.0 1.0\n";
  return folder;
}

// A program of this user that the system lists under a spreadsheet program's name, running
// until the end of the scope.
class RunningSpreadsheetProgram {
 public:
  explicit RunningSpreadsheetProgram(const std::string& folder) {
    const std::string program = folder + "/soffice.bin";
    std::filesystem::copy_file("/bin/sleep", program,
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>("60"),
                               nullptr};
    EXPECT_EQ(posix_spawn(&pid_, program.c_str(), nullptr, nullptr, arguments, environ), 0);
  }
  ~RunningSpreadsheetProgram() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  RunningSpreadsheetProgram(const RunningSpreadsheetProgram&) = delete;
  RunningSpreadsheetProgram& operator=(const RunningSpreadsheetProgram&) = delete;

 private:
  pid_t pid_ = 0;
};

}  // namespace brantor::testing
