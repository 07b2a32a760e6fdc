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

void VCellPayments::Refer(std::span<const VPayment* const> run) {
  own_.reset();
  run_ = run;
}

void VCellPayments::Add(const VPayment& payment) {
  if (!own_) own_ = std::make_unique<std::vector<const VPayment*>>(run_.begin(), run_.end());
  own_->push_back(&payment);
  run_ = *own_;
}

void VPaymentCell::AddPayment(const VPayment& payment) {
  Payments.Add(payment);
  Value += payment.Amount();
}

void VPaymentCell::SetPayments(std::span<const VPayment* const> payments) {
  Payments.Refer(payments);
  Value = 0;
  for (const VPayment* payment : payments) Value += payment->Amount();
}

}  // namespace brantor
