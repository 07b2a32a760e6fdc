/*
 * Checks the report engine from template to prepared pages: how bands repeat, break, stretch and
 * nest, how cross tabs split, and how faults and template files are handled. A test binds
 * datasets, loads a template from text, adjusts objects or hooks, calls Prepare, and then reads
 * the pages as texts or placed items. The order matters, because hooks and cells are reached
 * through the loaded template and take effect only in the next preparation. Expected page breaks
 * are worked out from heights in millimetres.
 */
#include "reports/engine/report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "reports/engine/callback_dataset.h"
#include "reports/engine/memory_dataset.h"
#include "reports/engine/template_loading.h"
#include "reports/engine/text_layout.h"
#include "reports/prepared_texts.h"
#include "support/expect_error.h"
#include "support/recording_notifier.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::AllTexts;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::PageTexts;

// Masters with ids, and lines that point at them by MasterId, not in master order.
struct Tables {
  MemoryDataset masters{{"Id", "Name", "Region"}};
  // MasterId refers to the Id of a master; the detail band matches the two by the field names
  // given in its template.
  MemoryDataset lines{{"MasterId", "Text"}};

  Tables() {
    const std::tuple<double, const char*, const char*> masterRows[] = {
        {1, "Alpha", "North"}, {2, "Beta", "North"}, {3, "Gamma", "South"}};
    for (const auto& [id, name, region] : masterRows) {
      masters.Append();
      masters.Set("Id", id);
      masters.Set("Name", std::string(name));
      masters.Set("Region", std::string(region));
    }
    // The line of master 3 stands between the two lines of master 1, so printing neighbouring
    // lines together would give a wrong result.
    const std::pair<double, const char*> lineRows[] = {{1, "a1"}, {3, "c1"}, {1, "a2"}, {2, "b1"}};
    for (const auto& [id, text] : lineRows) {
      lines.Append();
      lines.Set("MasterId", id);
      lines.Set("Text", std::string(text));
    }
  }

  // The names given here are the ones the templates below use for their datasets.
  void Bind(Report& report) {
    report.AddDataset("Masters", masters);
    report.AddDataset("Lines", lines);
  }
};

// The inner band names its dataset "lines" although it is bound as "Lines", so this template also
// needs dataset names to match without regard to case.
constexpr const char* kMasterDetail = R"(<report name="MasterDetail">
  <band kind="Data" name="MasterData1" dataset="Masters" height="6">
    <memo width="50" height="5">[Masters."Name"]</memo>
    <band kind="Data" name="DetailData1" dataset="lines" master-field="Id"
          detail-field="MasterId" height="5">
      <memo x="10" width="50" height="5">[Lines."Text"]</memo>
    </band>
  </band>
</report>)";

// Holds two kinds of footer: the group's prints whenever the region changes, the data band's once
// after the last record. [Line] numbers the records through all groups, so Gamma is 3 and not 1 in
// its own group.
constexpr const char* kGrouped = R"(<report name="Grouped">
  <band kind="Group" name="GroupHeader1" condition="Masters.Region" height="6">
    <memo width="50" height="5">Region [Masters."Region"]</memo>
    <band kind="Footer" name="GroupFooter1" height="6">
      <memo width="50" height="5">End of [Masters."Region"]</memo>
    </band>
    <band kind="Data" name="MasterData1" dataset="Masters" height="6">
      <memo width="50" height="5">[Line]. [Masters."Name"]</memo>
      <band kind="Footer" name="Footer1" height="6"><memo width="50" height="5">Total</memo></band>
    </band>
  </band>
</report>)";

// Bands of this kind do not repeat over a dataset by themselves; the build callback shows them one
// at a time. Row1 reads whichever master is current at that moment.
constexpr const char* kManual = R"(<report name="Manual">
  <band kind="Manual" name="Header1" height="6"><memo width="50" height="5">Header</memo></band>
  <band kind="Manual" name="Row1" height="6"><memo width="50" height="5">[Masters."Name"]</memo></band>
  <band kind="Manual" name="Footer1" height="6"><memo width="50" height="5">Footer</memo></band>
</report>)";

// Each name in the first memo is answered from a different source. The other two memos test the
// two ways of hiding: a condition in the template and a flag set by code.
constexpr const char* kVariables = R"(<report name="Variables">
  <band kind="ReportTitle" name="Title" height="6">
    <memo width="80" height="5">[Caption] / [CategoryType] / [Asked]</memo>
    <memo y="5" width="80" height="5" visible-if="ShowNote = 1">Note</memo>
    <memo name="Hidden" y="10" width="80" height="5">Hidden by code</memo>
  </band>
