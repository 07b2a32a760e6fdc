/*
 * Shows errors and information in message boxes that share the application's display name as title
 * and differ in their icon. Messages must be UTF-8, as QString::fromStdString expects.
 */
#include "dialogs/message_box_notifier.h"

#include <QApplication>

#include "ui/prompts/titled_message_box.h"

namespace brantor {

void VMessageBoxNotifier::Error(const std::string& message) {
  ShowMessageBox(QMessageBox::Critical, QApplication::activeWindow(),
                 QApplication::applicationDisplayName(), QString::fromStdString(message));
}

void VMessageBoxNotifier::Information(const std::string& message) {
  ShowMessageBox(QMessageBox::Information, QApplication::activeWindow(),
                 QApplication::applicationDisplayName(), QString::fromStdString(message));
}

}  // namespace brantor
