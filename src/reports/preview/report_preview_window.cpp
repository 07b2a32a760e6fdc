/*
 * Puts the preview dialog together: menus, tool bar, outline, thumbnails and the scrolled page
 * canvas. Actions run through RunGuarded and end in one of a few paths: exporting or printing the
 * report, moving the view with ShowPage, or changing the zoom. Zoom changes go to the PreviewZoom
 * object first and reach the canvas through ApplyZoom, which also runs when the window is shown
 * or, in a fitted mode, resized. Searching keeps the last text and hit, so that Find Next can
 * carry on from there.
 */
#include "reports/preview/report_preview_window.h"

#include <QActionGroup>
#include <QComboBox>
#include <QHelpEvent>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "reports/engine/text_layout.h"
#include "reports/output/html_export.h"
#include "reports/output/page_painter.h"
#include "reports/output/pdf_export.h"
#include "reports/output/report_printing.h"
#include "reports/output/report_workbook.h"
#include "reports/preview/page_canvas.h"
#include "sheets/xlsx/workbook_files.h"
#include "ui/guards/slot_guard.h"
#include "ui/prompts/file_dialogs.h"
#include "ui/prompts/message_boxes.h"

namespace brantor {

namespace {

constexpr double kThumbnailPixelsPerMm = 0.5;
// The outline's width before the cap is at least this, and the thumbnails' pane is given the same
// width.
constexpr int kOutlineWidth = 121;
// The outline opens at most this part of the window wide, so that a long name leaves the page
// its room.
constexpr int kOutlineShare = 3;
// How far above a text found the view begins when it moves to show it.
constexpr double kFoundMarginMm = 10;

// As wide as the longest entry at its depth needs, expanded, and its scroll bar: no title cut.
int OutlineWidth(QTreeWidget& outline) {
  const QFontMetrics metrics(outline.font());
  const int margins = 2 * outline.frameWidth() +
                      outline.style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      4 * outline.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
  int widest = kOutlineWidth;
  for (QTreeWidgetItemIterator item(&outline); *item; ++item) {
    int depth = 1;
    for (const QTreeWidgetItem* parent = (*item)->parent(); parent; parent = parent->parent()) {
      ++depth;
    }
    // An entry at depth 2 with an indentation of 20 and a title of 150 pixels needs 40 + 150 plus
    // the margins.
    widest = std::max(widest, depth * outline.indentation() +
                                  metrics.horizontalAdvance((*item)->text(0)) + margins);
  }
  return widest;
}

// Compares the title's full width, with the margin around an item's text, with the width the item
// has on screen.
bool TitleCut(const QTreeWidget& outline, const QTreeWidgetItem& item) {
  const int margins = 2 * (outline.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  return outline.fontMetrics().horizontalAdvance(item.text(0)) + margins >
         outline.visualItemRect(&item).width();
}

}  // namespace

// The canvas refers to the report without copying it, so the report must live as long as this
// window.
ReportPreviewWindow::ReportPreviewWindow(const PreparedReport& report, PreviewSettings settings,
                                         VMessageBoxes& messageBoxes, VFileDialogs& fileDialogs,
                                         QWidget* parent)
    : QDialog(parent),
      report_(report),
      settings_(std::move(settings)),
      messageBoxes_(messageBoxes),
      fileDialogs_(fileDialogs),
      canvas_(new PageCanvas(report)),
      scrollArea_(new QScrollArea),
      splitter_(new QSplitter),
      outline_(new QTreeWidget),
      thumbnails_(new QListWidget),
      zoomBox_(new QComboBox) {
  setObjectName("Report4PreviewForm");
  setWindowTitle("Preview");
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenusAndToolBar(*layout);

  outline_->setObjectName("Outline");
  outline_->setHeaderHidden(true);
  // A title too long for the pane ends in "..." and shows whole on hover.
  outline_->setTextElideMode(Qt::ElideRight);
  // Tool tip events of a scrolling view arrive at its viewport, so the filter sits there and not
  // on the tree.
  outline_->viewport()->installEventFilter(this);
  thumbnails_->setObjectName("Thumbnails");
  thumbnails_->setViewMode(QListView::IconMode);
  thumbnails_->setFlow(QListView::TopToBottom);
  thumbnails_->setMovement(QListView::Static);
  scrollArea_->setObjectName("Pages");
  scrollArea_->setWidget(canvas_);
  scrollArea_->setAlignment(Qt::AlignHCenter);
  splitter_->addWidget(outline_);
  splitter_->addWidget(thumbnails_);
  splitter_->addWidget(scrollArea_);
  // The pages, the third pane, take the room gained when the window grows.
  splitter_->setStretchFactor(2, 1);
  layout->addWidget(splitter_, 1);
  // The entries must exist before FitPanes, which measures their titles.
  BuildOutline();
  FitPanes();
  // Once the user has dragged a pane, FitPanes leaves the widths alone. Setting sizes from code
  // does not send this signal.
  connect(splitter_, &QSplitter::splitterMoved, this, [this] { panesDragged_ = true; });
  outline_->setVisible(settings_.showOutline);
  thumbnails_->setVisible(false);
  connect(outline_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    // BuildOutline stored the page under UserRole and the height on it, in millimetres, under
    // UserRole + 1.
    ShowPage(item->data(0, Qt::UserRole).toInt(), item->data(0, Qt::UserRole + 1).toDouble());
  });
  // FillThumbnails adds one row per page in page order, so the row is the page's index.
  connect(thumbnails_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ShowPage(thumbnails_->row(item)); });
  ApplyZoom();
}

