#pragma once

#include <string>
#include <string_view>

#include "core/runtime/money.h"
#include "ui/editors/pattern_edit.h"

namespace brantor {

// An amount shown with a number pattern, ",0" unless set.
class TMoneyEdit : public TPatternEdit<Money> {
  Q_OBJECT

 public:
  explicit TMoneyEdit(QWidget* parent = nullptr);

  // The pattern of an investment's currency on baseFormat (",0", or ",0.00" for rates per area).
  void SetCurrency(std::string_view currencyCode, std::string_view baseFormat = ",0");

 protected:
  std::optional<Money> ReadText(const std::string& text) const override;
  std::string Shown() const override;
};

}  // namespace brantor
