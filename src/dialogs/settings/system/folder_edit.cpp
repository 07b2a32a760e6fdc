/*
 * Shows a path elided to the present width while folder_ keeps it whole, so text() is not the
 * folder, and a resize shortens afresh from the full path.
 */
#include "dialogs/settings/system/folder_edit.h"

#include <QFontMetrics>

namespace brantor {

TFolderEdit::TFolderEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
}

void TFolderEdit::SetFolder(std::string folder) {
  folder_ = std::move(folder);
  ShowShortened();
}

void TFolderEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  ShowShortened();
}

void TFolderEdit::ShowShortened() {
  const QString full = QString::fromStdString(folder_);
  setText(QFontMetrics(font()).elidedText(full, Qt::ElideMiddle, width() - 20));
  setCursorPosition(0);
  setToolTip(full);
}

}  // namespace brantor