</report>)";

struct EngineCase {
  const char* name;
  const char* xml;
  // Runs between loading and preparing, so it can look up bands and objects of the loaded
  // template. It may be empty.
  std::function<void(Report&)> setUp;
  std::vector<std::vector<std::string>> pages;  // the texts of every page
};

TEST(ReportEngineTest, BandsLayOutTheirRecords) {
  const EngineCase cases[] = {
      {"details print under their own master",
       kMasterDetail,
       {},
       {{"Alpha", "a1", "a2", "Beta", "b1", "Gamma", "c1"}}},
      {"groups open and close on their condition",
       kGrouped,
       {},
       {{"Region North", "1. Alpha", "2. Beta", "End of North", "Region South", "3. Gamma",
         "End of South", "Total"}}},
      {"a group footer found by name and hidden is absent",
       kGrouped,
       [](Report& report) { report.Template().FindBand("GroupFooter1")->visible = false; },
       {{"Region North", "1. Alpha", "2. Beta", "Region South", "3. Gamma", "Total"}}},
      {"manual build shows the bands code asks for",
       kManual,
       [](Report& report) {
         // The callback runs later, inside Prepare, and captures the report by reference; the
         // report is still alive then, as both belong to the same pass of the loop.
         report.onManualBuild = [&report](ReportBuilder& builder) {
           ReportDataset& masters = *report.FindDataset("Masters");
           builder.ShowBand("Header1");
           // Code moves the dataset itself here, and each call prints the master it has reached.
           for (masters.First(); !masters.Eof(); masters.Next()) builder.ShowBand("Row1");
           builder.ShowBand("Footer1");
           // Starts the second page, which then holds only the header shown after it.
           builder.NewPage();
           builder.ShowBand("Header1");
         };
       },
       {{"Header", "Alpha", "Beta", "Gamma", "Footer"}, {"Header"}}},
      {"variables come from both lists, then the get-value callback",
       kVariables,
       [](Report& report) {
         // Set in lower case while the template asks for [Caption], so variable names also match
         // without regard to case.
         report.SetVariable("caption", std::string("Property"));
         report.SetGlobalVariable("CategoryType", std::string("Region"));
         // Makes the condition "ShowNote = 1" false, so the Note memo is left out.
         report.SetVariable("ShowNote", 0.0);
         report.onGetValue = [](std::string_view name, ReportValue& value) {
           // Returning false tells the engine that the callback does not know the name.
           if (name != "Asked") return false;
           value = std::string("answered");
           return true;
         };
         report.Template().FindObject("Hidden")->visible = false;
       },
       {{"Property / Region / answered"}}},
  };
  for (const EngineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tables tables;
    Report report;
    tables.Bind(report);
    report.LoadFromText(c.xml, "case.xml");
    if (c.setUp) c.setUp(report);
    report.Prepare();
    // A wrong page count ends the test here, before the loop indexes pages that may not exist.
    ASSERT_EQ(report.Prepared().pages.size(), c.pages.size());
    for (std::size_t page = 0; page < c.pages.size(); ++page) {
      EXPECT_THAT(PageTexts(report.Prepared(), static_cast<int>(page)),
                  ElementsAreArray(c.pages[page]));
    }
  }
}

// A dataset answered by callbacks is read forwards only, footers included.
TEST(ReportEngineTest, CallbackDatasetsFeedGroups) {
  const char* regions[] = {"North", "North", "South"};
  const char* names[] = {"Alpha", "Beta", "Gamma"};
  CallbackDataset masters([] { return std::size_t{3}; },
                          [&](std::size_t record, std::string_view field) -> ReportValue {
                            // The template asks only for Region and Name, so any other field is
                            // answered with the name. "End of North" must print after Beta
                            // although the next record is already in South.
                            if (field == "Region") return std::string(regions[record]);
                            return std::string(names[record]);
                          });
  Report report;
  report.AddDataset("Masters", masters);
  report.LoadFromText(kGrouped, "grouped.xml");
  report.Prepare();
  EXPECT_THAT(AllTexts(report.Prepared()),
              ElementsAre("Region North", "1. Alpha", "2. Beta", "End of North", "Region South",
                          "3. Gamma", "End of South", "Total"));
}

