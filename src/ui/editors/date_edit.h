#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "ui/editors/formatted_edit.h"

namespace brantor {

class VMessageBoxes;

// A date in the short date format, or empty. A date that cannot be read empties the edit and is
// warned about with "Invalid date." once the commit is over, never from inside focus handling.
class TDateEdit : public TFormattedEdit {
  Q_OBJECT

 public:
  explicit TDateEdit(QWidget* parent = nullptr);

  // Where the warning goes: the program's message boxes unless set.
  void SetMessageBoxes(VMessageBoxes& messageBoxes) { messageBoxes_ = &messageBoxes; }

  TDateTime Value();
  void SetValue(TDateTime date);

 protected:
  void Read(const std::string& text) override;
  std::string Shown() const override;

 private:
  TDateTime value_ = kEmptyDate;
  VMessageBoxes* messageBoxes_ = nullptr;
};

}  // namespace brantor
