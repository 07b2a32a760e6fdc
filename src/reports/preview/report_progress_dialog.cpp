#include "reports/preview/report_progress_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace brantor {

ReportProgressDialog::ReportProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(new QLabel(this)),
      indicator_(new QProgressBar(this)) {
  setObjectName("ReportProgressDlgForm");
  setWindowTitle("Preparing Report");
  label_->setObjectName("lblText");
  indicator_->setObjectName("AdvCircularProgress1");
  indicator_->setRange(0, 100);
  indicator_->setTextVisible(false);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(indicator_);
  layout->addWidget(label_, 1);
  setFixedSize(268, 74);
}

ReportProgressDialog::~ReportProgressDialog() {
  ReenableWindows();
}

void ReportProgressDialog::Start() {
  activeWindow_ = QApplication::activeWindow();
  focusWidget_ = QApplication::focusWidget();
  disabled_.clear();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isEnabled()) {
      window->setEnabled(false);
      disabled_.emplace_back(window);
    }
  }
  disabledWindows_ = true;
  indicator_->setValue(0);
  show();
}

void ReportProgressDialog::Stop() {
  hide();
  ReenableWindows();
}

void ReportProgressDialog::ShowPage(int pageNumber) {
  SetText("Preparing Page " + QString::number(pageNumber));
  indicator_->setValue(std::min(indicator_->value() + 1, indicator_->maximum()));
}

void ReportProgressDialog::SetText(const QString& text) {
  label_->setText(text);
  label_->repaint();
}

ReportProgressEvents ReportProgressDialog::Events() {
  return {[this] { Start(); }, [this](int page) { ShowPage(page); }, [this] { Stop(); }};
}

void ReportProgressDialog::ReenableWindows() {
  if (!disabledWindows_) return;
  disabledWindows_ = false;
  for (const QPointer<QWidget>& window : disabled_) {
    if (window) window->setEnabled(true);
  }
  disabled_.clear();
  if (focusWidget_) focusWidget_->setFocus();
  if (activeWindow_) activeWindow_->activateWindow();
}

}  // namespace brantor
