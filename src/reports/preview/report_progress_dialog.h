#pragma once

#include <QDialog>
#include <QPointer>
#include <vector>

#include "reports/engine/report.h"

class QLabel;
class QProgressBar;

namespace brantor {

// "Preparing Report": shown while a report's pages are prepared, with every other window of the
// program disabled so that nothing can be used or closed until it stops.
class ReportProgressDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ReportProgressDialog(QWidget* parent = nullptr);
  ~ReportProgressDialog() override;

  void Start();
  void Stop();
  // "Preparing Page n", and a step of the indicator.
  void ShowPage(int pageNumber);
  void SetText(const QString& text);
  // The report's progress events, driving this dialog.
  ReportProgressEvents Events();

 private:
  // Gives back exactly what Start took, at most once between two Starts.
  void ReenableWindows();

  QLabel* label_;
  QProgressBar* indicator_;
  QPointer<QWidget> activeWindow_;
  QPointer<QWidget> focusWidget_;
  std::vector<QPointer<QWidget>> disabled_;
  bool disabledWindows_ = false;
};

}  // namespace brantor
