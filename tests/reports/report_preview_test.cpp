/*
 * Drives the report preview as a user would, by triggering its actions, typing into its zoom box
 * and dragging its splitter, then reading back what it shows, marks or writes. Most window tests
 * share a fixture holding a prepared list of 200 rows, while the find and outline tests build
 * small reports by hand so that positions and titles are known exactly. Scripted prompts stand in
 * for file dialogs and message boxes: a test sets the answer before it triggers an action and
 * reads the recorded messages afterwards. Actions and widgets are mostly looked up by object name,
 * so renaming one in the window breaks these tests.
 */
#include "reports/preview/report_preview_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>

#include "core/options/options.h"
#include "dialogs/modal_script.h"
#include "reports/engine/text_layout.h"
#include "reports/list_report.h"
#include "reports/preview/page_canvas.h"
#include "reports/preview/preview_zoom.h"
#include "reports/preview/report_show_command.h"
#include "reports/scripted_prompts.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {
namespace {

// Each case starts at a known factor, makes one step or types one text, and checks mode and factor
// together. Steps are 0.25 wide and stop at 0.25 going down, while 4 still steps up to 4.25. Text
// that gives no usable percentage, such as "abc%" or "0%", leaves the factor at 1; case and inner
// spaces don't matter, so "7 5 %" gives 0.75.
TEST(PreviewZoomTest, StepsAndTypedTexts) {
  using Mode = PreviewZoom::Mode;
  const struct {
    double start;
    const char* typed;  // nullptr for Zoom Out, "+" for Zoom In
    Mode mode;
    double factor;
  } cases[] = {
      {0.25, nullptr, Mode::Factor, 0.25},   {0.5, nullptr, Mode::Factor, 0.25},
      {4, "+", Mode::Factor, 4.25},          {1, "150%", Mode::Factor, 1.5},
      {1, "Whole Page", Mode::WholePage, 1}, {1, "whole page", Mode::WholePage, 1},
      {1, "PAGE WIDTH", Mode::PageWidth, 1}, {1, "abc", Mode::Factor, 1},
      {1, "abc%", Mode::Factor, 1},          {1, "0%", Mode::Factor, 1},
      {1, "7 5 %", Mode::Factor, 0.75},
  };
  for (const auto& c : cases) {
    PreviewZoom zoom;
    // The start is set through the same text entry, as whole percent: 0.25 becomes "25%". The
    // starts used here are multiples of a quarter, so the cast to int loses nothing.
    zoom.ApplyText(std::to_string(static_cast<int>(c.start * 100)) + "%");
    if (c.typed == nullptr) {
      zoom.ZoomOut();
    } else if (std::string_view(c.typed) == "+") {
      zoom.ZoomIn();
    } else {
      zoom.ApplyText(c.typed);
    }
    EXPECT_EQ(zoom.mode(), c.mode) << c.start << " " << (c.typed ? c.typed : "out");
    EXPECT_DOUBLE_EQ(zoom.factor(), c.factor) << c.start << " " << (c.typed ? c.typed : "out");
  }
  PreviewZoom zoom;
  zoom.ApplyText("Whole Page");
  // A page of 200 by 300 in a view of 400 by 300 could grow 2 times in width but only 1 time in
  // height. Whole Page takes the smaller ratio, 1, and Page Width looks at the width alone, 2.
  EXPECT_DOUBLE_EQ(zoom.Scale(200, 300, 400, 300), 1);
  zoom.ApplyText("Page Width");
  EXPECT_DOUBLE_EQ(zoom.Scale(200, 300, 400, 300), 2);
}

using testing::ScriptedPrompts;

class ReportPreviewTest : public ::testing::Test {
 protected:
  ReportPreviewTest() : window_(list_.report.Prepared(), Settings(), prompts_, prompts_) {
    window_.resize(1000, 800);
  }

  // Runs while window_ is being constructed. The find callback captures this and reads findAnswer_
  // at the moment it is called, so a test can change the answer after the window exists.
  PreviewSettings Settings() {
    PreviewSettings settings{BrantorDocumentInfo("List of rows"), true,
                             [this](const std::string&) { return findAnswer_; },
                             VOptions::Instance().Paths.get()};
    return settings;
  }