// Details answered by callbacks are found by walking the records, not through an index.
TEST(ReportEngineTest, CallbackDetailsPrintUnderTheirOwnMaster) {
  Tables tables;
  const std::pair<double, const char*> lineRows[] = {{1, "a1"}, {3, "c1"}, {1, "a2"}, {2, "b1"}};
  // The first function gives the number of records, the second the value of a field in a given
  // record. There is no stored table to index, so Alpha's two lines must be found on either side
  // of Gamma's.
  CallbackDataset lines([] { return std::size_t{4}; },
                        [&](std::size_t record, std::string_view field) -> ReportValue {
                          if (field == "MasterId") return lineRows[record].first;
                          return std::string(lineRows[record].second);
                        });
  Report report;
  report.AddDataset("Masters", tables.masters);
  report.AddDataset("Lines", lines);
  report.LoadFromText(kMasterDetail, "detail.xml");
  report.Prepare();
  EXPECT_THAT(AllTexts(report.Prepared()),
              ElementsAre("Alpha", "a1", "a2", "Beta", "b1", "Gamma", "c1"));
}

TEST(ReportEngineTest, AppendedTemplatesCountTheWholeDocument) {
  // The summary starts a new page, so the template always makes two pages, each with a footer that
  // shows the total.
  constexpr const char* kTwoPages = R"(<report name="First">
    <band kind="PageFooter" name="PageFooter1" height="6">
      <memo width="80" height="5">Page [Page] of [TotalPages]</memo>
    </band>
    <band kind="ReportTitle" name="Title" height="6"><memo width="50" height="5">One</memo></band>
    <band kind="Summary" name="Summary" height="6" start-new-page="true">
      <memo width="50" height="5">Two</memo>
    </band>
  </report>)";
  Report report;
  report.LoadFromText(kTwoPages, "first.xml");
  report.Prepare();
  ASSERT_EQ(report.Prepared().pages.size(), 2u);
  EXPECT_THAT(PageTexts(report.Prepared(), 1), ElementsAre("Two", "Page 2 of 2"));
  // Loading another template keeps the pages already prepared; only the preparation that follows
  // decides whether they are kept or replaced.
  report.LoadFromText(kTwoPages, "second.xml");
  report.Prepare(Preparation::Append);
  ASSERT_EQ(report.Prepared().pages.size(), 4u);
  // The first page was made when the document had two pages, yet now reads "of 4": the total is
  // filled in when the text is read, not when the page is made.
  EXPECT_THAT(PageTexts(report.Prepared(), 0), ElementsAre("One", "Page 1 of 4"));
  EXPECT_THAT(PageTexts(report.Prepared(), 3), ElementsAre("Two", "Page 4 of 4"));
  // A plain preparation discards the earlier pages, so four become two again.
  report.Prepare();
  EXPECT_EQ(report.Prepared().pages.size(), 2u);
}

TEST(ReportEngineTest, ListBreaksIntoPagesWithTheirHeaders) {
  MemoryDataset rows({"Name"});
  for (int i = 0; i < 200; ++i) {
    rows.Append();
    rows.Set("Name", "Row " + std::to_string(i));
  }
  Report report;
  report.AddDataset("Rows", rows);
  report.LoadFromText(R"(<report name="List">
    <band kind="PageHeader" name="PageHeader1" height="10"><memo width="80" height="8">List of rows</memo></band>
    <band kind="Data" name="MasterData1" dataset="Rows" height="5"><memo width="80" height="5">[Rows."Name"]</memo></band>
  </report>)",
                      "list.xml");
  std::vector<int> progress;
  // The functions are, in order, start, page begun, stop and the question whether to cancel. The
  // last is left empty, and the preparation then runs to its end.
  report.progress = {[&] { progress.push_back(0); },
                     [&](int page) { progress.push_back(page); },
                     [&] { progress.push_back(-1); },
                     {}};
  report.Prepare();
  const PreparedReport& prepared = report.Prepared();
  // 277 mm of room, 10 for the header, 5 a row: 53 rows a page.
  ASSERT_EQ(prepared.pages.size(), 4u);
  // Pages are reported from 1, between one start and one stop.
  EXPECT_THAT(progress, ElementsAre(0, 1, 2, 3, 4, -1));
  for (int page = 0; page < 4; ++page) {
    const std::vector<std::string> texts = PageTexts(prepared, page);
    EXPECT_EQ(texts.front(), "List of rows");
    EXPECT_EQ(texts[1], "Row " + std::to_string(53 * page));
    // Three full pages hold the header and 53 rows, 54 texts. They use up 159 rows, so the last
    // page has the remaining 41 and the header, 42 texts.
    EXPECT_EQ(texts.size(), page < 3 ? 54u : 200u - 3 * 53 + 1);
  }
}

// Rows "Row 0" to "Row n-1" of a dataset named Rows.
class RowsDataset : public MemoryDataset {
 public:
  explicit RowsDataset(int count) : MemoryDataset({"Name"}) {
    for (int i = 0; i < count; ++i) {
      Append();
      Set("Name", "Row " + std::to_string(i));
    }
  }
};

