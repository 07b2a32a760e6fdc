#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace brantor::testing {

// The window as the user sees it, with a title bar drawn over it (offscreen windows have no
// frame).
inline QImage FramedPicture(QWidget& window) {
  const QPixmap content = window.grab();
  const int titleHeight = window.fontMetrics().height() + 8;
  QImage picture(content.width(), content.height() + titleHeight, QImage::Format_RGB32);
  picture.fill(window.palette().color(QPalette::Highlight));
  QPainter painter(&picture);
  painter.setPen(window.palette().color(QPalette::HighlightedText));
  painter.drawText(QRect(0, 0, content.width(), titleHeight), Qt::AlignCenter,
                   window.windowTitle());
  painter.drawPixmap(0, titleHeight, content);
  return picture;
}

// Keeps the window's picture beside the test program, for a person to look at.
inline bool SaveWindowPicture(QWidget& window, const QString& fileName) {
  return FramedPicture(window).save(QCoreApplication::applicationDirPath() + "/" + fileName);
}

// The application's font at a point size for the life of this object, as a user who chose a
// larger font sees windows made meanwhile.
class ScopedApplicationFont {
 public:
  explicit ScopedApplicationFont(int pointSize) : previous_(QApplication::font()) {
    QFont larger = previous_;
    larger.setPointSize(pointSize);
    QApplication::setFont(larger);
  }
  ~ScopedApplicationFont() { QApplication::setFont(previous_); }
  ScopedApplicationFont(const ScopedApplicationFont&) = delete;
  ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

 private:
  QFont previous_;
};

}  // namespace brantor::testing
