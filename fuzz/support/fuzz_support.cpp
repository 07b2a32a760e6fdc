/*
 * Gives the fuzz targets a private folder, a notifier that records errors, and the round-trip
 * check for file readers. The process folder is made once, before the first input, and the
 * environment is pointed into it; each scratch folder lies inside it. The check writes the input
 * beside a neighbour file, loads it, loads and saves it, then loads it again and compares the
 * states. Notifiers form a chain, so errors recorded by a reader's own notifier reach the one the
 * check inspects.
 */
#include "support/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/runtime/error.h"

namespace brantor::fuzz {

namespace fs = std::filesystem;

namespace {

// Head of the chain of live notifiers, linked through outer_; null when none is installed.
QuietNotifier* innermost = nullptr;

// Shared memory where there is some: every save syncs its file, which a disk makes slow.
fs::path TemporaryBase() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

fs::path MakeProcessFolder() {
  // mkdtemp writes the chosen name over the six X characters, so it needs a buffer of its own that
  // can be changed.
  std::string pattern = (TemporaryBase() / "brantor_fuzz_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  const fs::path folder = pattern;
  // TMPDIR is replaced only after TemporaryBase has picked the parent, so the new folder does not
  // end up inside itself.
  for (const auto& [variable, name] : {std::pair{"HOME", "home"},
                                       {"XDG_CONFIG_HOME", "config"},
                                       {"XDG_DATA_HOME", "data"},
                                       {"XDG_DOCUMENTS_DIR", "documents"},
                                       {"TMPDIR", "tmp"}}) {
    fs::create_directories(folder / name);
    ::setenv(variable, (folder / name).c_str(), 1);
  }
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(ProcessFolder(), ignored);
  });
  return folder;
}

}  // namespace

const fs::path& ProcessFolder() {
  // Never destroyed, so that the removal at exit still finds it.
  static const fs::path* const folder = new fs::path(MakeProcessFolder());
  return *folder;
}

// The path is the same for every Scratch, so only one may be alive at a time: a second would empty
// the folder of the first.
Scratch::Scratch() : path_(ProcessFolder() / "scratch") {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
  fs::create_directories(path_);
}

Scratch::~Scratch() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

QuietNotifier::QuietNotifier() : outer_(innermost) {
  innermost = this;
  SetNotifier(this);
}

// The outer notifier is put back before the errors are handed on. Notifiers must end in the
// reverse order of their creation, or innermost would point to one that is gone.
QuietNotifier::~QuietNotifier() {
  innermost = outer_;
  SetNotifier(outer_);
  if (outer_ != nullptr) {
    for (const std::string& error : errors) outer_->Error(error);
  }
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "\n==== broken promise: %s\n", what.c_str());
  std::abort();
}

void WriteFile(const std::string& fileName, std::string_view bytes) {
  std::ofstream out(fileName, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(out.good(), "writing the input to " + fileName);
}

std::string ReadFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> Snapshot(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().lexically_relative(folder).string();
    if (entry.is_directory()) {
      entries.push_back(path + "/");
    } else {
      entries.push_back(path + "=" + ReadFile(entry.path().string()));
    }
  }
  // Directory iteration has no fixed order; sorting lets callers compare snapshots and rely on
  // positions.
  std::ranges::sort(entries);
  return entries;
}

void CheckFileReader(std::string_view bytes, const std::string& name, const FileReader& reader) {
  const Scratch scratch;
  const std::string file = scratch.PathOf(name);
  WriteFile(file, bytes);
  WriteFile(scratch.PathOf("neighbour.txt"), "untouched");
  QuietNotifier notifier;
  // Load has to come first, while the file still holds the input, because LoadAndSave may rewrite
  // it.
  const std::optional<std::string> first = reader.Load(file);
  bool saved = false;
  try {
    reader.LoadAndSave(file);
    saved = true;
  } catch (const EVError&) {
    Check(ReadFile(file) == bytes, "a refused save left the file whole");
  }
  if (!first) {
    Check(!notifier.errors.empty(), "an unreadable file is reported");
    Check(!saved, "an unreadable file was overwritten");
  } else if (saved) {
    const std::optional<std::string> second = reader.Load(file);
    Check(second.has_value(), "a saved file reads again");
    Check(*second == *first, "read, saved and read again:\n" + *first + "\n----\n" + *second);
  }
  const std::vector<std::string> after = Snapshot(scratch.Path());
  // Sorting is by byte, so a name with a capital, such as "User.ini", comes before "neighbour.txt"
  // and the neighbour is entry 1. A reader name sorting after it would break this check.
  Check(after.size() == 2 && after[1] == "neighbour.txt=untouched",
        "nothing but the file was touched");
}

}  // namespace brantor::fuzz

// Sets the process folder up before the first input, outside any timing.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  brantor::fuzz::ProcessFolder();
  return 0;
}
