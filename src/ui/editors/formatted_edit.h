#pragma once

#include <QLineEdit>
#include <optional>
#include <string>

namespace brantor {

class VMessageBoxes;

// A line edit over a value it shows formatted: text that differs from what it last showed is
// read back when editing finishes, or at the latest when the value is asked for, so a typed
// value is never lost by closing the form straight from the edit. Text the edit cannot take
// leaves the value it held, shown again, and is warned about once the commit is over, never from
// inside focus handling; never when the user is leaving the window, abandoning the text. Left
// for a button, such text stays as typed until the button acts or the form accepts it; left for
// another window, until the user comes back and leaves the edit or the form accepts it.
class TFormattedEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TFormattedEdit(QWidget* parent = nullptr);

  // Where refusals are warned about: the program's message boxes unless set.
  void SetMessageBoxes(VMessageBoxes& messageBoxes) { messageBoxes_ = &messageBoxes; }

  // Reads the typed text, if any, and shows the value it then holds; text it cannot take waits
  // as typed while the focus rests on a button.
  void Commit();
  // Commits; false, with the focus put back in the edit, when typed text was refused and the
  // warning is still to come, or when the value held is no longer one the edit takes (its kind
  // changed after it was given), so that a dialog's OK or Return stays on the field.
  bool Accepts();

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
  // Reads the typed text, if any, refusing what it cannot take whatever has the focus.
  void CommitNow();
  void Take(bool waitWhileAway);
  // Reads the text kept as typed once the button that has the focus acts.
  void AwaitButton();
  // Keeps the value held and warns once the commit is over.
  void Refuse(const std::string& warning);

  QString shown_;
  VMessageBoxes* messageBoxes_ = nullptr;
  bool refused_ = false;
  // Set while the focus leaves for another window.
  bool toAnotherWindow_ = false;
};

}  // namespace brantor
