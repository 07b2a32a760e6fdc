#include "engine/dcf/cell.h"

#include "core/options/currency_format.h"
#include "core/runtime/date_format.h"
#include "core/runtime/display_text.h"
#include "core/runtime/text_compare.h"

namespace brantor {

std::string VPeriodCell::GetText() const {
  return FormatDateTime("mmm-yy", StartDate, DisplayFormatSettings());
}

VValueCell::VValueCell(double value, std::string currencyCode, std::string format)
    : own_(std::make_unique<const OwnStyle>(OwnStyle{std::move(currencyCode), std::move(format)})),
      Value(value),
      CurrencyCode(own_->CurrencyCode),
      Format(own_->Format) {}

VValueCell::VValueCell(double value, TCellStyle style)
    : Value(value), CurrencyCode(style.CurrencyCode), Format(style.Format) {}

// The number formatting prints "%" literally, so a percentage is scaled here.
std::string VValueCell::GetText() const {
  if (ContainsText(Format, "%")) return DisplayNumberText(Format, Value * 100);
  return FormatCurrencyAmount(CurrencyCode, Format, Value);
}

VCellPayments::const_iterator& VCellPayments::const_iterator::operator++() {
  if (listed_ != nullptr) {
    ++listed_;
  } else {
    ++run_;
  }
  return *this;
}

VCellPayments::const_iterator VCellPayments::const_iterator::operator++(int) {
  const_iterator before = *this;
  ++*this;
  return before;
}

VCellPayments::const_iterator VCellPayments::begin() const {
  const_iterator at;
  if (own_) {
    at.listed_ = own_->data();
  } else {
    at.run_ = run_.data();
  }
  return at;
}

VCellPayments::const_iterator VCellPayments::end() const {
  const_iterator at;
  if (own_) {
    at.listed_ = own_->data() + own_->size();
  } else {
    at.run_ = run_.data() + run_.size();
  }
  return at;
}

const VPayment* VCellPayments::operator[](std::size_t index) const {
  return own_ ? (*own_)[index] : &run_[index];
}

void VCellPayments::Refer(std::span<const VPayment> run) {
  own_.reset();
  run_ = run;
}

void VCellPayments::Add(const VPayment& payment) {
  if (!own_) {
    own_ = std::make_unique<std::vector<const VPayment*>>();
    for (const VPayment& earlier : run_) own_->push_back(&earlier);
    run_ = {};
  }
  own_->push_back(&payment);
}

void VPaymentCell::AddPayment(const VPayment& payment) {
  Payments.Add(payment);
  Value += payment.Amount();
}

void VPaymentCell::SetPayments(std::span<const VPayment> payments) {
  Payments.Refer(payments);
  Value = 0;
  for (const VPayment& payment : payments) Value += payment.Amount();
}

}  // namespace brantor
