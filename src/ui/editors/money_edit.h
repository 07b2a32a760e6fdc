#pragma once

#include <string>
#include <string_view>

#include "core/runtime/money.h"
#include "ui/editors/formatted_edit.h"

namespace brantor {

// An amount shown with a number pattern; typed text that cannot be read leaves it empty, worth 0.
class TMoneyEdit : public TFormattedEdit {
  Q_OBJECT

 public:
  explicit TMoneyEdit(QWidget* parent = nullptr);

  // The pattern of an investment's currency on baseFormat (",0", or ",0.00" for rates per area).
  void SetCurrency(std::string_view currencyCode, std::string_view baseFormat = ",0");
  void SetPattern(std::string pattern);

  Money Value();
  void SetValue(Money value);

 protected:
  void Read(const std::string& text) override;
  std::string Shown() const override;

 private:
  std::string pattern_ = ",0";
  Money value_;
  bool empty_ = false;
};

}  // namespace brantor
