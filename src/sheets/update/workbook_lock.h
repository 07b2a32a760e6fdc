#pragma once

#include <optional>
#include <string>

namespace brantor {

// The file a spreadsheet program keeps beside a workbook while it has it open, and what it says
// of the program that made it.
struct VWorkbookLock {
  std::string FileName;
  // "user on host" as the lock names them; empty when it names neither.
  std::string Owner;
  // Made on this host by a user none of whose spreadsheet programs still runs: a program that
  // was killed, or failed to start, left it behind.
  bool Stale = false;
  // What stands in the lock's place when it is no file a program writes: "a named pipe", "a
  // folder", "a device" ...; empty for a regular file. Such a lock is never opened.
  std::string Irregular;
};

// Where the system lists its running processes, one folder per process id.
inline constexpr const char* kRunningProcesses = "/proc";

// The lock beside workbook, when there is one. Only a lock that names this host and a user of
// it can be told stale, by the processes listed under processes; any other is taken as held.
std::optional<VWorkbookLock> FindWorkbookLock(const std::string& workbook,
                                              const std::string& processes = kRunningProcesses);

// The owner's user and host of a lock file's text: "name,user,host,time,profile;" with
// backslash escapes, the name often empty. Nothing for text of another form.
struct VLockOwner {
  std::string User;
  std::string Host;
};
std::optional<VLockOwner> ParseLockOwner(const std::string& text);

}  // namespace brantor
