/*
 * Turns settings text into sections of lines, answers lookups from them and builds the text again
 * for saving. Each line keeps both its parsed key and value and the text to write back, so
 * comments and untouched entries survive a load and save. Readers and writers share one section
 * lookup, and the typed ones go through ReadString and WriteString. Edits stay in memory until
 * UpdateFile, which depends on how loading went: after a failed load the ini is empty and cannot
 * be saved.
 */
#include "core/settings/ini_file.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/runtime/atomic_file.h"
#include "core/runtime/error.h"
#include "core/runtime/number_format.h"
#include "core/runtime/regular_file.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/runtime/text_encoding.h"

namespace brantor {

namespace {

// One pair of matching quotes around a value is not part of it, as Windows reads them.
std::string_view Unquote(std::string_view text) {
  // Two characters at least, so that a lone quote is not taken as both ends of a pair.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    return text.substr(1, text.size() - 2);
  }
  return text;
}

// Quotes a value that reading would otherwise change (blanks around it, or its own quotes).
std::string StoredValue(std::string_view value) {
  // Runs the reader's own steps and quotes only if they would alter the value: 5 stays as it is,
  // while "x" with its quotes is stored as ""x"" and loses just the outer pair on reading.
  if (Unquote(TrimText(value)) == value) return std::string(value);
  return "\"" + std::string(value) + "\"";
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line as the reader takes it: blanks around it and byte order marks before it dropped, so that
// a mark left at a line start reads the same wherever a save moves the line.
std::string_view LineContent(std::string_view raw) {
  std::string_view line = TrimText(raw);
  while (line.starts_with(kByteOrderMark)) line = TrimText(line.substr(kByteOrderMark.size()));
  return line;
}

// A line break would split the line; a NUL would make the whole file unreadable.
bool HasUnstorableCharacter(std::string_view text) {
  // The length is given because the NUL would otherwise end the set after two characters.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// Accepts only names that Parse would read back unchanged. The first "]" ends a section name and
// the first "=" ends a key; a key starting with ";" or "#" would return as a comment, and one
// starting with "[" could return as a header. Inside a key those marks are allowed, as in a;b.
void RequireStorable(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || TrimText(section) != section || HasUnstorableCharacter(section) ||
      section.find(']') != section.npos) {
    RaiseError("Invalid ini section name \"" + std::string(section) + "\"");
  }
  if (key.empty() || LineContent(key) != key || HasUnstorableCharacter(key) ||
      key.find('=') != key.npos || key.find_first_of(";#[") == 0) {
    RaiseError("Invalid ini key name \"" + std::string(key) + "\"");
  }
  if (HasUnstorableCharacter(value))
    RaiseError("Invalid ini value for key \"" + std::string(key) + "\"");
}

}  // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {
  const VFileBytes file = ReadRegularFile(fileName_);
  if (!file.Error.empty()) {
    // The failure is kept rather than raised, so callers can go on with their defaults; UpdateFile
    // checks it later.
    loadError_ = "Cannot read \"" + fileName_ + "\": " + file.Error;
  } else if (file.Bytes.find('\0') != file.Bytes.npos) {
    loadError_ = "Cannot read \"" + fileName_ + "\": it is not a text file";
  } else {
    Parse(DecodeWindowsText(file.Bytes));
  }
}

IniFile::~IniFile() = default;

void IniFile::Parse(std::string_view text) {
  // Points into sections_, which may move when it grows; it stays valid because every addition
  // here also reassigns it.
  Section* current = nullptr;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view raw = text.substr(0, end);
    // The last line may have no line break, and the prefix removed must not exceed what is left.
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::string_view line = LineContent(raw);
    if (line.empty()) continue;  // blank lines are laid out afresh on writing

    const size_t close = line.find(']');
    if (line.front() == '[' && close != line.npos) {
      const std::string_view name = TrimText(line.substr(1, close - 1));
      // A repeated header continues the first section of that name: [A] x=1 [a] y=2 gives one
      // section A holding x and y, and the second header is not written back.
      current = FindSection(name);
      if (current == nullptr) {
        current = &sections_.emplace_back(Section{std::string(name), std::string(line), {}});
      }
      continue;
    }
    // Key stays empty for comments, lines without "=" and lines such as "=5"; lookups rely on that
    // to pass over them.
    Line entry{{}, {}, std::string(line)};
    // Only the first "=" separates, so a=b=c has the key a and the value b=c.
    const size_t equals = line.find('=');
    if (equals != line.npos && line.front() != ';' && line.front() != '#') {
      entry.Key = TrimText(line.substr(0, equals));
      entry.Value = Unquote(TrimText(line.substr(equals + 1)));
    }
    if (current == nullptr) {
      // Only the text is kept here, so a key above the first header is written back but no reader
      // finds it.
      preamble_.push_back(std::move(entry.Text));
    } else {
      current->Lines.push_back(std::move(entry));
    }
  }
}

const IniFile::Section* IniFile::FindSection(std::string_view name) const {
  const auto found =
      std::ranges::find_if(sections_, [&](const Section& s) { return SameText(s.Name, name); });
  return found == sections_.end() ? nullptr : &*found;
}

IniFile::Section* IniFile::FindSection(std::string_view name) {
  // The object itself is not const in this overload, so the const added for the shared lookup may
  // be removed.
  return const_cast<Section*>(std::as_const(*this).FindSection(name));
}

