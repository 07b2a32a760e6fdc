#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/notifier.h"

namespace brantor::fuzz {

// The process's own temporary folder, made on start-up and removed at exit; HOME and the
// desktop's folders point into it, so nothing a target does reaches the user's files.
const std::filesystem::path& ProcessFolder();

// A fresh empty folder inside ProcessFolder for one input.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Collects what the core reports, and installs itself for its lifetime; at its end it hands the
// errors on to the one it replaced, so an outer one sees every report.
class QuietNotifier : public VNotifier {
 public:
  QuietNotifier();
  ~QuietNotifier() override;
  QuietNotifier(const QuietNotifier&) = delete;
  QuietNotifier& operator=(const QuietNotifier&) = delete;
  void Error(const std::string& message) override { errors.push_back(message); }
  void Information(const std::string&) override {}
  std::vector<std::string> errors;

 private:
  QuietNotifier* outer_;
};

// A broken promise: prints what and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool held, const std::string& what) {
  if (!held) Fail(what);
}

void WriteFile(const std::string& fileName, std::string_view bytes);
std::string ReadFile(const std::string& fileName);

// Every path below folder with its content ("/" after folders), to see what a call touched.
std::vector<std::string> Snapshot(const std::filesystem::path& folder);

// How a target drives one file reader.
struct FileReader {
  // Reads the file into a fresh object: its state as text, or nothing when the reader reported
  // the file unreadable.
  std::function<std::optional<std::string>(const std::string& fileName)> Load;
  // Reads the file into a fresh object and saves it back; EVError when it refuses.
  std::function<void(const std::string& fileName)> LoadAndSave;
};

// The promises of a file reader over bytes put in file name: a file read, saved and read again
// is the same; an unreadable file is reported and never overwritten; a refused save leaves the
// file whole; nothing else in its folder is touched.
void CheckFileReader(std::string_view bytes, const std::string& name, const FileReader& reader);

}  // namespace brantor::fuzz
