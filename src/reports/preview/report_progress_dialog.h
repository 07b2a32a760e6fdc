#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <memory>
#include <vector>

#include "reports/engine/report.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace brantor {

// "Preparing Report": shown while a report's pages are prepared, with every other window of the
// program disabled so that nothing can be used or closed until it stops. Its Cancel button (or
// Esc) asks the preparation to give up.
class ReportProgressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReportProgressDialog(QWidget* parent = nullptr);
  ~ReportProgressDialog() override;

  void Start();
  void Stop();
  // "Preparing Page n" beside the busy indicator.
  void ShowPage(int pageNumber);
  void SetText(const QString& text);
  // Whether the user cancelled since Start.
  bool Cancelled() const { return cancelled_; }
  // The report's progress events, driving this dialog.
  ReportProgressEvents Events();
  // The events of a new dialog, which lives as long as any of them.
  static ReportProgressEvents NewWindowEvents();

  void reject() override;

 private:
  // Gives back exactly what Start took, at most once between two Starts.
  void ReenableWindows();
  template <typename Dialog>
  static ReportProgressEvents EventsOf(Dialog dialog);
  // Lets the window paint and its Cancel button be pressed, every so often.
  void HandleEvents(bool now);

  QLabel* label_;
  QProgressBar* indicator_;
  QPushButton* cancel_;
  QPointer<QWidget> activeWindow_;
  QPointer<QWidget> focusWidget_;
  std::vector<QPointer<QWidget>> disabled_;
  bool disabledWindows_ = false;
  bool cancelled_ = false;
  QElapsedTimer sinceEvents_;
};

}  // namespace brantor
