#pragma once

#include <QLineEdit>
#include <string>

namespace brantor {

// A line edit over a value it shows formatted: text that differs from what it last showed is
// read back when editing finishes, or at the latest when the value is asked for, so a typed
// value is never lost by closing the form straight from the edit.
class TFormattedEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TFormattedEdit(QWidget* parent = nullptr);

  // Reads the typed text, if any, and shows the value it gave.
  void Commit();

 protected:
  // Takes the value from typed text, trimmed.
  virtual void Read(const std::string& text) = 0;
  virtual std::string Shown() const = 0;
  // Shows the value held now, whole: the edit widens for it.
  void ShowValue();

 private:
  QString shown_;
};

}  // namespace brantor