// A heading prepared as a report of its own, then a table that goes on below it on its page:
// the table's page header heads it there, and each page has one footer.
TEST(ReportEngineTest, ContinuingReportGoesOnBelowTheOneBefore) {
  // Shared by both templates, so a second footer on the joined page would show up as an extra
  // text.
  constexpr const char* kFooter = R"(<band kind="PageFooter" name="PageFooter1" height="6">
      <memo width="80" height="5">Page [Page] of [TotalPages]</memo></band>)";
  RowsDataset rows(60);
  Report report;
  report.AddDataset("Rows", rows);
  report.LoadFromText(std::string(R"(<report>)") + kFooter + R"(
    <band kind="ReportTitle" name="Title" height="20"><memo width="80" height="5">Heading</memo></band>
  </report>)",
                      "heading.xml");
  report.Prepare();
  const std::string table = std::string(R"(<report>)") + kFooter + R"(
    <band kind="PageHeader" name="PageHeader1" height="10"><memo width="80" height="5">Name</memo></band>
    <band kind="Data" name="MasterData1" dataset="Rows" height="5"><memo width="80" height="5">[Rows."Name"]</memo></band>
  </report>)";
  report.LoadFromText(table, "table.xml");
  // Continues on the last page of the heading's report instead of starting a new one.
  report.Prepare(Preparation::Continue);
  // A reference to the report's own result, so it also shows the pages of the preparation further
  // down.
  const PreparedReport& prepared = report.Prepared();
  // 271 mm of room: 20 for the heading and 10 for the page header leave 48 rows on page 1, and
  // 261 mm (52 rows) below the page header of page 2.
  ASSERT_EQ(prepared.pages.size(), 2u);
  std::vector<std::string> first = PageTexts(prepared, 0);
  // The heading, the page header, 48 rows and one footer make 51 texts.
  ASSERT_EQ(first.size(), 51u);
  EXPECT_THAT(std::vector(first.begin(), first.begin() + 3),
              ElementsAre("Heading", "Name", "Row 0"));
  // Indexes 0 and 1 hold the heading and the page header, so row n stands at index n + 2, and Row
  // 47 at 49.
  EXPECT_EQ(first[49], "Row 47");
  EXPECT_EQ(first.back(), "Page 1 of 2");
  std::vector<std::string> second = PageTexts(prepared, 1);
  EXPECT_THAT(std::vector(second.begin(), second.begin() + 2), ElementsAre("Name", "Row 48"));
  EXPECT_EQ(second.back(), "Page 2 of 2");

  // On a page of another size the table starts a page of its own.
  report.LoadFromText(table, "table.xml");
  // Changed after loading, because loading replaces the template and its page size with it.
  report.Template().page.width = 297;
  report.Prepare(Preparation::Continue);
  // The two earlier pages stay. The table now starts on a fresh page with 52 rows and needs a
  // second one for the other 8.
  EXPECT_EQ(prepared.pages.size(), 4u);
  EXPECT_THAT(PageTexts(prepared, 2), ::testing::Contains("Page 3 of 4"));
  EXPECT_EQ(PageTexts(prepared, 2).front(), "Name");
}

// A data band's header heads every page its records reach, and moves to the next page with the
// first record rather than stand alone at a page's foot.
TEST(ReportEngineTest, DataHeadersHeadEveryPageOfTheirRecords) {
  // With 54 rows a page, 120 rows fill two pages and leave 12 for a third, where the footer has
  // room as well.
  RowsDataset rows(120);
  Report report;
  report.AddDataset("Rows", rows);
  report.LoadFromText(R"(<report>
    <band kind="ReportTitle" name="Title" height="270"><memo width="80" height="5">Title</memo></band>
    <band kind="Data" name="MasterData1" dataset="Rows" height="5">
      <band kind="Header" name="Header1" height="6"><memo width="80" height="5">Name</memo></band>
      <band kind="Footer" name="Footer1" height="6"><memo width="80" height="5">Total</memo></band>
      <memo width="80" height="5">[Rows."Name"]</memo>
    </band>
  </report>)",
                      "headed.xml");
  report.Prepare();
  const PreparedReport& prepared = report.Prepared();
  // 277 mm a page: the title leaves 7 mm, room for the header but not for it and a row. Then
  // 6 mm of header and 54 rows a page.
  ASSERT_EQ(prepared.pages.size(), 4u);
  // The header of 6 mm would fit in the 7 mm left, but with a row of 5 mm it needs 11, so both
  // move on.
  EXPECT_THAT(PageTexts(prepared, 0), ElementsAre("Title"));
  for (int page = 1; page < 4; ++page) {
    const std::vector<std::string> texts = PageTexts(prepared, page);
    EXPECT_EQ(texts.front(), "Name") << page;
    // The first rows of the three pages are 0, 54 and 108.
    EXPECT_EQ(texts[1], "Row " + std::to_string(54 * (page - 1))) << page;
  }
  EXPECT_EQ(PageTexts(prepared, 3).back(), "Total");
}