// The action belongs to the window and is also added to it, so its shortcut works independently of
// menu and tool bar. Exceptions and messages are left to RunGuarded, which gets the handler and
// the message boxes.
QAction* ReportPreviewWindow::AddAction(const char* name, const QString& caption,
                                        std::function<void()> handler) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  addAction(action);
  connect(action, &QAction::triggered, this,
          [this, handler = std::move(handler)] { RunGuarded(messageBoxes_, handler); });
  return action;
}

// There is no designer, and no converter writes RTF on this system, so neither menu nor tool bar
// offers them. Spreadsheets are written as .xlsx.
void ReportPreviewWindow::BuildMenusAndToolBar(QVBoxLayout& layout) {
  QAction* print = AddAction("FilePrint", "Print", [this] { Print(); });
  QAction* savePdf = AddAction("FileSavePDF", "Save Adobe PDF...", [this] {
    Save("Adobe PDF Files (*.pdf)", "*.pdf", "pdf",
         [this](const std::string& file) { ExportPdf(report_, file, settings_.info); });
  });
  QAction* saveHtml = AddAction("FileSaveHTML", "Save HTML...", [this] {
    Save("HTML Files (*.htm)", "*.htm", "html",
         [this](const std::string& file) { ExportHtml(report_, file, settings_.info.title); });
  });
  QAction* saveExcel = AddAction("FileSaveExcel", "Save Excel...", [this] {
    Save("Excel Files (*.xlsx)", "*.xlsx", "xlsx", [this](const std::string& file) {
      SaveWorkbook(ReportWorkbook(report_, settings_.info.title), file, *settings_.paths);
    });
  });
  // Saving a workbook dereferences paths, so the action is hidden when there are none.
  saveExcel->setVisible(settings_.paths != nullptr);
  QAction* close = AddAction("FileClose", "&Close", [this] { reject(); });
  close->setShortcut(Qt::Key_Escape);
  QAction* find = AddAction("EditFind", "Find", [this] {
    // Without a way to ask for the text, Find does nothing, as it does for a cancelled or empty
    // answer.
    const std::optional<std::string> text =
        settings_.askFindText ? settings_.askFindText(findText_) : std::nullopt;
    if (!text || text->empty()) return;
    findText_ = *text;
    // A new search forgets the old hit and its marks before it starts at the current page.
    found_.reset();
    canvas_->Mark(-1, {});
    Find({CurrentPage()});
  });
  find->setShortcut(QKeySequence("Ctrl+F"));
  QAction* findNext = AddAction("EditFindNext", "Find Next", [this] {
    if (findText_.empty()) return;
    // Going on one character past the last hit's start keeps the same hit from being found again.
    // Without a hit yet, the search starts at the current page.
    Find(found_ ? TextHit{found_->page, found_->item, found_->start + 1} : TextHit{CurrentPage()});
  });
  findNext->setShortcut(Qt::Key_F3);
  QAction* outline =
      AddAction("ViewOutline", "Outline", [this] { outline_->setVisible(!outline_->isVisible()); });
  QAction* thumbnails = AddAction("ViewThumbnails", "Thumbnails", [this] {
    FillThumbnails();
    thumbnails_->setVisible(!thumbnails_->isVisible());
  });
  auto* panes = new QActionGroup(this);
  panes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (QAction* pane : {outline, thumbnails}) {
    pane->setCheckable(true);
    panes->addAction(pane);
  }
  // Handlers listen to triggered, which setChecked does not send, so this sets the check mark
  // without switching the pane. The constructor sets the pane's visibility itself.
  outline->setChecked(settings_.showOutline);
  QAction* zoomIn = AddAction("ViewZoomIn", "Zoom In", [this] { ZoomBy(&PreviewZoom::ZoomIn); });
  QAction* zoomOut =
      AddAction("ViewZoomOut", "Zoom Out", [this] { ZoomBy(&PreviewZoom::ZoomOut); });

  auto* menus = new QMenuBar;
  QMenu* file = menus->addMenu("&File");
  file->addAction(print);
  file->addSeparator();
  file->addActions({savePdf, saveHtml, saveExcel});
  file->addSeparator();
  file->addAction(close);
  menus->addMenu("&Edit")->addActions({find, findNext});
  menus->addMenu("&View")->addActions({outline, thumbnails, zoomIn, zoomOut});
  layout.addWidget(menus);

  auto* tools = new QToolBar;
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tools->addActions({print, outline, thumbnails, zoomOut, zoomIn});
  zoomBox_->setObjectName("ZoomBox");
  zoomBox_->setEditable(true);
  zoomBox_->setFixedWidth(100);
  // The entries must be texts that ApplyText understands: percentages or the two mode names.
  zoomBox_->addItems({"200%", "150%", "100%", "75%", "50%", "25%", "Page Width", "Whole Page"});
  zoomBox_->setCurrentText("100%");
  // Connected only after the box is filled, since filling it changes the current text and would
  // already apply a zoom.
  connect(zoomBox_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
    zoom_.ApplyText(text.toStdString());
    ApplyZoom();
  });
  tools->addWidget(zoomBox_);
  tools->addActions({find, findNext, close});
  layout.addWidget(tools);
}

