#include "files/pisces/pisces_loader.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <sstream>

#include "core/model/container/data.h"
#include "core/runtime/progress.h"
#include "files/container/container_fakes.h"
#include "files/container/zip_archive.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::ExitStatus;
using testing::ReadFile;
using testing::ScriptedPasswordPrompt;
using testing::WriteFile;

// The root name and the attribute text go in unchanged, so the attributes must bring their own
// leading space.
std::string Document(const std::string& root, const std::string& attributes) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + attributes +
         ">\n  <Property/>\n</" + root + ">\n";
}

class RecordingLoadHandler : public VPISCESLoadHandler {
 public:
  // Lines go into the caller's list, because the loader owns the handler and the list has to
  // outlast it.
  explicit RecordingLoadHandler(std::vector<std::string>& lines) : lines_(lines) {}
  void Clear() override { lines_.clear(); }
  void AddError(const std::string& text) override { lines_.push_back("error: " + text); }
  void AddWarning(const std::string& text) override { lines_.push_back("warning: " + text); }

 private:
  std::vector<std::string>& lines_;
};

// What the stand-in reader was made with.
struct ReaderRecord {
  int readers = 0;
  std::string version;
  // Starts at -1, which no case expects, so a reader that never ran cannot pass for one that did.
  int source = -1;
  bool hasMessages = false;
};

// Stands in for the readers: notes what the loader gave it and leaves the model alone.
TPISCESReaderFactory RecordingReaders(ReaderRecord& record) {
  class Reader : public VPISCESReader {
   public:
    explicit Reader(ReaderRecord& record) : record_(record) {}
    void Read(VData&) override {
      // Noted here and not in the constructor, because the factory passes the reader none of
      // these: the loader fills them in between making the reader and calling Read.
      record_.version = Version;
      record_.source = Header.Source;
      record_.hasMessages = Messages != nullptr;
    }
    void ReadPortfolio(VPortfolio&) override {}
    int GetPropertyCount() override { return 0; }

   private:
    ReaderRecord& record_;
  };
  // The record is held by reference and must outlive the loader. Counting here shows whether a
  // reader was made at all, even if it never reads.
  return [&record](const pugi::xml_document&, const std::string&, VProgress&) {
    ++record.readers;
    return std::make_unique<Reader>(record);
  };
}

struct LoadResult {
  bool loaded = false;
  ReaderRecord read;
  std::vector<std::string> lines;   // the load handler's
  std::vector<std::string> errors;  // the notifier's
  bool badPassword = false;
  int asked = 0;
  std::vector<std::string> propertyNames;  // the model's afterwards
};

LoadResult Load(const std::string& fileName, std::deque<std::optional<std::string>> answers,
                bool withHandler) {
  // The loader is never handed the notifier, so it has to be alive for the whole load to catch the
  // messages.
  testing::RecordingNotifier notifier;
  LoadResult result;
  VSilentProgress progress;
  ScriptedPasswordPrompt prompt(std::move(answers));
  VPISCESLoader loader(
      progress, fileName, RecordingReaders(result.read),
      withHandler ? std::make_unique<RecordingLoadHandler>(result.lines) : nullptr);
  loader.OnPassword = &prompt;
  // The bytes come from the stream, while the loader knows the name separately and uses it for its
  // messages and to tell a zipped file.
  std::istringstream stream(ReadFile(fileName));
  VData data;
  data.Model.Portfolio.Properties.AddProperty().Name = "Kept";
  result.loaded = loader.Load(stream, data);
  result.errors = notifier.errors;
  result.badPassword = loader.BadPasswordFlag;
  result.asked = prompt.asked;
  for (const VProperty* property : data.Model.Portfolio.Properties.Items()) {
    result.propertyNames.push_back(property->Name);
  }
  return result;
}

TEST(PISCESLoader, ChoosesTheReaderByTheTrimmedVersionAndNotesTheProducer) {
  struct Case {
    std::string root, attributes, version;
    int source;
  };
  // The root's name counts in any case, and spaces around the version are dropped, so " 1.5 "
  // gives "1.5". The source is 0 when the With text holds the expected program's name, whatever
  // the case or the words around it, and 3 when it names another or is missing.
  for (const Case& c : std::vector<Case>{
           {"Pisces", " Version=\"1.4\"", "1.4", 3},
           {"pisces", " Version=\" 1.5 \"", "1.5", 3},
           {"PISCES", " Version=\"1.6.1\" With=\"Exported by OSTRAL INVESTOR 7.2\"", "1.6.1", 0},
           {"Pisces", " Version=\"1.5\" With=\"  Ostral Investor  \"", "1.5", 0},
           {"Pisces", " Version=\"1.5\" With=\"Another program\"", "1.5", 3},
       }) {
    SCOPED_TRACE(c.root + c.attributes);
    testing::TempFolder folder;
    WriteFile(folder.PathOf("x.pie"), Document(c.root, c.attributes));
    const LoadResult result = Load(folder.PathOf("x.pie"), {}, true);
    EXPECT_TRUE(result.loaded);
    EXPECT_EQ(result.read.readers, 1);
    EXPECT_EQ(result.read.version, c.version);
    EXPECT_EQ(result.read.source, c.source);
    EXPECT_TRUE(result.read.hasMessages);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_TRUE(result.errors.empty());
  }
}