  // The fatal assertion returns from this helper only. The calling test carries on after a missing
  // action, though it is marked as failed.
  void Trigger(const char* action) {
    auto* found = window_.findChild<QAction*>(action);
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
  }

  // The order of these members matters: window_ is built from the report, the prompts and the find
  // callback, so it is declared last, constructed after them and destroyed before them.
  testing::ListReport list_{200};
  ScriptedPrompts prompts_;
  std::optional<std::string> findAnswer_;
  ReportPreviewWindow window_;
};

TEST_F(ReportPreviewTest, ZoomBoxAndStepsShareOneFactor) {
  auto* box = window_.findChild<QComboBox*>("ZoomBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentText(), "100%");
  box->setCurrentText("150%");
  EXPECT_DOUBLE_EQ(window_.Zoom().factor(), 1.5);
  Trigger("ViewZoomOut");
  EXPECT_EQ(box->currentText(), "125%");
  box->setCurrentText("Whole Page");
  EXPECT_EQ(window_.Zoom().mode(), PreviewZoom::Mode::WholePage);
  // Whole Page keeps the last factor, 1.25, underneath. Zooming in steps from that value to 1.5
  // and returns to Factor mode, rather than stepping from the scale at which the page happened to
  // fit.
  Trigger("ViewZoomIn");
  EXPECT_EQ(box->currentText(), "150%");
  EXPECT_EQ(window_.Zoom().mode(), PreviewZoom::Mode::Factor);
}

TEST_F(ReportPreviewTest, EscapeCloses) {
  window_.show();
  ASSERT_TRUE(window_.isVisible());
  // sendEvent delivers at once and doesn't take ownership, so the event can live on the stack and
  // the result can be checked on the next line.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window_, &escape);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(window_.result(), QDialog::Rejected);
}

TEST_F(ReportPreviewTest, OnlyTheSavesThisSystemCanWriteAreOffered) {
  // A null result means that the action was not created at all, which is stricter than being
  // hidden or disabled.
  for (const char* absent : {"FileDesign", "FileSaveRTF"}) {
    EXPECT_EQ(window_.findChild<QAction*>(absent), nullptr) << absent;
  }
}

TEST_F(ReportPreviewTest, CancelledSavesWriteNothingAndConfirmedOnesWrite) {
  testing::TempFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  // With no answer set the saves count as cancelled. Working inside the empty folder means that a
  // file written under a bare relative name would show up in the is_empty check; the old directory
  // is restored before anything is checked.
  std::filesystem::current_path(folder.Path());
  for (const char* save : {"FileSavePDF", "FileSaveHTML", "FileSaveExcel"}) Trigger(save);
  std::filesystem::current_path(previous);
  EXPECT_EQ(prompts_.asked, (std::vector<std::string>{"Adobe PDF Files (*.pdf) *.pdf pdf",
                                                      "HTML Files (*.htm) *.htm html",
                                                      "Excel Files (*.xlsx) *.xlsx xlsx"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  prompts_.answer = folder.PathOf("list.pdf");
  Trigger("FileSavePDF");
  prompts_.answer = folder.PathOf("list.htm");
  Trigger("FileSaveHTML");
  prompts_.answer = folder.PathOf("list.xlsx");
  Trigger("FileSaveExcel");
  EXPECT_GT(std::filesystem::file_size(folder.PathOf("list.xlsx")), 1000u);
  EXPECT_GT(std::filesystem::file_size(folder.PathOf("list.pdf")), 1000u);
  EXPECT_GT(std::filesystem::file_size(folder.PathOf("list.htm")), 1000u);

  // The "missing" folder is not created, so this save fails. Exactly one message in total also
  // proves that the three successful saves reported nothing, and rfind from position 0 tests that
  // the message starts with "Error: ".
  prompts_.answer = folder.PathOf("missing/list.pdf");
  Trigger("FileSavePDF");
  ASSERT_EQ(prompts_.messages.size(), 1u);
  EXPECT_EQ(prompts_.messages[0].rfind("Error: ", 0), 0u) << prompts_.messages[0];
}

TEST_F(ReportPreviewTest, FindMovesToThePageHoldingTheText) {
  window_.show();
  findAnswer_ = "Row 120";
  Trigger("EditFind");
  EXPECT_EQ(window_.CurrentPage(), 2);
  window_.ShowPage(0);
  findAnswer_ = "Row 19";  // Row 19 and Row 190 to Row 199, on the first and the last page
  Trigger("EditFind");
  EXPECT_EQ(window_.CurrentPage(), 0);
  // There are eleven hits: Find takes Row 19, and ten Find Nexts walk through Row 190 to Row 199.
  // Pages count from 0, so the last hit lies on page 3, the fourth, and one more step reports that
  // nothing was found.
  for (int hit = 0; hit < 10; ++hit) Trigger("EditFindNext");
  EXPECT_EQ(window_.findChild<PageCanvas*>()->MarkedPage(), 3);
  EXPECT_TRUE(prompts_.messages.empty());
  Trigger("EditFindNext");
  EXPECT_EQ(prompts_.messages, std::vector<std::string>{"\"Row 19\" was not found."});
}

// Find marks the word found and brings it into sight; Find Next goes to the next hit on the same
// page, in the same text first, then to the next page, and says "not found" only after the last.
TEST(ReportPreviewFindTest, MarksEveryHitInTurn) {
  const auto text = [](MmRect rect, std::string words) {
    PreparedText placed;
    placed.rect = rect;
    placed.text = std::move(words);
    return PreparedItem(std::move(placed));
  };
  PreparedReport report;
  report.pages.resize(2);
  // The first text holds two hits, so the search has to continue inside a text before moving on.
  // The line between the texts has no words and must be passed over, and "ROOF" matches only if
  // case is ignored.
  report.pages[0].items = {text({20, 30, 150, 6}, "Roof renewal and roof repairs"),
                           PreparedLine{20, 40, 170, 40},
                           text({20, 250, 150, 6}, "Dry rot in the ROOF space")};
  report.pages[1].items = {text({20, 40, 150, 6}, "Flat roof")};
  ScriptedPrompts prompts;
  ReportPreviewWindow window(report,
                             {BrantorDocumentInfo("Valuation"), false,
                              [](const std::string&) { return std::string("Roof"); }, nullptr},
                             prompts, prompts);
  window.resize(1000, 800);
  window.show();
  // The layout has to settle before positions are mapped to the viewport below.
  QApplication::processEvents();
  auto* canvas = window.findChild<PageCanvas*>("PageCanvas");
  auto* view = window.findChild<QScrollArea*>("Pages")->viewport();
  ASSERT_NE(canvas, nullptr);

  // The word's box worked out from the font's advances, apart from the preview's layout.
  const QFontMetricsF metrics(LayoutFont(ReportFont{}));
  const auto mm = [](double units) { return units / kLayoutUnitsPerMm; };
  const struct {
    int page;
    double x, y;
    const char* before;  // the text before the hit on its line
    const char* word;
  } hits[] = {{0, 20, 30, "", "Roof"},
              {0, 20, 30, "Roof renewal and ", "roof"},
              {0, 20, 250, "Dry rot in the ", "ROOF"},
              {1, 20, 40, "Flat ", "roof"}};
  // The loop variable must stay a reference: its address tells the first hit, which uses Find,
  // from the later ones, which use Find Next, and also picks the second hit for the picture.
  for (const auto& hit : hits) {
    SCOPED_TRACE(hit.before);
    window.findChild<QAction*>(&hit == hits ? "EditFind" : "EditFindNext")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(canvas->MarkedPage(), hit.page);
    ASSERT_EQ(canvas->MarkedBoxes().size(), 1u);
    const MmRect& box = canvas->MarkedBoxes().front();
    // The mark starts where the words before the hit end. For the second hit that is 20 mm plus
    // the advance of "Roof renewal and ", and its width is that of the found word alone.
    EXPECT_NEAR(box.x, hit.x + mm(metrics.horizontalAdvance(hit.before)), 0.05);
    EXPECT_NEAR(box.width, mm(metrics.horizontalAdvance(hit.word)), 0.05);
    EXPECT_NEAR(box.y, hit.y, 0.01);
    EXPECT_NEAR(box.height, mm(metrics.height()), 0.05);
    // The box goes from page millimetres to canvas pixels and then to viewport coordinates.
    // Mapping between widgets only shifts the corner, so the size is taken over unchanged; the box
    // must lie wholly inside the viewport.
    const QRect shown(canvas->mapTo(view, canvas->BoxOnCanvas(hit.page, box).topLeft()),
                      canvas->BoxOnCanvas(hit.page, box).size());
    EXPECT_TRUE(view->rect().contains(shown)) << shown.y();
    if (&hit == hits + 1) testing::SaveWindowPicture(window, "report_preview_find.png");
  }
  EXPECT_TRUE(prompts.messages.empty());
  window.findChild<QAction*>("EditFindNext")->trigger();
  EXPECT_EQ(prompts.messages, std::vector<std::string>{"\"Roof\" was not found."});
  // Running out of hits leaves the last mark in place on the second page.
  EXPECT_EQ(canvas->MarkedPage(), 1);
}

TEST_F(ReportPreviewTest, OutlineListsTheRowsAndPreviewShowsTheFirstPage) {
  auto* outline = window_.findChild<QTreeWidget*>("Outline");
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->topLevelItemCount(), 200);
  EXPECT_EQ(outline->topLevelItem(199)->text(0), "Row 199");
  window_.show();
  QApplication::processEvents();
  EXPECT_TRUE(testing::SaveWindowPicture(window_, "report_preview.png"));
  const QImage picture = window_.grab().toImage();
  // Sampling every second pixel both ways looks at about a quarter of the picture. More than 200
  // samples darker than gray 60 show that content was drawn, not just an empty window.
  int dark = 0;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); x += 2) {
      if (qGray(picture.pixel(x, y)) < 60) ++dark;
    }
  }
  EXPECT_GT(dark, 200);
}

// The outline pane opens as wide as its longest title needs, at the usual font and at 12 points:
// in a window of a small screen's width, no title of the usual length is cut short.
TEST(ReportPreviewOutlineTest, ShowsItsTitlesWhole) {
  PreparedReport report;
  report.pages.emplace_back();
  report.outline = {{"Portfolio Summary Valuation", 0, 0, 0},
                    {"Property Valuation", 0, 0, 40},
                    {"Unit 1 - Brightwell Pharmacy Ltd", 1, 0, 60},
                    {"Unit 2 - Harbourside Coffee Roasters Ltd", 1, 0, 80}};
  ScriptedPrompts prompts;
  const QFont usual = QApplication::font();
  // Zero stands for the unchanged font. The font is application-wide, so it is set before each
  // window is built and put back after the loop, or later tests would measure with 12 points.
  for (const int points : {0, 12}) {
    QFont font = usual;
    if (points > 0) font.setPointSize(points);
    QApplication::setFont(font);
    ReportPreviewWindow window(report, {BrantorDocumentInfo("Valuation"), true, {}, nullptr},
                               prompts, prompts);
    window.resize(1280, 700);
    window.show();
    auto* outline = window.findChild<QTreeWidget*>("Outline");
    // Items under a collapsed parent have no visual rectangle, so the units must be expanded
    // before their ends are measured.
    outline->expandAll();
    QApplication::processEvents();
    for (QTreeWidgetItemIterator item(outline); *item; ++item) {
      // The left edge already includes the indentation of the item's level, so adding the text's
      // advance gives the point where the title ends in the viewport.
      const int end = outline->visualItemRect(*item).left() +
                      outline->fontMetrics().horizontalAdvance((*item)->text(0));
      EXPECT_LT(end, outline->viewport()->width()) << (*item)->text(0).toStdString() << points;
    }
    testing::SaveWindowPicture(
        window, points > 0 ? "report_preview_outline_12pt.png" : "report_preview_outline.png");
  }
  QApplication::setFont(usual);
}

// A unit named with 500 characters: the outline opens at most a third of the window wide, the
// name cut short and whole on hover, and the page keeps the rest; the user can still drag the
// outline wider, and it stays as dragged when the window is resized.
TEST(ReportPreviewOutlineTest, ALongTitleLeavesThePageItsRoom) {
  std::string name = "Unit 1 -";
  while (name.size() < 500) name += " Harbourside Coffee Roasters";
  // Each round adds 28 characters to the first 8, so the loop stops at 512 and the cut brings the
  // name to exactly 500.
  name.resize(500);
  PreparedReport report;
  report.pages.emplace_back();
  report.outline = {{"Property Valuation", 0, 0, 0}, {name, 1, 0, 60}};
  ScriptedPrompts prompts;
  ReportPreviewWindow window(report, {BrantorDocumentInfo("Valuation"), true, {}, nullptr}, prompts,
                             prompts);
  window.resize(1200, 700);
  window.show();
  auto* outline = window.findChild<QTreeWidget*>("Outline");
  outline->expandAll();
  QApplication::processEvents();
  // At a width of 1200 the outline may take at most 400 pixels, and the page area must keep at
  // least 720.
  EXPECT_LE(outline->width(), window.width() / 3);
  EXPECT_GE(window.findChild<QWidget*>("Pages")->width(), window.width() * 3 / 5);
  testing::SaveWindowPicture(window, "report_preview_long_title.png");

  // Tool tips of an item view are handled through its viewport, so the event goes there with
  // viewport coordinates. The text read back is empty when no tip is showing.
  const auto hover = [outline](const QTreeWidgetItem* item) {
    const QPoint at = outline->visualItemRect(item).center();
    QHelpEvent tip(QEvent::ToolTip, at, outline->viewport()->mapToGlobal(at));
    QApplication::sendEvent(outline->viewport(), &tip);
    return QToolTip::text();
  };
  QTreeWidgetItem* property = outline->topLevelItem(0);
  EXPECT_EQ(hover(property), "");
  EXPECT_EQ(hover(property->child(0)).toStdString(), name);

  auto* splitter = window.findChild<QSplitter*>();
  // Handle 1 lies between the first and the second pane; a splitter's handle 0 is hidden.
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint grip(handle->width() / 2, handle->height() / 2);
  const int opened = outline->width();
  for (const auto& [type, moved] : {std::pair{QEvent::MouseButtonPress, 0},
                                    {QEvent::MouseMove, 300},
                                    {QEvent::MouseButtonRelease, 300}}) {
    const QPoint at = grip + QPoint(moved, 0);
    // A move names no changed button but reports the left one as held, without which the handle
    // ignores it. A release is the reverse: the left button changed and none is held any more.
    QMouseEvent event(type, at, handle->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
  }
  EXPECT_EQ(outline->width(), opened + 300);
  window.resize(1400, 700);
  QApplication::processEvents();
  EXPECT_EQ(outline->width(), opened + 300);
}

// The show command runs the preview modally and returns when the user closes it.
TEST(ReportShowCommandTest, ShowsThePreviewUntilClosed) {
  testing::ListReport list(60);
  ScriptedPrompts prompts;
  bool excelOffered = false;
  bool maximised = false;
  // Execute blocks until the dialog closes, so the script is set up beforehand. It has to read the
  // state while the preview is open and trigger FileClose last, which lets Execute return.
  testing::ModalScript script({[&](QDialog& preview) {
    excelOffered = preview.findChild<QAction*>("FileSaveExcel")->isVisible();
    maximised = preview.windowState().testFlag(Qt::WindowMaximized);
    preview.findChild<QAction*>("FileClose")->trigger();
  }});
  ReportShowCommand(prompts, prompts).Execute(list.report);
  EXPECT_EQ(script.captions, std::vector<QString>{"Preview"});
  EXPECT_EQ(script.unscripted, 0);
  EXPECT_TRUE(excelOffered);
  EXPECT_TRUE(maximised);
}

}  // namespace
}  // namespace brantor