// The vector holds the chain of open ancestors, one for each level. For levels 0, 1, 1, 0 it is
// cut back to the entry's level, so both 1s hang under the first 0 and the last 0 starts a new
// root. Negative levels count as 0.
void ReportPreviewWindow::BuildOutline() {
  std::vector<QTreeWidgetItem*> parents;
  for (const OutlineEntry& entry : report_.outline) {
    const auto level = static_cast<std::size_t>(std::max(entry.level, 0));
    parents.resize(std::min(parents.size(), level));
    auto* item =
        parents.empty() ? new QTreeWidgetItem(outline_) : new QTreeWidgetItem(parents.back());
    item->setText(0, QString::fromStdString(entry.title));
    item->setData(0, Qt::UserRole, entry.page);
    item->setData(0, Qt::UserRole + 1, entry.y);
    // An entry that skips a level is not kept as a parent: a 2 right after a 0 becomes its child,
    // and a following 1 is still placed under that 0.
    if (parents.size() == level) parents.push_back(item);
  }
}

// Drawn when first asked for, so that a long report opens without waiting for them.
void ReportPreviewWindow::FillThumbnails() {
  if (thumbnails_->count() > 0) return;
  for (const PreparedPage& page : report_.pages) {
    QImage image(QSize(static_cast<int>(page.width * kThumbnailPixelsPerMm),
                       static_cast<int>(page.height * kThumbnailPixelsPerMm)),
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and PaintPage draws no paper of its own.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, report_, page, kThumbnailPixelsPerMm);
    // Painting has to end before the image is turned into a pixmap.
    painter.end();
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)),
                                     QString::number(thumbnails_->count() + 1), thumbnails_);
    // The extra room holds the page number below the picture.
    item->setSizeHint(image.size() + QSize(10, 25));
  }
  // Icons are bounded by an A4 sheet at this scale, 105 by 148 pixels.
  thumbnails_->setIconSize(QSize(static_cast<int>(210 * kThumbnailPixelsPerMm),
                                 static_cast<int>(297 * kThumbnailPixelsPerMm)));
}

void ReportPreviewWindow::FitPanes() {
  if (panesDragged_) return;
  // In a window 900 wide the outline gets at most 300, even if its titles need 350.
  const int outline = std::min(OutlineWidth(*outline_), width() / kOutlineShare);
  // The sizes need not add up to the splitter's width; QSplitter shares out the difference in
  // proportion.
  splitter_->setSizes({outline, kOutlineWidth, std::max(splitter_->width() - outline, 0)});
}

// Handles only tool tips over the outline. Returning true ends the event there, so the tree does
// not answer it as well.
bool ReportPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != outline_->viewport() || event->type() != QEvent::ToolTip)
    return QDialog::eventFilter(watched, event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const QTreeWidgetItem* item = outline_->itemAt(help->pos());
  if (item != nullptr && TitleCut(*outline_, *item)) {
    QToolTip::showText(help->globalPos(), item->text(0), outline_->viewport());
  } else {
    // Removes a tip left from another title when the pointer is now over one that fits, or over no
    // entry.
    QToolTip::hideText();
  }
  return true;
}

// The page that contains the top edge of the view, which may be showing only its last lines.
int ReportPreviewWindow::CurrentPage() const {
  return canvas_->PageAt(scrollArea_->verticalScrollBar()->value());
}

