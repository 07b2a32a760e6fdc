#pragma once

#include <QDialog>

class QTimer;

namespace brantor {

// The program's picture, version and disclaimer: the Help menu's About box, and at start-up
// without a model file the splash screen that closes itself.
class TAboutForm : public QDialog {
  Q_OBJECT

 public:
  TAboutForm(const QString& version, QWidget* parent = nullptr);

  // Modal; it stays until clicked.
  static void ShowAbout(const QString& version, QWidget* parent = nullptr);
  // Over mainWindow, on top, without waiting; it closes and frees itself after 800 ms or when
  // clicked.
  static TAboutForm* ShowSplash(const QString& version, QWidget& mainWindow);

  bool IsSplash = false;
  QTimer& Timer() const { return *timer_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QTimer* timer_;
};

}  // namespace brantor
