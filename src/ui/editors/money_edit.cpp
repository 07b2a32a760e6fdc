/*
 * Supplies the pattern edit with money, read and shown through one pattern, so a change of
 * currency changes both.
 */
#include "ui/editors/money_edit.h"

#include "core/options/currency_format.h"
#include "ui/editors/editor_text.h"

namespace brantor {

TMoneyEdit::TMoneyEdit(QWidget* parent) : TPatternEdit(parent, ",0", kAmountFigure) {
  // Starts at zero rather than empty; without this HoldsValue would be false at first.
  SetValue(Money());
}

void TMoneyEdit::SetCurrency(std::string_view currencyCode, std::string_view baseFormat) {
  SetPattern(GetCurrencyNumberFormat(currencyCode, baseFormat));
}

std::optional<Money> TMoneyEdit::ReadText(const std::string& text) const {
  return ReadMoneyText(text, Pattern());
}

std::string TMoneyEdit::Shown() const {
  return value_ ? ShowNumberText(value_->ToDouble(), Pattern()) : std::string();
}

}  // namespace brantor
