#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/persistence/reader.h"
#include "core/xml/xml_document.h"
#include "files/container/file_loader.h"
#include "files/container/prompts.h"

namespace brantor::testing {

// What the stand-in model reader was given.
struct ReadRecord {
  int readers = 0;
  int version = 0;
  std::string document;  // the parsed document as text
};

// Stands in for the model reader: notes the document it was made over and leaves the model alone.
inline TModelReaderFactory RecordingReaders(ReadRecord& record) {
  class Reader : public VReader {
   public:
    Reader(const pugi::xml_document& document, ReadRecord& record)
        : document_(document), record_(record) {}
    void Read(VData&) override { record_.document = XMLDocumentText(document_); }
    void ReadPortfolio(VPortfolio&) override {}
    int GetPropertyCount() override { return 0; }

   private:
    const pugi::xml_document& document_;
    ReadRecord& record_;
  };
  return [&record](const pugi::xml_document& document, int version, VProgress&) {
    ++record.readers;
    record.version = version;
    return std::make_unique<Reader>(document, record);
  };
}

// Answers each password request with the next scripted answer; nothing means Cancel, and so
// does running out of answers.
class ScriptedPasswordPrompt : public VPasswordPrompt {
 public:
  explicit ScriptedPasswordPrompt(std::deque<std::optional<std::string>> script = {})
      : answers(std::move(script)) {}
  bool PasswordRequired(std::string& password) override {
    ++asked;
    if (answers.empty()) return false;
    const std::optional<std::string> answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    password = *answer;
    return true;
  }
  std::deque<std::optional<std::string>> answers;
  int asked = 0;
};

class RecordingNewerVersionPrompt : public VNewerVersionPrompt {
 public:
  void NewerVersion(int version) override { versions.push_back(version); }
  std::vector<int> versions;
};

// The names in folder, to see that nothing was left behind.
inline std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string ReadFile(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFile(const std::string& fileName, const std::string& bytes) {
  std::ofstream(fileName, std::ios::binary) << bytes;
}

// Runs a shell command quietly and gives its exit status.
inline int ExitStatus(const std::string& command) {
  return std::system((command + " >/dev/null 2>&1").c_str());
}

// What a shell command prints.
inline std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  char buffer[256];
  while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  if (pipe != nullptr) ::pclose(pipe);
  return out;
}

}  // namespace brantor::testing
