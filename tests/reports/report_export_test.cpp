/*
 * Exports a generated list report to PDF and to HTML in a temporary folder and checks the files
 * written. The PDF is read back through the poppler command line tools, the HTML directly as text,
 * and both are judged mostly by how often an expected text occurs. A target in a folder that does
 * not exist must raise EVError.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/runtime/error.h"
#include "reports/command_output.h"
#include "reports/list_report.h"
#include "reports/output/html_export.h"
#include "reports/output/report_pdf_command.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

using testing::CommandOutput;
using testing::HavePoppler;

TEST(ReportPdfTest, CommandWritesEveryPageWithTheDocumentTexts) {
  if (!HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  testing::TempFolder folder;
  testing::ListReport list(200);
  const std::string file = folder.PathOf("list.pdf");
  ReportPdfCommand(file).Execute(list.report);

  const std::string info = CommandOutput("pdfinfo '" + file + "'");
  std::smatch pages;
  // Must stop the test on failure: without a match pages[1] is empty and std::stoi would throw.
  ASSERT_TRUE(std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)"))) << info;
  const int pageCount = std::stoi(pages[1]);
  EXPECT_GE(pageCount, 4);
  for (const char* line : {"Title:\\s+List of rows\n",
                           "Creator:\\s+ORVANE BRANTOR \\(https://www\\.orvane\\.example\\)\n",
                           "Page size:\\s+595 x 842 pts \\(A4\\)\n"}) {
    EXPECT_TRUE(std::regex_search(info, std::regex(line))) << line << "\n" << info;
  }

  const std::string text = CommandOutput("pdftotext -layout '" + file + "' -");
  EXPECT_EQ(Occurrences(text, "Row 199"), 1);
  EXPECT_EQ(Occurrences(text, "Row 0\n"), 1);
  EXPECT_EQ(Occurrences(text, "List & rows"), pageCount);
  EXPECT_EQ(Occurrences(text, "of " + std::to_string(pageCount)), pageCount);
  // The trailing "of" keeps pages 10 to 19 out of the count, which "Page 1" alone would match.
  EXPECT_EQ(Occurrences(text, "Page 1 of"), 1);
  EXPECT_EQ(std::filesystem::directory_iterator(folder.Path())->path().filename(), "list.pdf");
}

TEST(ReportPdfTest, AFailedSaveRaisesAndLeavesNoFile) {
  testing::TempFolder folder;
  testing::ListReport list(3);
  EXPECT_THROW(ReportPdfCommand(folder.PathOf("missing/list.pdf")).Execute(list.report), EVError);
  // Also fails if the export created the folder "missing" itself.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(ReportHtmlTest, PagesAndTextsArePlacedAndEscaped) {
  testing::TempFolder folder;
  testing::ListReport list(60);
  const std::string file = folder.PathOf("list.html");
  ExportHtml(list.report.Prepared(), file, "List <1>");
  std::stringstream html;
  // The temporary stream lives until the end of this statement, long enough for its buffer to be
  // copied whole.
  html << std::ifstream(file).rdbuf();
  const std::string text = html.str();
  EXPECT_NE(text.find("<title>List &lt;1&gt;</title>"), std::string::npos);
  EXPECT_EQ(Occurrences(text, "<div class=\"page\" style=\"width:210.00mm;height:297.00mm\">"), 2);
  EXPECT_EQ(Occurrences(text, ">List &amp; rows</div>"), 2);
  // The closing tag and the leading bracket tie the match to an element's entire text.
  EXPECT_EQ(Occurrences(text, ">Row 59</div>"), 1);
  EXPECT_EQ(Occurrences(text, ">Page 2 of 2</div>"), 1);
  EXPECT_EQ(Occurrences(text, "linear-gradient(to right,#FFFFFF,#C0DCC0)"), 60);
  EXPECT_THROW(ExportHtml(list.report.Prepared(), folder.PathOf("no/such.html"), ""), EVError);
}

}  // namespace
}  // namespace brantor
