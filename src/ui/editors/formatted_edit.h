#pragma once

#include <QLineEdit>
#include <optional>
#include <string>

namespace brantor {

class VMessageBoxes;

// A line edit over a value it shows formatted: text that differs from what it last showed is
// read back when the focus leaves it for another field or cell of its window, on Return, or at
// the latest when the value is asked for or the window acts, so a typed value is never lost by
// closing the form straight from the edit. Text the edit cannot take leaves the value it held,
// stays as typed, and is warned about once the reading is over, never from inside focus
// handling; never when the user is leaving the window, abandoning the text. Left for a button or another window, such text
// stays as typed until the focus reaches another field or cell of the window or the window acts.
class TFormattedEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TFormattedEdit(QWidget* parent = nullptr);

  // Where refusals are warned about: the program's message boxes unless set.
  void SetMessageBoxes(VMessageBoxes& messageBoxes) { messageBoxes_ = &messageBoxes; }

  // Reads the typed text, if any, and shows the value it then holds; text it cannot take waits
  // as typed while the focus is on a button or in another window.
  void Commit();
  // Reads the typed text before the window acts: false, with the focus put back in the edit and
  // the text as typed, when the text was refused (the warning to come), or when the value held is
  // no longer one the edit takes (its kind changed after it was given).
  bool Accepts();

 signals:
  // Typed text was read into the value the edit holds.
  void Taken();

 protected:
  // Takes the value from typed text, trimmed; or keeps the value held and gives the warning
  // that refuses the text.
  virtual std::optional<std::string> Read(const std::string& text) = 0;
  virtual std::string Shown() const = 0;
  // The warning refusing the value held, when the edit no longer takes it.
  virtual std::optional<std::string> HeldRefusal() const { return std::nullopt; }
  // Shows the value held now, whole: the edit widens for it.
  void ShowValue();
  // Whether the edit shows text typed, not yet read or kept as typed, rather than its value.
  bool HoldsTypedText() const { return text() != shown_; }
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Reads text kept as typed once the focus reaches another field or cell of the window.
  void AwaitField();
  void FocusMoved(QWidget* now);
  // Keeps the value held and warns once the reading is over.
  void Refuse(const std::string& warning);

  QString shown_;
  VMessageBoxes* messageBoxes_ = nullptr;
  bool refused_ = false;
  // The text last refused as the focus left it, kept as typed.
  std::optional<QString> refusedText_;
  // Set while the focus leaves for another window.
  bool toAnotherWindow_ = false;
  QMetaObject::Connection awaiting_;
};

}  // namespace brantor
