#include "dialogs/message_box_notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace brantor {

void VMessageBoxNotifier::Error(const std::string& message) {
  QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                        QString::fromStdString(message));
}

void VMessageBoxNotifier::Information(const std::string& message) {
  QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                           QString::fromStdString(message));
}

}  // namespace brantor