// The reference holds only until sections_ next changes, since adding or erasing a section can
// move the others.
IniFile::Section& IniFile::ProvideSection(std::string_view name) {
  if (Section* section = FindSection(name)) return *section;
  return sections_.emplace_back(Section{std::string(name), "[" + std::string(name) + "]", {}});
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->Lines) {
      // The first copy of a repeated key wins. A key with nothing after "=" gives an empty text,
      // not the default.
      if (!line.Key.empty() && SameText(line.Key, key)) return line.Value;
    }
  }
  return std::string(defaultValue);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  int value = 0;
  return TryTextToInt(TrimText(ReadString(section, key, "")), value) ? value : defaultValue;
}

double IniFile::ReadFloat(std::string_view section, std::string_view key,
                          double defaultValue) const {
  const std::string text = ReadString(section, key, "");
  double value = 0;
  bool read = TryTextToFloat(text, value);
  // Retried only when the comma can be nothing but a decimal point: 1,5 gives 1.5, while 1,234,5
  // and 1.234,5 are not retried.
  if (!read && std::ranges::count(text, ',') == 1 && text.find('.') == text.npos) {
    FormatSettings comma = FileFormatSettings();
    comma.DecimalSeparator = ',';
    comma.ThousandSeparator = '.';
    read = TryTextToFloat(text, value, comma);
  }
  // Infinities and NaN count as unreadable, even if the text converts.
  return read && std::isfinite(value) ? value : defaultValue;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
  // Words such as "true" do not convert to an integer and so give the default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Checked before anything changes, so a refused write leaves no new section behind. It also
  // rules out an empty key, which the match below would find in comment lines.
  RequireStorable(section, key, value);
  Section& target = ProvideSection(section);
  std::vector<Line>& lines = target.Lines;
  const auto matches = [&](const Line& line) { return SameText(line.Key, key); };
  auto existing = std::ranges::find_if(lines, matches);
  if (existing != lines.end()) {
    // Later copies of the key would contradict the value just written.
    lines.erase(std::remove_if(existing + 1, lines.end(), matches), lines.end());
    existing->Value = value;
    // The file's spelling of the key is kept but blanks around "=" are not: writing 7 to "Term =
    // 5" as "term" gives "Term=7".
    existing->Text = existing->Key + "=" + StoredValue(value);
    return;
  }
  // After the last key, so comments that open the next section stay above it.
  const auto lastKey = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                            [](const Line& l) { return !l.Key.empty(); });
  // The base of the reverse iterator is the place just after the last key. With no keys it is the
  // start of the section, above its comments.
  lines.insert(lastKey.base(), Line{std::string(key), std::string(value),
                                    std::string(key) + "=" + StoredValue(value)});
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteFloat(std::string_view section, std::string_view key, double value) {
  // ReadFloat would answer such a value with its default, so it is stopped before it is stored.
  Require(std::isfinite(value), "Cannot store a value that is not a finite number");
  WriteString(section, key, FloatToStr(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(std::string_view section) const {
  return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
  const Section* found = FindSection(section);
  // Also true for a key with an empty value, which ReadString cannot tell from a missing key with
  // an empty default.
  return found != nullptr && std::ranges::any_of(found->Lines, [&](const Line& line) {
           return !line.Key.empty() && SameText(line.Key, key);
         });
}

// The names are copies, so a caller may erase sections while going through them.
std::vector<std::string> IniFile::ReadSections() const {
  std::vector<std::string> names;
  for (const Section& section : sections_) names.push_back(section.Name);
  return names;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> keys;
  for (const IniValue& pair : ReadSectionValues(section)) keys.push_back(pair.Key);
  return keys;
}

std::vector<IniValue> IniFile::ReadSectionValues(std::string_view section) const {
  std::vector<IniValue> values;
  if (const Section* found = FindSection(section)) {
    for (const Line& line : found->Lines) {
      // Repeated keys are all listed, although ReadString sees only the first.
      if (!line.Key.empty()) values.push_back({line.Key, line.Value});
    }
  }
  return values;
}

void IniFile::EraseSection(std::string_view section) {
  std::erase_if(sections_, [&](const Section& s) { return SameText(s.Name, section); });
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  if (Section* found = FindSection(section)) {
    // Every copy goes, or a later one would become the key's value. The test for an empty key
    // keeps comments when the key asked for is empty.
    std::erase_if(found->Lines,
                  [&](const Line& line) { return !line.Key.empty() && SameText(line.Key, key); });
  }
}

// Linux files: LF line ends, UTF-8 without a byte order mark, a blank line between sections.
std::string IniFile::Text() const {
  std::string text;
  for (const std::string& line : preamble_) text += line + "\n";
  for (const Section& section : sections_) {
    // Parse drops blank lines, so these separators do not pile up over repeated saves.
    if (!text.empty()) text += "\n";
    text += section.Header + "\n";
    for (const Line& line : section.Lines) text += line.Text + "\n";
  }
  return text;
}

void IniFile::UpdateFile() const {
  Require(!fileName_.empty(), "Cannot save an ini file that has no file name");
  // After a failed load the memory holds only what was written since, and saving it would wipe out
  // the rest of the file.
  if (!loadError_.empty()) {
    RaiseError("Cannot save \"" + fileName_ + "\" over a file that could not be read. " +
               loadError_);
  }
  SaveFileAtomically(fileName_, Text());
}

}  // namespace brantor
