#include "engine/dcf/cell.h"

#include "core/options/currency_format.h"
#include "core/runtime/date_format.h"
#include "core/runtime/display_text.h"
#include "core/runtime/text_compare.h"

namespace brantor {

std::string VPeriodCell::GetText() const {
  return FormatDateTime("mmm-yy", StartDate, DisplayFormatSettings());
}

// The number formatting prints "%" literally, so a percentage is scaled here.
std::string VValueCell::GetText() const {
  if (ContainsText(Format, "%")) return DisplayNumberText(Format, Value * 100);
  return FormatCurrencyAmount(CurrencyCode, Format, Value);
}

void VPaymentCell::AddPayment(const VPayment& payment) {
  Payments.push_back(&payment);
  Value += payment.Amount();
}

}  // namespace brantor