TEST(ReportEngineTest, StretchedMemosGrowTheirBand) {
  Report report;
  report.LoadFromText(R"(<report>
    <band kind="ReportTitle" name="Title" height="6">
      <memo width="30" height="5" stretch="true">[Long]</memo>
    </band>
    <band kind="Summary" name="Summary" height="6"><memo width="30" height="5">After</memo></band>
  </report>)",
                      "stretch.xml");
  report.SetVariable("Long", std::string("words that need many lines to hold them all in a "
                                         "memo only thirty millimetres wide"));
  report.Prepare();
  const auto& items = report.Prepared().pages.at(0).items;
  const auto& memo = std::get<PreparedText>(items.at(0));
  const auto& after = std::get<PreparedText>(items.at(1));
  // The memo is designed 5 mm high, so more than 10 means that it grew to several lines.
  EXPECT_GT(memo.rect.height, 10);
  // The next band starts right at the grown memo's lower edge. The 1 mm the design left free below
  // the memo is not added again.
  EXPECT_DOUBLE_EQ(after.rect.y, memo.rect.y + memo.rect.height);
}

// What a memo grows into moves down by as much, and so does what lies below that; what stands
// beside it stays, and the band grows to hold all.
TEST(ReportEngineTest, WhatLiesBelowAGrownMemoMovesDownWithIt) {
  // Name ends at 7, where Below starts, and Rule lies under Below, so the shift has to pass down
  // the chain. Aside is as low as Rule but starts at x 65, right of everything that moves, and
  // must stay.
  Report report;
  report.LoadFromText(R"(<report>
    <band kind="ReportTitle" name="Title" height="14">
      <memo name="Name" y="2" width="30" height="5" stretch="true">[Long]</memo>
      <memo name="Beside" x="40" width="30" height="5">Beside</memo>
      <memo name="Below" y="7" width="60" height="5">Below</memo>
      <line name="Rule" y="13" width="30" height="0"/>
      <memo name="Aside" x="65" y="13" width="30" height="1">Aside</memo>
    </band>
    <band kind="Summary" name="Summary" height="6"><memo width="30" height="5">After</memo></band>
  </report>)",
                      "grow.xml");
  report.SetVariable("Long", std::string("words that need many lines to hold them all in a "
                                         "memo only thirty millimetres wide"));
  report.Prepare();
  const auto& items = report.Prepared().pages.at(0).items;
  const auto& name = std::get<PreparedText>(items.at(0));
  // Name is placed 2 mm down in its band, so taking 2 away gives the band's top, from which the
  // other positions are measured.
  const double top = name.rect.y - 2;
  const double growth = name.rect.height - 5;
  // Growth must also exceed 1 mm for the last check, or Aside, which ends at 14, would be the
  // lowest object instead of Rule.
  ASSERT_GT(growth, 5);
  EXPECT_DOUBLE_EQ(std::get<PreparedText>(items.at(1)).rect.y, top);
  // If Name grew from 5 to 15 mm, growth would be 10: Below would move from 7 to 17 and Rule from
  // 13 to 23.
  EXPECT_DOUBLE_EQ(std::get<PreparedText>(items.at(2)).rect.y, top + 7 + growth);
  EXPECT_DOUBLE_EQ(std::get<PreparedLine>(items.at(3)).y1, top + 13 + growth);
  EXPECT_DOUBLE_EQ(std::get<PreparedText>(items.at(4)).rect.y, top + 13);
  // The band now ends at its lowest object, the moved Rule, not at its designed 14 mm plus the
  // growth.
  EXPECT_DOUBLE_EQ(std::get<PreparedText>(items.at(5)).rect.y, top + 13 + growth);
}

// The cells of a report whose title holds one cross tab of 30 mm columns.
CrossTabCells& CrossTabOfCellHeight(Report& report, int cellHeight) {
  // The title has no height of its own and grows to hold the cross tab. Callers fill the returned
  // cells before they prepare the report.
  report.LoadFromText(R"(<report>
    <band kind="ReportTitle" name="Title" height="0">
      <crosstab name="Grid" cell-width="30" cell-height=")" +
                          std::to_string(cellHeight) + R"("/>
    </band>
  </report>)",
                      "crosstab.xml");
  // The cells belong to the report's template, so the reference is good only while that report and
  // template are.
  return report.Template().FindObject("Grid")->cells;
}

