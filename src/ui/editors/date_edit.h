#pragma once

#include <string>

#include "core/runtime/date_time.h"
#include "ui/editors/formatted_edit.h"

namespace brantor {

// A date in the short date format, or empty. Text that is no date is refused with a warning.
class TDateEdit : public TFormattedEdit {
  Q_OBJECT

 public:
  explicit TDateEdit(QWidget* parent = nullptr);

  TDateTime Value();
  void SetValue(TDateTime date);

 protected:
  std::optional<std::string> Read(const std::string& text) override;
  std::string Shown() const override;

 private:
  TDateTime value_ = kEmptyDate;
};

}  // namespace brantor
