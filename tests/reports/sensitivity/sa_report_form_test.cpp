/*
 * Checks the sensitivity report from a page of results to the printed sheet. The first test turns
 * a page made by hand into table cells; the others let the model fill a page and hand both to the
 * form. What comes out is read from a command that captures the texts, from the items of the
 * prepared report or from a PDF turned back into text. After a change to the property's figures or
 * to the selected category the page must be filled again, because the form prints the cells it is
 * given.
 */
#include "reports/sensitivity/sa_report_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <regex>

#include "engine/sensitivity/property/sa_property_model.h"
#include "engine/sensitivity/sa_page.h"
#include "reports/command_output.h"
#include "reports/engine/text_layout.h"
#include "reports/output/report_pdf_command.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;

// Both row titles are equal and so are both column titles, so a table that found its cells by
// caption would merge them. Titles take row 0 and column 0, which makes a 2 by 2 page a 3 by 3
// table, and the line break inside the last cell is reduced to a single line feed.
TEST(SensitivityCellsTest, StepsWhoseCaptionsReadAlikeKeepTheirOwnCells) {
  TSAPage page;
  page.SetSize(2, 2);
  page.RowTitles = {"0.000", "0.000"};
  page.ColTitles = {"Gross", "Gross"};
  page.Cells = {{"1", "2"}, {"3", "4\r\n5"}};
  CrossTabCells cells;
  FillSensitivityCells(page, cells);
  EXPECT_EQ(cells.rowCount, 3);
  EXPECT_EQ(cells.columnCount, 3);
  EXPECT_EQ(*cells.Text(0, 1), "Gross");
  EXPECT_EQ(*cells.Text(0, 2), "Gross");
  EXPECT_EQ(*cells.Text(2, 0), "0.000");
  EXPECT_EQ(*cells.Text(1, 1), "1");
  EXPECT_EQ(*cells.Text(1, 2), "2");
  EXPECT_EQ(*cells.Text(2, 1), "3");
  EXPECT_EQ(*cells.Text(2, 2), "4\n5");
}

// The let unit valued on 1/1/2007 at 6 % and 7 % with an ERV of 150,000, stepped 20 % down to
// 20 % up: gross = 100,000 x YP(3 years, 6 %) + ERV / 7 % x 1.07^-3 = 267,301.19 + ERV x
// 11.661398, so 1,666,669 at 120,000.
class SAReportFormTest : public ::testing::Test, protected testing::LetUnitModel {
 protected:
  // The base class has built Property and Options before model_ takes them, and what is set here
  // still counts because the page is filled last. The lowest step is 150,000 x 0.8 = 120,000.
  SAReportFormTest() {
    Property.Date = Day(1, 1, 2007);
    Unit.ERV.Value = 150000;
    model_.SelectedCategories = {model_.Categories[0].get()};
    model_.SelectedResults.Add(model_.Results.GetItem(1));
    model_.SelectAxes();
    model_.FillPage1D(page_);
  }

  VSAPropertyModel model_{Property, Options};
  TSAPage page_;
  TSAReportForm form_{testing::SourceTreeReports()};
};

TEST_F(SAReportFormTest, APageReportsItsTitlesStepsAndCellsWithTheMovedItems) {
  testing::CapturingCommand command;
  form_.Show(model_, page_, command);
  ASSERT_EQ(command.runs, 1);
  // The pound sign is written as its two UTF-8 bytes in a literal of its own, since a hex escape
  // would otherwise swallow the digit that follows it.
  for (const std::string& text :
       {std::string("Sensitivity Analysis"), std::string("High Street"),
        std::string("Valuation Date: 01/01/2007"), std::string("ERV"), std::string("Gross"),
        std::string("Net"), std::string("ERV: Unit 1"), std::string("Yes"),
        std::string("\xC2\xA3"
                    "1,666,669")}) {
    EXPECT_THAT(command.texts, Contains(text)) << text;
  }
  for (int row = 0; row < page_.RowCount; ++row) {
    EXPECT_THAT(command.texts, Contains(page_.GetRowTitle(row)));
    EXPECT_THAT(command.texts, Contains(page_.GetCell(1, row)));
  }
}

