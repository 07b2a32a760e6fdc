#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// One key and its value as a section lists them.
struct IniValue {
  std::string Key;
  std::string Value;
};

// A Windows-style settings file ("[Section]" headers, "key=value" lines) held in memory.
// Sections and keys keep file order and their spelling; names match ignoring ASCII case.
// Changes reach the disk only through UpdateFile, which replaces the file atomically.
class IniFile {
 public:
  IniFile() = default;
  // Loads the file when it exists; a missing file gives an empty ini. A file that cannot be read
  // also gives an empty ini, with the reason in LoadError.
  explicit IniFile(std::string fileName);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  const std::string& FileName() const { return fileName_; }
  // Why the file could not be read, empty when it was read or did not exist.
  const std::string& LoadError() const { return loadError_; }

  // Readers give Default when the key is missing or its text does not convert.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const;
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
  // "." decimals; a lone "," is also taken as the decimal point (files written in a comma locale).
  double ReadFloat(std::string_view section, std::string_view key, double defaultValue) const;
  // An integer, non-zero being true.
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

  // Writers add the section or key at the end when missing. Names that cannot be stored (line
  // breaks, "]" in a section, "=" in a key) raise EVError.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteFloat(std::string_view section, std::string_view key, double value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view key) const;
  std::vector<std::string> ReadSections() const;
  std::vector<std::string> ReadSection(std::string_view section) const;
  std::vector<IniValue> ReadSectionValues(std::string_view section) const;
  void EraseSection(std::string_view section);
  void DeleteKey(std::string_view section, std::string_view key);

  // The file's text as UpdateFile writes it.
  std::string Text() const;
  // Writes the file atomically; raises EVError naming the file when it cannot be saved, and
  // refuses to overwrite a file that exists but could not be read.
  void UpdateFile() const;

 private:
  // A "key=value" line (Key not empty) or any other line kept as it was read.
  struct Line {
    std::string Key;
    std::string Value;
    std::string Text;  // as written back
  };
  struct Section {
    std::string Name;
    std::string Header;  // the "[Name]" line as read
    std::vector<Line> Lines;
  };

  void Parse(std::string_view text);
  const Section* FindSection(std::string_view name) const;
  Section* FindSection(std::string_view name);
  Section& ProvideSection(std::string_view name);

  std::string fileName_;
  std::string loadError_;
  std::vector<std::string> preamble_;  // comments and stray lines before the first section
  std::vector<Section> sections_;
};

}  // namespace brantor
