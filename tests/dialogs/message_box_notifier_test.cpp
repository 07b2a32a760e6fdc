/*
 * Sends one text through each kind of message and compares what the resulting box shows, the call
 * being picked by a member function pointer. The script accepts the box, which lets the call
 * return.
 */
#include "dialogs/message_box_notifier.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include "dialogs/modal_script.h"

namespace brantor {
namespace {

using testing::ModalScript;

TEST(MessageBoxNotifier, ShowsEachMessageInAModalBoxOfItsKind) {
  struct Case {
    void (VNotifier::*tell)(const std::string&);
    QMessageBox::Icon icon;
  };
  for (const Case& c : {Case{&VNotifier::Error, QMessageBox::Critical},
                        Case{&VNotifier::Information, QMessageBox::Information}}) {
    QString text;
    // Matches neither expected icon, so a box that never appears fails the test.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalScript script({[&](QDialog& dialog) {
      auto& box = dynamic_cast<QMessageBox&>(dialog);
      text = box.text();
      icon = box.icon();
      box.accept();
    }});
    VMessageBoxNotifier notifier;
    (notifier.*c.tell)("File is read-only.");
    EXPECT_EQ(text, "File is read-only.");
    EXPECT_EQ(icon, c.icon);
  }
}

}  // namespace
}  // namespace brantor
