/*
 * Checks how a loader drives a reader: parsing, progress calls, replacing or merging, and tidying
 * up after a cancel or an error. FakeLoader splits the stream into lines and hands them to a
 * FakeReader, which adds a property and steps the progress for each name. The progress and the
 * reader's destructor write to one shared log, so the tests can compare the order of events across
 * objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/persistence/loader.h"
#include "core/runtime/error.h"

namespace brantor {
namespace {

using TLog = std::vector<std::string>;

// Refresh and SetMessage leave no entry, so the expected logs say nothing about calls to them.
class RecordingProgress : public VProgress {
 public:
  explicit RecordingProgress(TLog& log) : log_(log) {}
  void SetMax(std::int32_t max) override { log_.push_back("SetMax " + std::to_string(max)); }
  void Step() override { log_.push_back("Step"); }
  void Refresh() override {}
  void SetMessage(const std::string&) override {}
  void Start() override { log_.push_back("Start"); }
  void Finish() override { log_.push_back("Finish"); }
  void SetCaption(const std::string& text) override { log_.push_back("SetCaption " + text); }
  bool Cancelled() override { return cancelled; }

  // Set directly by the tests; it stays as set, so a later load by the same fixture is cancelled
  // too until it is reset.
  bool cancelled = false;

 private:
  TLog& log_;
};

// The document: property names, one per line; a line "!" makes the reader fail there. A reader
// that merges at the end adds a portfolio's properties only once every one was read.
class FakeReader : public VReader {
 public:
  FakeReader(std::vector<std::string> lines, VProgress& progress, TLog& log, bool mergesAtEnd)
      : lines_(std::move(lines)), progress_(progress), log_(log), mergesAtEnd_(mergesAtEnd) {}
  // Logged so that the tests can see the reader is gone before Finish.
  ~FakeReader() override { log_.push_back("reader freed"); }

  // A whole load is a merge into data that was cleared first, so the old model is already gone
  // when a line fails.
  void Read(VData& data) override {
    data.Clear();
    ReadPortfolio(data.Model.Portfolio);
  }
  void ReadPortfolio(VPortfolio& portfolio) override {
    // Collects the properties when merging at the end; an error or a cancel drops it and leaves
    // the caller's portfolio untouched.
    VPortfolio read;
    VPortfolio& target = mergesAtEnd_ ? read : portfolio;
    for (const std::string& line : lines_) {
      if (line == "!") RaiseError("Unexpected element Tenancy");
      target.Properties.AddProperty().Name = line;
      progress_.Step();
      // Asked only after a property was added and stepped, so a load cancelled from the outset has
      // still read one property.
      if (progress_.Cancelled()) return;
    }
    if (mergesAtEnd_) portfolio.TakeAllProperties(read);
  }
  // Tells the loader whether a failed merge left the portfolio as it was. When it returns false,
  // properties may already have been added and must be taken back.
  bool LeavesPortfolioOnFailure() const override { return mergesAtEnd_; }
  int GetPropertyCount() override {
    int count = 0;
    // Counts the names after a "!" too, although reading never reaches them.
    for (const std::string& line : lines_) count += line != "!";
    return count;
  }

 private:
  std::vector<std::string> lines_;
  VProgress& progress_;
  TLog& log_;
  bool mergesAtEnd_;
};

// Reads documents that begin with the line "FAKE"; an empty stream cannot be parsed.
class FakeLoader : public VLoader {
 public:
  FakeLoader(VProgress& progress, TLog& log) : VLoader(progress), log_(log) {}

 protected:
  bool LoadDocument(std::istream& stream) override {
    // One loader serves several loads in a test, so lines of the previous document must go first.
    lines_.clear();
    for (std::string line; std::getline(stream, line);) lines_.push_back(line);
    return !lines_.empty();
  }
  std::unique_ptr<VReader> CreateReader() override {
    // front() needs at least one line, which holds because LoadDocument returns false for an empty
    // stream. Null marks a document of a foreign format.
    if (lines_.front() != "FAKE") return nullptr;
    // Passes on the lines after the "FAKE" marker as a copy, so the reader does not depend on
    // lines_.
    return std::make_unique<FakeReader>(std::vector<std::string>(lines_.begin() + 1, lines_.end()),
                                        Progress, log_, mergesAtEnd);
  }

 public:
  // Read each time a reader is created, so a test can set it at any point before a load.
  bool mergesAtEnd = false;

 private:
  TLog& log_;
  std::vector<std::string> lines_;
};

std::vector<std::string> NamesOf(VPortfolio& portfolio) {
  std::vector<std::string> names;
  for (VProperty* property : portfolio.Properties.Items()) names.push_back(property->Name);
  return names;
}

// A model already holding one property, loaded again.
class VLoaderTest : public ::testing::Test {
 protected:
  VLoaderTest() { data_.Model.Portfolio.Properties.AddProperty().Name = "Old Mill"; }

  bool Load(const std::string& document) {
    std::istringstream stream(document);
    return loader_.Load(stream, data_);
  }
  bool LoadPortfolio(const std::string& document) {
    std::istringstream stream(document);
    return loader_.LoadPortfolio(stream, portfolio_);
  }

  // The order of these members matters: progress_ and loader_ hold references to the log, and
  // loader_ is also given progress_.
  TLog log_;
  RecordingProgress progress_{log_};
  FakeLoader loader_{progress_, log_};
  VData data_;
  VPortfolio portfolio_;
};

TEST_F(VLoaderTest, LoadReplacesTheModelUnderTheProgress) {
  EXPECT_TRUE(Load("FAKE\nMill House\nQuay Street"));
  EXPECT_EQ(NamesOf(data_.Model.Portfolio),
            (std::vector<std::string>{"Mill House", "Quay Street"}));
  // The maximum comes from the reader's count before Start. In a whole load the caption follows
  // Start, whereas a merge sets it before.
  EXPECT_EQ(log_, (TLog{"SetMax 2", "Start", "SetCaption Loading", "Step", "Step", "reader freed",
                        "Finish"}));
}

TEST_F(VLoaderTest, LoadPortfolioAddsToThePortfolioWithTheCaptionBeforeStart) {
  portfolio_.Properties.AddProperty().Name = "Kept";
  EXPECT_TRUE(LoadPortfolio("FAKE\nMill House"));
  EXPECT_EQ(NamesOf(portfolio_), (std::vector<std::string>{"Kept", "Mill House"}));
  // The merge goes to portfolio_ alone; the model in data_ keeps its property.
  EXPECT_EQ(NamesOf(data_.Model.Portfolio), (std::vector<std::string>{"Old Mill"}));
  EXPECT_EQ(log_,
            (TLog{"SetMax 1", "SetCaption Loading", "Start", "Step", "reader freed", "Finish"}));
}

TEST_F(VLoaderTest, ADocumentWithoutPropertiesGivesAMaximumOfZero) {
  EXPECT_TRUE(Load("FAKE"));
  EXPECT_EQ(data_.Model.Portfolio.Properties.GetCount(), 0);
  EXPECT_EQ(log_, (TLog{"SetMax 0", "Start", "SetCaption Loading", "reader freed", "Finish"}));
}

TEST_F(VLoaderTest, AnUnreadableOrForeignDocumentLeavesModelAndProgressUntouched) {
  // The empty text fails in LoadDocument and "OTHER" in CreateReader; both must return false
  // before the progress starts or the model is cleared.
  for (const std::string document : {"", "OTHER\nMill House"}) {
    log_.clear();
    EXPECT_FALSE(Load(document)) << document;
    EXPECT_FALSE(LoadPortfolio(document)) << document;
    EXPECT_TRUE(log_.empty()) << document;
    EXPECT_EQ(NamesOf(data_.Model.Portfolio), (std::vector<std::string>{"Old Mill"}));
  }
}

// A merge cancelled takes back only what it added: the portfolio's own two properties stay.
TEST_F(VLoaderTest, CancellingEmptiesWhatWasReadAndStillFinishesOnce) {
  progress_.cancelled = true;
  EXPECT_FALSE(Load("FAKE\nMill House\nQuay Street"));
  // Neither the one property read before the cancel nor the earlier "Old Mill" remains.
  EXPECT_EQ(data_.Model.Portfolio.Properties.GetCount(), 0);
  EXPECT_EQ(log_.back(), "Finish");
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Finish"), 1);

  portfolio_.Properties.AddProperty().Name = "Kept";
  portfolio_.Properties.AddProperty().Name = "Also kept";
  EXPECT_FALSE(LoadPortfolio("FAKE\nMill House"));
  EXPECT_EQ(NamesOf(portfolio_), (std::vector<std::string>{"Kept", "Also kept"}));
  // The log is not cleared in between, so one Finish from each of the two loads makes 2.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Finish"), 2);
}

TEST_F(VLoaderTest, AReaderErrorReachesTheCallerAndLeavesNothingHalfRead) {
  // Gives the data a source file, to show that a failed load empties the sources along with the
  // model.
  data_.Source.AddFile("Estate.pie", "");
  try {
    Load("FAKE\nMill House\nQuay Street\n!\nHigh Street");
    // Reached only if Load returns normally; without it the test would pass when no error is
    // raised.
    ADD_FAILURE() << "the reader's error was swallowed";
  } catch (const EVError& e) {
    EXPECT_STREQ(e.what(), "Unexpected element Tenancy");
  }
  EXPECT_EQ(data_.Model.Portfolio.Properties.GetCount(), 0);
  EXPECT_EQ(data_.Source.GetCount(), 0);
  // The maximum is 3 because "High Street" is counted, but only the two names before the "!" are
  // stepped. The reader is freed and Finish is called even though the error passes through.
  EXPECT_EQ(log_, (TLog{"SetMax 3", "Start", "SetCaption Loading", "Step", "Step", "reader freed",
                        "Finish"}));

  portfolio_.Properties.AddProperty().Name = "Kept";
  portfolio_.Properties.AddProperty().Name = "Also kept";
  // This reader adds directly, so "Mill House" was already in the portfolio when the error came
  // and has to be taken out again.
  EXPECT_THROW(LoadPortfolio("FAKE\nMill House\n!"), EVError);
  EXPECT_EQ(NamesOf(portfolio_), (std::vector<std::string>{"Kept", "Also kept"}));
  EXPECT_EQ(log_.back(), "Finish");
}

// A merge that adds nothing until it has read everything keeps what the portfolio held when it
// is cancelled or fails; a whole load by the same reader still leaves nothing half read.
TEST_F(VLoaderTest, AMergeThatAddsAtTheEndKeepsThePortfolioOnFailure) {
  loader_.mergesAtEnd = true;
  portfolio_.Properties.AddProperty().Name = "Kept";
  progress_.cancelled = true;
  EXPECT_FALSE(LoadPortfolio("FAKE\nMill House\nQuay Street"));
  EXPECT_EQ(NamesOf(portfolio_), std::vector<std::string>{"Kept"});
  progress_.cancelled = false;
  EXPECT_THROW(LoadPortfolio("FAKE\nMill House\n!"), EVError);
  EXPECT_EQ(NamesOf(portfolio_), std::vector<std::string>{"Kept"});
  // The same loader still merges normally after a cancel and an error.
  EXPECT_TRUE(LoadPortfolio("FAKE\nMill House"));
  EXPECT_EQ(NamesOf(portfolio_), (std::vector<std::string>{"Kept", "Mill House"}));
  progress_.cancelled = true;
  // Merging at the end does not protect the model here, because Read clears it before the first
  // line.
  EXPECT_FALSE(Load("FAKE\nMill House"));
  EXPECT_EQ(data_.Model.Portfolio.Properties.GetCount(), 0);
}

}  // namespace
}  // namespace brantor
