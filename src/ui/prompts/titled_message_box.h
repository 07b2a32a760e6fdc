#pragma once

#include <QMessageBox>

namespace brantor {

// The width a window's title bar needs to show title whole beside the bar's own buttons, in the
// bold face title bars use.
int TitleBarWidth(const QWidget& window, const QString& title);

// Widens box, once its texts and buttons are set, so that its title shows whole: a short message
// would otherwise leave the box narrower than its title bar needs.
void FitTitle(QMessageBox& box);

// Shows a modal message box whose title shows whole; the button the user chose.
QMessageBox::StandardButton ShowMessageBox(
    QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace brantor
