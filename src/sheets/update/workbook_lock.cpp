#include "sheets/update/workbook_lock.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "core/runtime/regular_file.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

namespace fs = std::filesystem;

// More than any lock file holds; a longer one is read no further.
constexpr std::size_t kMaxLockBytes = 4096;

// The programs that leave such locks, as the system names their processes.
constexpr std::array<std::string_view, 8> kSpreadsheetPrograms = {
    "soffice.bin", "soffice", "oosplash", "libreoffice", "localc", "gnumeric", "et", "wps"};

std::string ReadStart(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::string text(kMaxLockBytes, '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(stream.gcount()));
  return text;
}

std::string ThisHost() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return "";
  return name.data();
}

// Hosts named with or without their domain are the same host.
bool SameHost(std::string_view a, std::string_view b) {
  const auto plain = [](std::string_view host) { return host.substr(0, host.find('.')); };
  return !a.empty() && !b.empty() && SameText(plain(a), plain(b));
}

bool IsSpreadsheetProgram(std::string name) {
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  for (const std::string_view program : kSpreadsheetPrograms) {
    if (name == program) return true;
  }
  return false;
}

bool SpreadsheetProgramRuns(uid_t user, const fs::path& processes) {
  std::error_code error;
  for (const fs::directory_entry& process : fs::directory_iterator(processes, error)) {
    const std::string pid = process.path().filename().string();
    if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid.front()))) continue;
    struct stat owner {};
    if (stat(process.path().c_str(), &owner) != 0 || owner.st_uid != user) continue;
    if (IsSpreadsheetProgram(ReadStart(process.path() / "comm"))) return true;
  }
  // Processes that cannot be listed cannot be ruled out.
  return static_cast<bool>(error);
}

// Only a lock of this host can be checked against the programs running; its user must be one
// of this host too.
bool IsStale(const VLockOwner& owner, const fs::path& processes) {
  if (!SameHost(owner.Host, ThisHost())) return false;
  const passwd* account = getpwnam(owner.User.c_str());
  return account != nullptr && !SpreadsheetProgramRuns(account->pw_uid, processes);
}

// What stands at path when it is no regular file, in words; empty for a regular file.
std::string IrregularKind(const fs::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return "a link that leads to no file";
  if (S_ISREG(info.st_mode)) return "";
  if (S_ISFIFO(info.st_mode)) return "a named pipe";
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  return "a device";
}

}  // namespace

std::optional<VLockOwner> ParseLockOwner(const std::string& text) {
  std::vector<std::string> fields(1);
  bool escaped = false;
  for (const char c : text) {
    if (escaped) {
      fields.back() += c;
      escaped = false;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == ';') {
      break;
    } else {
      fields.back() += c;
    }
  }
  if (fields.size() < 3 || fields[1].empty() || fields[2].empty()) return std::nullopt;
  return VLockOwner{fields[1], fields[2]};
}

std::optional<VWorkbookLock> FindWorkbookLock(const std::string& workbook,
                                              const std::string& processes) {
  const fs::path path(workbook);
  const std::string name = path.filename().string();
  // The second kind names a user but no host: it may come from another machine's program.
  for (const std::string& lockName : {".~lock." + name + "#", "~$" + name}) {
    const fs::path lock = path.parent_path() / lockName;
    struct stat info {};
    if (lstat(lock.c_str(), &info) != 0) continue;
    VWorkbookLock found{lock.string(), "", false, IrregularKind(lock)};
    // Opening a pipe waits for a writer, and a device may act on being opened: neither is. One
    // put in the lock's place after this look is still refused, unread, as a lock of no owner.
    if (!found.Irregular.empty()) return found;
    const VFileBytes text = ReadRegularFile(lock.string());
    if (lockName.front() == '.' && text.Error.empty()) {
      if (const std::optional<VLockOwner> owner = ParseLockOwner(text.Bytes)) {
        found.Owner = owner->User + " on " + owner->Host;
        found.Stale = IsStale(*owner, processes);
      }
    }
    return found;
  }
  return std::nullopt;
}

}  // namespace brantor
