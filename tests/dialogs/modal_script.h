#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <ostream>
#include <vector>

// Lets failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace brantor::testing {

// Plays the user at the modal dialogs shown while it lives: each new one gets the next scripted
// step. A dialog beyond the script is cancelled and counted, so that it fails the test instead of
// waiting for a user.
class ModalScript {
 public:
  using Step = std::function<void(QDialog&)>;

  explicit ModalScript(std::vector<Step> steps = {}) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(5);
  }

  std::vector<QString> captions;  // of every modal dialog shown, in order
  int unscripted = 0;

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->property("scripted").toBool()) return;
    dialog->setProperty("scripted", true);
    captions.push_back(dialog->windowTitle());
    if (next_ == steps_.size()) {
      ++unscripted;
      dialog->reject();
      return;
    }
    // A step may open a dialog of its own; run from here it would block this timer's next poll.
    QTimer::singleShot(0, dialog, [step = steps_[next_++], dialog] { step(*dialog); });
  }

  std::vector<Step> steps_;
  size_t next_ = 0;
  QTimer timer_;
};

inline void Type(QWidget& dialog, const char* editName, const QString& text) {
  auto* edit = dialog.findChild<QLineEdit*>(editName);
  ASSERT_NE(edit, nullptr) << editName;
  edit->setText(text);
}

inline void Click(QWidget& dialog, const char* buttonName) {
  auto* button = dialog.findChild<QAbstractButton*>(buttonName);
  ASSERT_NE(button, nullptr) << buttonName;
  button->click();
}

// The step that types text into the edit and clicks the button.
inline ModalScript::Step Answer(const char* editName, const QString& text, const char* buttonName) {
  return [=](QDialog& dialog) {
    Type(dialog, editName, text);
    Click(dialog, buttonName);
  };
}

inline ModalScript::Step Press(const char* buttonName) {
  return [=](QDialog& dialog) { Click(dialog, buttonName); };
}

}  // namespace brantor::testing