TEST(ReportEngineTest, CrossTabSplitsAcrossPagesWithItsHeaders) {
  Report report;
  CrossTabCells& cells = CrossTabOfCellHeight(report, 5);
  cells.SetText(0, 0, "Row");
  for (int column = 1; column <= 12; ++column) {
    cells.SetText(0, column, "C" + std::to_string(column));
    for (int row = 1; row <= 2; ++row) {
      cells.SetText(row, 0, "R" + std::to_string(row));
      // The text tells its place: 203 is row 2, column 3.
      cells.SetText(row, column, std::to_string(row * 100 + column));
    }
  }
  report.Prepare();
  // 190 mm of room: the header column and 5 columns of 30 mm a page.
  ASSERT_EQ(report.Prepared().pages.size(), 3u);
  EXPECT_THAT(PageTexts(report.Prepared(), 0),
              ElementsAre("Row", "C1", "C2", "C3", "C4", "C5", "R1", "101", "102", "103", "104",
                          "105", "R2", "201", "202", "203", "204", "205"));
  EXPECT_THAT(PageTexts(report.Prepared(), 2),
              ElementsAre("Row", "C11", "C12", "R1", "111", "112", "R2", "211", "212"));
}

// Captions without values keep with the first row of values below them only where a page can
// hold them all: forty such rows between the header and the values flow from page to page.
// 277 mm of room hold 27 rows of 10 mm: the header and N1 to N26, then the header again and
// N27 to N40 with the row of values.
TEST(ReportEngineTest, CrossTabCaptionsTallerThanAPageFlow) {
  Report report;
  CrossTabCells& cells = CrossTabOfCellHeight(report, 10);
  cells.SetText(0, 0, "Row");
  cells.SetText(0, 1, "C1");
  // These rows have a caption but no value, the kind that is otherwise kept with the values below
  // it. Together they need 400 mm, more than a page has.
  for (int row = 1; row <= 40; ++row) cells.SetText(row, 0, "N" + std::to_string(row));
  cells.SetText(41, 0, "Total");
  cells.SetText(41, 1, "9");
  report.Prepare();
  // Page 2 has room to spare: the header, the 14 captions left and the row of values make 16 rows
  // of the 27.
  ASSERT_EQ(report.Prepared().pages.size(), 2u);
  const std::vector<std::string> first = PageTexts(report.Prepared(), 0);
  const std::vector<std::string> second = PageTexts(report.Prepared(), 1);
  EXPECT_THAT(std::vector(first.begin(), first.begin() + 3), ElementsAre("Row", "C1", "N1"));
  EXPECT_EQ(first.back(), "N26");
  EXPECT_THAT(std::vector(second.begin(), second.begin() + 3), ElementsAre("Row", "C1", "N27"));
  EXPECT_THAT(std::vector(second.end() - 2, second.end()), ElementsAre("Total", "9"));
}

