#pragma once

#include <functional>
#include <string>

#include "core/runtime/date_time.h"
#include "ui/editors/formatted_edit.h"

namespace brantor {

// A date in the short date format, or empty. A date that cannot be read empties the edit and is
// warned about with "Invalid date." once the commit is over, never from inside focus handling.
class TDateEdit : public TFormattedEdit {
  Q_OBJECT

 public:
  using TWarn = std::function<void(const std::string&)>;

  explicit TDateEdit(QWidget* parent = nullptr);

  // Replaces the warning box, e.g. by the program's message boxes or a test's script.
  void SetWarn(TWarn warn) { warn_ = std::move(warn); }

  TDateTime Value();
  void SetValue(TDateTime date);

 protected:
  void Read(const std::string& text) override;
  std::string Shown() const override;

 private:
  TDateTime value_ = kEmptyDate;
  TWarn warn_;
};

}  // namespace brantor
