/*
 * Loads the defaults from small INI texts and checks the cash flow term, the YP method and the
 * errors reported. A value out of range is replaced by its fallback and reported with the file,
 * key and section, while a missing value falls back silently.
 */
#include "core/settings/defaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::RecordingNotifier;
using testing::TempFolder;

// One file text with the settings and the reports expected after loading it; an empty errors list
// means that nothing may be reported.
struct LoadCase {
  std::string text;
  int term;
  TYPMethod method;
  std::vector<std::string> errors;
};

TEST(DefaultsTest, OutOfRangeValuesFallBackAndSayWhere) {
  const TempFolder folder;
  const std::string fileName = folder.PathOf("Defaults.ini");
  const std::string termReport = "Cannot read \"" + fileName +
                                 "\": the Term of [Cashflow] is out of range\n"
                                 "The default term of 5 years is used.";
  const std::string methodReport = "Cannot read \"" + fileName +
                                   "\": the YPMethod of [ValuationSettings] is out of range\n"
                                   "The first method is used.";
  // The limits are tested from both sides: terms 1 and 100 are kept, while 0 and 101 become 5.
  const std::vector<LoadCase> cases = {
      {"[Cashflow]\nTerm=10\n[ValuationSettings]\nYPMethod=1\n",
       10,
       TYPMethod::QuarterlyInAdvance,
       {}},
      {"[Cashflow]\nTerm=1\n", 1, TYPMethod::AnnuallyInArrears, {}},
      {"[Cashflow]\nTerm=100\n", 100, TYPMethod::AnnuallyInArrears, {}},
      {"", 5, TYPMethod::AnnuallyInArrears, {}},
      // 2147483647 years wrapped the exit date of a new DCF sheet round before its start;
      // 10000 years left the calendar.
      {"[Cashflow]\nTerm=2147483647\n", 5, TYPMethod::AnnuallyInArrears, {termReport}},
      {"[Cashflow]\nTerm=10000\n", 5, TYPMethod::AnnuallyInArrears, {termReport}},
      {"[Cashflow]\nTerm=101\n", 5, TYPMethod::AnnuallyInArrears, {termReport}},
      {"[Cashflow]\nTerm=0\n", 5, TYPMethod::AnnuallyInArrears, {termReport}},
      {"[Cashflow]\nTerm=-3\n", 5, TYPMethod::AnnuallyInArrears, {termReport}},
      {"[ValuationSettings]\nYPMethod=99\n", 5, TYPMethod::AnnuallyInArrears, {methodReport}},
      {"[Cashflow]\nTerm=0\n[ValuationSettings]\nYPMethod=-1\n",
       5,
       TYPMethod::AnnuallyInArrears,
       {termReport, methodReport}},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // loading, and trunc clears the previous case.
    std::ofstream(fileName, std::ios::binary | std::ios::trunc) << c.text;
    // Made anew for each case, and before the load, so it holds the reports of this case alone.
    RecordingNotifier notifier;
    VDefaults defaults(fileName);
    defaults.LoadFromFile();
    EXPECT_EQ(defaults.CashflowTerm, c.term);
    EXPECT_EQ(defaults.YPMethod, c.method);
    // Compares order as well as text: with both values bad, the term is reported before the
    // method.
    EXPECT_EQ(notifier.errors, c.errors);
  }
}

}  // namespace
}  // namespace brantor