void ReportPreviewWindow::ShowPage(int page, double yMm) {
  // The scroll bar limits the value to its range, so a page near the end may not reach the top of
  // the view.
  scrollArea_->verticalScrollBar()->setValue(canvas_->PageTop(page, yMm));
}

void ReportPreviewWindow::ApplyZoom() {
  // Read before the scale changes, because the new layout moves the page tops under an unchanged
  // scroll position.
  const int page = CurrentPage();
  // Makes a factor of 1 the paper's size by the screen's logical resolution: 96 dpi gives about
  // 3.78 pixels to the millimetre.
  const double screenPixelsPerMm = logicalDpiX() / 25.4;
  const PreparedPage first = report_.pages.empty() ? PreparedPage{} : report_.pages.front();
  const QSize view = scrollArea_->viewport()->size();
  // Fitting goes by the first page, and the result holds for all pages. The 20 pixels leave room
  // for the canvas's gap of 10 on either side. A page 210 mm wide takes about 794 pixels at 96
  // dpi, so a view 820 wide gives 800 / 794, about 1.01.
  const double scale =
      zoom_.Scale(first.width * screenPixelsPerMm, first.height * screenPixelsPerMm,
                  view.width() - 20, view.height() - 20);
  canvas_->SetPixelsPerMm(screenPixelsPerMm * scale);
  ShowPage(page);
}

void ReportPreviewWindow::ZoomBy(void (PreviewZoom::*step)()) {
  (zoom_.*step)();
  // Without the blocker the new text would come back through ApplyText and replace the factor with
  // its rounded form: 0.583 is shown as "58%" and would become 0.58.
  const QSignalBlocker quiet(zoomBox_);
  zoomBox_->setCurrentText(QString::fromStdString(zoom_.FactorText()));
  ApplyZoom();
}

void ReportPreviewWindow::Find(const TextHit& from) {
  const std::optional<TextHit> hit = report_.FindText(findText_, from);
  // A failed search returns before found_ and the marks are touched, so an earlier hit stays.
  if (!hit) {
    messageBoxes_.Information("\"" + findText_ + "\" was not found.");
    return;
  }
  found_ = hit;
  // A hit names its text by page and item index; std::get throws if that item is not a text.
  const auto& text = std::get<PreparedText>(report_.pages[hit->page].items[hit->item]);
  std::vector<MmRect> boxes = TextRangeBoxes(
      text, QString::fromStdString(report_.DisplayText(text)), hit->start, hit->length);
  // Without boxes for the range the whole text is marked, which also keeps front() below valid.
  if (boxes.empty()) boxes.push_back(text.rect);
  QRect shown;
  for (const MmRect& box : boxes) shown |= canvas_->BoxOnCanvas(hit->page, box);
  // A hit out of sight comes to stand a little below the top of the view, its page's number
  // the current one; one in sight stays where it is.
  const QWidget& view = *scrollArea_->viewport();
  // Maps the view's corner into canvas coordinates, which gives the part of the canvas now
  // visible, and tests whether the whole hit lies in it.
  if (!QRect(canvas_->mapFrom(&view, QPoint(0, 0)), view.size()).contains(shown)) {
    // A hit at 50 mm puts 40 mm at the top; one at 4 mm stops at the page's own top.
    ShowPage(hit->page, std::max(0.0, boxes.front().y - kFoundMarginMm));
    // ShowPage moves only up and down, so this brings the hit into view sideways, with 50 pixels
    // to spare.
    scrollArea_->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + 50, 0);
  }
  // Comes last because it moves the boxes away.
  canvas_->Mark(hit->page, std::move(boxes));
}

void ReportPreviewWindow::Print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(settings_.info.title));
  QPrintDialog dialog(&printer, this);
  // The dialog has set the printer up by the time it is accepted; otherwise nothing is printed.
  if (dialog.exec() == QDialog::Accepted) PrintReport(report_, printer);
}

void ReportPreviewWindow::Save(const std::string& description, const std::string& pattern,
                               const std::string& suffix,
                               const std::function<void(const std::string&)>& write) {
  const std::optional<std::string> file =
      fileDialogs_.SaveFileName("Save As", "", "", {{description, pattern}}, suffix);
  // When no name is chosen the writer is not called and nothing is created.
  if (file) write(*file);
}

void ReportPreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Widths and the viewport are settled only once the window is shown, so the constructor's
  // fitting is repeated here. The panes come before the zoom because they decide how wide the view
  // is.
  FitPanes();
  scrollArea_->setFocus();
  ApplyZoom();
}

void ReportPreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitPanes();
  // A plain factor does not depend on the view's size, so only the fitted modes are worked out
  // again, after the panes have their new widths.
  if (zoom_.mode() != PreviewZoom::Mode::Factor) ApplyZoom();
}

}  // namespace brantor