// Header columns widen to their texts up to half the room and wrap beyond it; value columns
// take the widest value; texts keep clear of the frame, and value headings align with values.
TEST(ReportEngineTest, CrossTabColumnsFitTheirTexts) {
  Report report;
  report.LoadFromText(R"(<report>
    <band kind="ReportTitle" name="Title" height="0">
      <crosstab name="Grid" cell-width="10" cell-height="5" fixed-columns="2" size="8"/>
    </band>
  </report>)",
                      "crosstab.xml");
  CrossTabCells& cells = report.Template().FindObject("Grid")->cells;
  // Far wider than half the page on one line, so this caption has to wrap.
  const std::string wrapped =
      "Finance: a senior facility from a lender whose name is long enough to fill half a page "
      "and more";
  const std::vector<std::vector<std::string>> rows = {
      {"", "", "2007", "2008"},
      {"Finance: Senior facility", "6.000%", "-1,234,567", "-1,234,567"},
      {wrapped, "", "1", "2"}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) cells.SetText(row, column, rows[row][column]);
  }
  report.Prepare();
  std::map<std::string, PreparedText> texts;
  std::vector<PreparedBox> boxes;
  for (const PreparedItem& item : report.Prepared().pages.at(0).items) {
    // Later texts replace equal ones. "-1,234,567" stands in two columns, so the entry kept is the
    // one in column 3, which is the cell the margin check below compares it with.
    if (const auto* text = std::get_if<PreparedText>(&item)) texts[text->text] = *text;
    if (const auto* box = std::get_if<PreparedBox>(&item)) boxes.push_back(*box);
  }
  // One box per cell, row by row with four to a row: boxes[3] is the cell of "2008", boxes[7] the
  // last one of the second row and boxes[8] the long caption's.
  ASSERT_EQ(boxes.size(), 12u);
  // Measures with the font the engine lays texts out with. Advances come in layout units and are
  // divided by the units per millimetre to compare them with the prepared widths.
  const QFontMetricsF metrics(LayoutFont(texts.at("2008").font));
  for (const char* text : {"Finance: Senior facility", "6.000%", "-1,234,567", "2008"}) {
    EXPECT_LE(metrics.horizontalAdvance(text) / kLayoutUnitsPerMm, texts.at(text).rect.width)
        << text;
  }
  // The long caption wraps within half of the 190 mm, in a row as tall as its lines.
  const PreparedText& caption = texts.at(wrapped);
  EXPECT_TRUE(caption.wordWrap);
  // Half of the 190 mm is the most the header column may take.
  EXPECT_LE(boxes[8].rect.width, 95);
  EXPECT_GT(boxes[8].rect.height, 5);
  // The wrapped text is measured again at its prepared width, and its lower edge must stay within
  // the cell.
  EXPECT_LE(caption.rect.y + TextHeightMm(caption.font, wrapped, caption.rect.width, true),
            boxes[8].rect.y + boxes[8].rect.height);
  // Values and their headings end a margin short of the right of their cell.
  for (const auto& [text, box] : {std::pair{"2008", boxes[3]}, std::pair{"-1,234,567", boxes[7]}}) {
    const PreparedText& value = texts.at(text);
    EXPECT_EQ(value.align, HorizontalAlign::Right) << text;
    // The half millimetre keeps the digits clear of the frame on the right.
    EXPECT_LE(value.rect.x + value.rect.width, box.rect.x + box.rect.width - 0.5) << text;
    EXPECT_GE(value.rect.x, box.rect.x) << text;
  }
  EXPECT_EQ(texts.at("Finance: Senior facility").align, HorizontalAlign::Left);
}

TEST(ReportEngineTest, OutlineAndPicturesFollowTheirBands) {
  Tables tables;
  Report report;
  tables.Bind(report);
  report.LoadFromText(R"(<report>
    <band kind="Data" name="MasterData1" dataset="Masters" height="6" outline="[Masters.Name]">
      <picture name="Chart" width="20" height="10"/>
      <gradient name="Shade" width="20" height="5"/>
    </band>
  </report>)",
                      "outline.xml");
  QImage chart(40, 20, QImage::Format_RGB32);
  chart.fill(Qt::red);
  // Pictures are given by object name, and the same image then prints with every record of the
  // band.
  report.SetPicture("Chart", chart);
  // Called for each object as it is about to print, so the colour set here replaces the
  // template's.
  report.onBeforePrint = [](ReportObject& object) {
    if (object.name == "Shade") object.beginColour = 0x123456;
  };
  report.Prepare();
  const PreparedReport& prepared = report.Prepared();
  ASSERT_EQ(prepared.outline.size(), 3u);
  EXPECT_EQ(prepared.outline[2].title, "Gamma");
  // Two bands of 6 mm stand above Gamma's, and the page's content starts 10 mm down. The picture
  // is 10 mm high but does not stretch its band.
  EXPECT_DOUBLE_EQ(prepared.outline[2].y, 10 + 12);
  const auto& items = prepared.pages.at(0).items;
  // Three records with a picture and a gradient each.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(std::get<PreparedPicture>(items[0]).image.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(std::get<PreparedGradient>(items[1]).begin, 0x123456u);
}

TEST(ReportEngineTest, FaultsWhilePreparingNameTheirCause) {
  const std::pair<const char*, const char*> cases[] = {
      {"[Unknown]", "Variable not found: Unknown"},
      {"[Nowhere.Field]", "Dataset not found: Nowhere"},
      {"[Masters.Missing]", "Field not found: Missing"},
      {"[Frobnicate(1)]", "Function not found: Frobnicate"},
  };
  for (const auto& [text, message] : cases) {
    Tables tables;
    Report report;
    tables.Bind(report);
    // Loading accepts each of these texts, as it is done outside the expected error: names are
    // resolved only while preparing. The band has records, so its memo is really evaluated.
    report.LoadFromText(std::string("<report><band kind=\"Data\" dataset=\"Masters\" name=\"D\">"
                                    "<memo>") +
                            text + "</memo></band></report>",
                        "fault.xml");
    testing::ExpectError([&] { report.Prepare(); }, message);
  }
}