// A property named with 300 characters heads the page on as many lines as it needs, with the
// valuation date and the matrix below it.
TEST_F(SAReportFormTest, ALongNameHeadsThePageWhole) {
  std::string name = "The";
  while (name.size() < 300) name += " Old Harbour Warehouse Parade";
  // Ten repeats of 29 characters after "The" make 293, so an eleventh is added and the 322
  // characters are cut back to exactly 300.
  name.resize(300);
  Property.Name = name;
  testing::CapturingCommand command;
  form_.Show(model_, page_, command);
  const PreparedReport& prepared = form_.GetReport().Prepared();
  // Matches the whole text of one item on the first page, so a name cut short or split over
  // several items gives null. The pointer leads into the form's prepared report and holds only
  // until the form prepares another.
  const auto shown = [&](const std::string& wanted) -> const PreparedText* {
    for (const PreparedItem& item : prepared.pages.at(0).items) {
      const auto* text = std::get_if<PreparedText>(&item);
      if (text != nullptr && text->text == wanted) return text;
    }
    return nullptr;
  };
  const PreparedText* title = shown(name);
  const PreparedText* header = shown("Valuation Date: 01/01/2007");
  const PreparedText* row = shown(page_.GetRowTitle(0));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(header, nullptr);
  ASSERT_NE(row, nullptr);
  EXPECT_GE(title->rect.height + 0.05,
            TextHeightMm(title->font, title->text, title->rect.width, title->wordWrap));
  EXPECT_GE(header->rect.y, title->rect.y + title->rect.height);
  EXPECT_GE(row->rect.y, header->rect.y + header->rect.height);
}

TEST_F(SAReportFormTest, ThePDFIsALandscapeA4PageHoldingTheMatrix) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  testing::TempFolder folder;
  const std::string file = folder.PathOf("sensitivity.pdf");
  ReportPdfCommand command(file);
  form_.Show(model_, page_, command);
  const std::string info = testing::CommandOutput("pdfinfo '" + file + "'");
  // A4 on its side is 297 by 210 mm, which at 72 points to the inch is 842 by 595.
  EXPECT_TRUE(std::regex_search(info, std::regex("Page size:\\s+842 x 595 pts"))) << info;
  const std::string text = testing::CommandOutput("pdftotext -layout '" + file + "' -");
  EXPECT_THAT(text, ::testing::HasSubstr("Sensitivity Analysis"));
  EXPECT_THAT(text, ::testing::HasSubstr("1,666,669"));
  for (const std::string& title : page_.RowTitles) EXPECT_THAT(text, ::testing::HasSubstr(title));
}

// Rates of 1.5 % and 2.5 % stepped by whole points: the first row would value at -0.5 % and
// prints no figure; the next values at 0.5 % and 1.5 %: 100,000 x (1 - 1.005^-3) / 0.005 +
// 150,000 / 1.5 % x 1.015^-3 = 9,860,194.75.
TEST_F(SAReportFormTest, ARowWhoseRateWouldFallBelowZeroPrintsNoFigure) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "poppler-utils are not installed";
  Unit.LocalCapProfile.Rate1.Value = 1.5;
  Unit.LocalCapProfile.Rate2.Value = 2.5;
  // Replaces the ERV category chosen by the fixture, so the axes are selected and the page filled
  // a second time.
  model_.SelectedCategories = {model_.Categories[2].get()};
  model_.SelectAxes();
  model_.FillPage1D(page_);
  const std::string file =
      QCoreApplication::applicationDirPath().toStdString() + "/sensitivity_below_zero.pdf";
  ReportPdfCommand command(file);
  form_.Show(model_, page_, command);
  const std::string text = testing::CommandOutput("pdftotext -layout '" + file + "' -");
  // The step must stand alone on its line, which shows that its row is kept but holds no figure.
  // In the next pattern the \S* takes up the currency sign before the amount.
  EXPECT_TRUE(std::regex_search(text, std::regex("\\n\\s*-2\\.000\\s*\\n"))) << text;
  EXPECT_TRUE(std::regex_search(text, std::regex("-1\\.000\\s+\\S*9,860,195"))) << text;
}

}  // namespace
}  // namespace brantor
