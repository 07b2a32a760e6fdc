// The change log of a data-source refresh printed as a report and written to PDF.
#include "reports/data_source/change_log_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/data_source/change_log.h"
#include "reports/command_output.h"
#include "reports/output/report_pdf_command.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::CommandOutput;

// Builds a new log on every call, so a test can print one and compare with another that holds
// equal lines. The three lines differ, which lets a search tell them apart.
VChangeLog ThreeLines() {
  VChangeLog log;
  log.Add("Unit Name: Shop 1 -- Ref: S1 Current Rent changed from 10,000 to 12,000");
  log.Add("Property Name: East -- Ref: E added");
  log.Add("Unit Name: Shop 3 -- Ref: S3 ERV changed from 8,000 to 9,500");
  return log;
}

TEST(DataSourceChangeLogForm, PrintsEveryLineInOrder) {
  testing::CapturingCommand output;
  TDataSourceChangeLogForm::Execute(ThreeLines(), output, testing::SourceTreeReports());
  ASSERT_EQ(output.runs, 1);
  // Binding the reference to a member of the temporary log keeps that log alive until the test
  // ends.
  const std::vector<std::string>& lines = ThreeLines().Lines;
  std::vector<std::size_t> places;
  for (const std::string& line : lines) {
    // The whole line must stand as one text; a line split over several texts would not be found.
    const auto at = std::find(output.texts.begin(), output.texts.end(), line);
    ASSERT_NE(at, output.texts.end()) << line;
    places.push_back(at - output.texts.begin());
  }
  // The places rise only if the lines were printed in the log's order, whatever other texts lie
  // between them.
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

TEST(DataSourceChangeLogForm, ThePdfGivesTheLinesInOrder) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  testing::TempFolder folder;
  const std::string file = folder.PathOf("changes.pdf");
  ReportPdfCommand output(file);
  TDataSourceChangeLogForm::Execute(ThreeLines(), output, testing::SourceTreeReports());
  const std::string text = CommandOutput("pdftotext -layout '" + file + "' -");
  std::size_t from = 0;
  for (const char* part : {"Shop 1 -- Ref: S1 Current Rent changed from 10,000 to 12,000",
                           "Property Name: East -- Ref: E added",
                           "Shop 3 -- Ref: S3 ERV changed from 8,000 to 9,500"}) {
    // Each search starts where the previous part was found, so a part that appears only before its
    // predecessor gives npos and fails.
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos) << part << "\n" << text;
    from = at;
  }
}

// A template that is not installed is no failure: the file is written, only empty.
TEST(DataSourceChangeLogForm, AMissingTemplateStillWritesThePdf) {
  testing::RecordingNotifier notifier;
  testing::TempFolder folder;
  const std::string file = folder.PathOf("changes.pdf");
  ReportPdfCommand output(file);
  TReportSources sources = testing::SourceTreeReports();
  // This folder is never created inside the new temporary one, so no template can be found there.
  sources.Folder = folder.PathOf("none") + "/";
  EXPECT_NO_THROW(TDataSourceChangeLogForm::Execute(ThreeLines(), output, sources));
  // An absent file fails here too, because file_size throws when there is nothing to measure.
  EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace
}  // namespace brantor