class TemplateLoadingTest : public ::testing::Test {
 protected:
  testing::TempFolder folder_;
  // Collects the messages that loading reports, so the tests can count and read them.
  testing::RecordingNotifier notifier_;
  Report report_;

  // The trailing slash is needed because the folder and the file name are passed to LoadTemplate
  // separately.
  std::string Folder() const { return folder_.Path().string() + "/"; }
  void Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(folder_.PathOf(name)) << text;
  }
};

TEST_F(TemplateLoadingTest, MissingOrBrokenTemplatesGiveAnEmptyReportAndAMessage) {
  LoadTemplate(report_, Folder(), "Missing.xml", "");
  report_.Prepare();
  // Even a report without bands prepares one page, which is blank.
  ASSERT_EQ(report_.Prepared().pages.size(), 1u);
  EXPECT_THAT(report_.Prepared().pages[0].items, IsEmpty());
  ASSERT_EQ(notifier_.errors.size(), 1u);
  EXPECT_NE(notifier_.errors[0].find("Missing.xml does not exist"), std::string::npos);

  Write("Broken.xml", "<report>\n<band kind=\"Data\"/>\n</report>");
  LoadTemplate(report_, Folder(), "Broken.xml", "");
  // A template that fails to parse leaves no part of itself behind.
  EXPECT_TRUE(report_.Template().bands.empty());
  // The list still holds the message about the first file, so the new one is the second.
  ASSERT_EQ(notifier_.errors.size(), 2u);
  EXPECT_NE(notifier_.errors[1].find("Broken.xml: a data band names no dataset at line 2"),
            std::string::npos);
}

TEST_F(TemplateLoadingTest, LogoReplacesTheDesignedPictureOnlyWhenItReads) {
  QImage logo(8, 4, QImage::Format_RGB32);
  logo.fill(Qt::blue);
  logo.save(QString::fromStdString(folder_.PathOf("logo.png")));
  Write("not-a-picture.png", "text");
  Write("WithLogo.xml",
        "<report><band kind=\"ReportTitle\" name=\"T\" height=\"10\">"
        "<picture name=\"Logo\" width=\"10\" height=\"5\"/></band></report>");
  Write("NoLogo.xml", "<report><band kind=\"ReportTitle\" name=\"T\" height=\"10\"/></report>");
  // The logo is shown only when the template has a picture called Logo and the file can be read as
  // an image. A blank path, an absent file, a text file and a template without that picture all
  // end without an item.
  const struct {
    const char* templateName;
    std::string logo;
    bool shown;
  } cases[] = {
      {"WithLogo.xml", folder_.PathOf("logo.png"), true},
      {"WithLogo.xml", "   ", false},
      {"WithLogo.xml", folder_.PathOf("absent.png"), false},
      {"WithLogo.xml", folder_.PathOf("not-a-picture.png"), false},
      {"NoLogo.xml", folder_.PathOf("logo.png"), false},
  };
  for (const auto& c : cases) {
    // A new report for each case, so a logo set by the one before cannot carry over.
    Report report;
    LoadTemplate(report, Folder(), c.templateName, c.logo);
    report.Prepare();
    // A picture without an image prepares no item, so the count tells whether the logo was taken.
    EXPECT_EQ(report.Prepared().pages.at(0).items.size(), c.shown ? 1u : 0u)
        << c.templateName << " " << c.logo;
  }
  // An unusable logo is passed over silently, unlike a missing template.
  EXPECT_THAT(notifier_.errors, IsEmpty());
}

TEST(ReportTemplateColoursTest, GradientsTakeTheSettingsColours) {
  Report report;
  report.LoadFromText(
      "<report><band kind=\"Summary\" name=\"S\"><gradient name=\"A\"/>"
      "<memo name=\"B\"/></band></report>",
      "gradients.xml");
  // 12639424 is 0xC0DCC0, whose first and last bytes are equal, so it reads the same in either
  // byte order. The last check is the one that tells the orders apart.
  SetGradientColours(report, ColourFromSetting(16777215), ColourFromSetting(12639424));
  EXPECT_EQ(report.Template().FindObject("A")->beginColour, 0xFFFFFFu);
  EXPECT_EQ(report.Template().FindObject("A")->endColour, 0xC0DCC0u);
  // Settings keep red in the lowest byte and templates in the highest, so pure red changes from
  // 0x0000FF to 0xFF0000.
  EXPECT_EQ(ColourFromSetting(0x0000FF), 0xFF0000u);
}

}  // namespace
}  // namespace brantor
