#pragma once

#include <string>

#include "ui/editors/formatted_edit.h"

namespace brantor {

// A number shown with a number pattern (the general form when it is empty); typed text that
// cannot be read leaves it empty, worth 0, without a message.
class TNumberEdit : public TFormattedEdit {
  Q_OBJECT

 public:
  explicit TNumberEdit(QWidget* parent = nullptr, std::string pattern = {});

  void SetPattern(std::string pattern);

  double Value();
  void SetValue(double value);

 protected:
  void Read(const std::string& text) override;
  std::string Shown() const override;

 private:
  std::string pattern_;
  double value_ = 0;
  bool empty_ = false;
};

}  // namespace brantor
