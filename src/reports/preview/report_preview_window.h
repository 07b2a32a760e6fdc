#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "reports/engine/prepared_report.h"
#include "reports/output/document_info.h"
#include "reports/preview/preview_zoom.h"

class QAction;
class QComboBox;
class QListWidget;
class QScrollArea;
class QSplitter;
class QTreeWidget;
class QVBoxLayout;

namespace brantor {

class PageCanvas;
class VFileDialogs;
class VPaths;
class VMessageBoxes;

// What the preview of one report shows and writes.
struct PreviewSettings {
  DocumentInfo info;
  bool showOutline = false;
  // Asks for the text to find, offering the last one; nothing when the user cancels.
  std::function<std::optional<std::string>(const std::string& last)> askFindText;
  // Where a workbook is put together before it takes its name; without it no spreadsheet save.
  const VPaths* paths = nullptr;
};

// "Preview": a prepared report's pages with zoom, outline, thumbnails, find, print and the
// PDF, HTML and spreadsheet saves. Esc closes it.
class ReportPreviewWindow : public QDialog {
  Q_OBJECT

 public:
  ReportPreviewWindow(const PreparedReport& report, PreviewSettings settings,
                      VMessageBoxes& messageBoxes, VFileDialogs& fileDialogs,
                      QWidget* parent = nullptr);

  const PreviewZoom& Zoom() const { return zoom_; }
  // The page at the top of the view, from 0.
  int CurrentPage() const;
  void ShowPage(int page, double yMm = 0);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Over an outline entry cut short, the tooltip shows its whole title.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* AddAction(const char* name, const QString& caption, std::function<void()> handler);
  void BuildMenusAndToolBar(QVBoxLayout& layout);
  void BuildOutline();
  // The outline as wide as its titles need, at most a share of the window, until the user drags
  // a pane's edge.
  void FitPanes();
  void FillThumbnails();
  void ApplyZoom();
  void ZoomBy(void (PreviewZoom::*step)());
  // Marks the first hit at or after from and brings it into sight.
  void Find(const TextHit& from);
  void Print();
  void Save(const std::string& description, const std::string& pattern, const std::string& suffix,
            const std::function<void(const std::string&)>& write);

  const PreparedReport& report_;
  PreviewSettings settings_;
  VMessageBoxes& messageBoxes_;
  VFileDialogs& fileDialogs_;
  PreviewZoom zoom_;
  std::string findText_;
  std::optional<TextHit> found_;
  bool panesDragged_ = false;
  PageCanvas* canvas_;
  QScrollArea* scrollArea_;
  QSplitter* splitter_;
  QTreeWidget* outline_;
  QListWidget* thumbnails_;
  QComboBox* zoomBox_;
};

}  // namespace brantor
