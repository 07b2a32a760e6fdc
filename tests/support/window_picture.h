#pragma once

#include <QCoreApplication>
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

}  // namespace brantor::testing
