#include "ui/editors/money_edit.h"

#include "core/options/currency_format.h"
#include "core/runtime/number_format.h"
#include "ui/editors/editor_text.h"

namespace brantor {

TMoneyEdit::TMoneyEdit(QWidget* parent) : TFormattedEdit(parent) {
  ShowValue();
}

void TMoneyEdit::SetCurrency(std::string_view currencyCode, std::string_view baseFormat) {
  SetPattern(GetCurrencyNumberFormat(currencyCode, baseFormat));
}

void TMoneyEdit::SetPattern(std::string pattern) {
  Commit();
  pattern_ = std::move(pattern);
  ShowValue();
}

Money TMoneyEdit::Value() {
  Commit();
  return value_;
}

void TMoneyEdit::SetValue(Money value) {
  value_ = value;
  empty_ = false;
  ShowValue();
}

void TMoneyEdit::Read(const std::string& text) {
  const std::optional<Money> value = ReadMoneyText(text, pattern_);
  value_ = value.value_or(Money());
  empty_ = !value;
}

std::string TMoneyEdit::Shown() const {
  return empty_ ? std::string() : ShowNumberText(value_.ToDouble(), pattern_);
}

}  // namespace brantor
