#include "reports/preview/report_preview_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSplitter>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <filesystem>

#include "core/options/options.h"
#include "dialogs/modal_script.h"
#include "reports/list_report.h"
#include "reports/preview/preview_zoom.h"
#include "reports/preview/report_show_command.h"
#include "reports/scripted_prompts.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {
namespace {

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

  PreviewSettings Settings() {
    PreviewSettings settings{BrantorDocumentInfo("List of rows"), true,
                             [this](const std::string&) { return findAnswer_; },
                             VOptions::Instance().Paths.get()};
    return settings;
  }

  void Trigger(const char* action) {
    auto* found = window_.findChild<QAction*>(action);
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
  }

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
  Trigger("ViewZoomIn");
  EXPECT_EQ(box->currentText(), "150%");
  EXPECT_EQ(window_.Zoom().mode(), PreviewZoom::Mode::Factor);
}

TEST_F(ReportPreviewTest, EscapeCloses) {
  window_.show();
  ASSERT_TRUE(window_.isVisible());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window_, &escape);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(window_.result(), QDialog::Rejected);
}

TEST_F(ReportPreviewTest, OnlyTheSavesThisSystemCanWriteAreOffered) {
  for (const char* absent : {"FileDesign", "FileSaveRTF"}) {
    EXPECT_EQ(window_.findChild<QAction*>(absent), nullptr) << absent;
  }
}

TEST_F(ReportPreviewTest, CancelledSavesWriteNothingAndConfirmedOnesWrite) {
  testing::TempFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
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

  prompts_.answer = folder.PathOf("missing/list.pdf");
  Trigger("FileSavePDF");
  ASSERT_EQ(prompts_.messages.size(), 1u);
  EXPECT_EQ(prompts_.messages[0].rfind("Error: ", 0), 0u) << prompts_.messages[0];
}

TEST_F(ReportPreviewTest, FindMovesToThePageHoldingTheText) {
  window_.show();
  findAnswer_ = "Row 120";
  Trigger("EditFind");
  EXPECT_EQ(window_.CurrentPage(), list_.report.Prepared().FindText("Row 120", 0));
  EXPECT_EQ(window_.CurrentPage(), 2);
  window_.ShowPage(0);
  findAnswer_ = "Row 1";  // on every page: Row 1, Row 100, Row 106, Row 159
  Trigger("EditFind");
  for (int page = 0; page < 4; ++page) {
    EXPECT_EQ(window_.CurrentPage(), page);
    Trigger("EditFindNext");
  }
  EXPECT_EQ(prompts_.messages, std::vector<std::string>{"\"Row 1\" was not found."});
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
  for (const int points : {0, 12}) {
    QFont font = usual;
    if (points > 0) font.setPointSize(points);
    QApplication::setFont(font);
    ReportPreviewWindow window(report, {BrantorDocumentInfo("Valuation"), true, {}, nullptr},
                               prompts, prompts);
    window.resize(1280, 700);
    window.show();
    auto* outline = window.findChild<QTreeWidget*>("Outline");
    outline->expandAll();
    QApplication::processEvents();
    for (QTreeWidgetItemIterator item(outline); *item; ++item) {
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
  EXPECT_LE(outline->width(), window.width() / 3);
  EXPECT_GE(window.findChild<QWidget*>("Pages")->width(), window.width() * 3 / 5);
  testing::SaveWindowPicture(window, "report_preview_long_title.png");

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
  QSplitterHandle* handle = splitter->handle(1);
  const QPoint grip(handle->width() / 2, handle->height() / 2);
  const int opened = outline->width();
  for (const auto& [type, moved] : {std::pair{QEvent::MouseButtonPress, 0},
                                    {QEvent::MouseMove, 300},
                                    {QEvent::MouseButtonRelease, 300}}) {
    const QPoint at = grip + QPoint(moved, 0);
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