TEST(PISCESLoader, AZippedFileOfAnyCaseOpensThroughThePasswordPrompt) {
  testing::TempFolder folder;
  WriteFile(folder.PathOf("x.pie"), Document("Pisces", " Version=\"1.5\""));
  // The folder is quoted for the shell in case its path holds a space.
  ASSERT_EQ(ExitStatus("cd '" + folder.Path().string() + "' && zip -q -P secret x.CPI x.pie"), 0);
  const LoadResult result = Load(folder.PathOf("x.CPI"), {"secret"}, true);
  EXPECT_TRUE(result.loaded);
  EXPECT_EQ(result.asked, 1);
  // The flag stays set even though the one answer was right and the file loaded, so it does not
  // mean that the load failed.
  EXPECT_TRUE(result.badPassword);
  EXPECT_EQ(result.read.version, "1.5");
  EXPECT_TRUE(result.lines.empty());
}

// Each refusal reaches the load handler, or the notifier when there is none, and the model keeps
// the property it had.
TEST(PISCESLoader, RefusesWhatItCannotReadWithTheReasonAndLeavesTheModelAlone) {
  struct Case {
    const char* what;
    std::string name;
    std::string bytes;
    std::string line;  // "path" stands for the file's full name
  };
  // The same zipped bytes are used under two names: as x.cpi they lead to the password, as x.pie
  // they are read as plain XML and fail.
  const std::string zipped = ZipSingleEntry("x.pie", Document("Pisces", " Version=\"1.5\""), "s");
  const std::vector<Case> cases = {
      {"a version of two decimals", "x.pie", Document("Pisces", " Version=\"1.50\""),
       "warning: PISCES Version 1.50 not supported."},
      {"a version not read", "x.pie", Document("Pisces", " Version=\" 1.6 \""),
       "warning: PISCES Version 1.6 not supported."},
      {"no version", "x.pie", Document("Pisces", ""), "error: No version attribute present."},
      {"a blank version", "x.pie", Document("Pisces", " Version=\"  \""),
       "error: No version attribute present."},
      {"another root", "x.pie", Document("ORVANEBRANTOR", " Version=\"1.5\""),
       "error: Not a PISCES file."},
      {"not XML", "x.pie", "PK\x03\x04 not a document", "error: Error reading path"},
      {"a zipped file not named .cpi", "x.pie", zipped, "error: Error reading path"},
      {"a wrong password with no answer", "x.cpi", zipped,
       "error: Incorrect password for file path"},
      {"plain text named .cpi", "x.cpi", Document("Pisces", " Version=\"1.5\""),
       "error: Cannot read the zipped PISCES file \"path\""},
  };
  for (const bool withHandler : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (withHandler ? " with a handler" : " without"));
      testing::TempFolder folder;
      const std::string fileName = folder.PathOf(c.name);
      WriteFile(fileName, c.bytes);
      // With no answers scripted, the zipped file is refused for want of a password.
      const LoadResult result = Load(fileName, {}, withHandler);
      EXPECT_FALSE(result.loaded);
      EXPECT_EQ(result.read.readers, 0);
      EXPECT_EQ(result.propertyNames, std::vector<std::string>{"Kept"});
      // The full name is known only once the folder exists, so it replaces "path" here: "error:
      // Error reading path" ends in the name of this run's file.
      std::string line = c.line;
      if (const size_t at = line.find("path"); at != std::string::npos)
        line.replace(at, 4, fileName);
      const std::vector<std::string>& reported = withHandler ? result.lines : result.errors;
      ASSERT_EQ(reported.size(), 1u);
      if (withHandler) {
        // Only the start is compared, which leaves room for further detail after the expected
        // words.
        EXPECT_EQ(reported[0].substr(0, line.size()), line);
        EXPECT_TRUE(result.errors.empty());
      } else {
        // The notifier's text has no "error: " in front, as RecordingLoadHandler adds that itself.
        // For "error: " the colon is at 5, so the text starts at 7.
        const std::string text = line.substr(line.find(": ") + 2);
        EXPECT_EQ(reported[0].substr(0, text.size()), text);
      }
      // Only the zipped file named .cpi gets as far as a password; plain text under that name does
      // not set the flag.
      EXPECT_EQ(result.badPassword, c.name == "x.cpi" && c.bytes == zipped);
    }
  }
}

TEST(PISCESLoader, FreesItsLoadHandlerEvenWhenNothingWasLoaded) {
  class CountedHandler : public VPISCESLoadHandler {
   public:
    // Counts live handlers in the test's own variable, which can still be read once the handler is
    // gone.
    explicit CountedHandler(int& alive) : alive_(alive) { ++alive_; }
    ~CountedHandler() override { --alive_; }
    void Clear() override {}
    void AddError(const std::string&) override {}
    void AddWarning(const std::string&) override {}

   private:
    int& alive_;
  };
  int alive = 0;
  {
    VSilentProgress progress;
    ReaderRecord read;
    // Load is never called and x.pie is never written, so the handler can only be freed by the
    // loader's destruction at the end of this block.
    VPISCESLoader loader(progress, "x.pie", RecordingReaders(read),
                         std::make_unique<CountedHandler>(alive));
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace brantor
