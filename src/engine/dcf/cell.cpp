/*
 * Gives DCF cells their text, their style and, for payment cells, their sum. A value cell reaches
 * its currency and format through one pointer, either to a row's style or to an OwnStyle that it
 * made and deletes itself. A payment cell keeps Value in step with its payments: SetPayments
 * refers to a run and sums it afresh, while AddPayment adds one amount and first turns a run into
 * a list of the cell's own.
 */
#include "engine/dcf/cell.h"

#include <memory>
#include <utility>

#include "core/options/currency_format.h"
#include "core/runtime/date_format.h"
#include "core/runtime/display_text.h"
#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"

namespace brantor {

// A sheet holds a payment cell per row and period column.
static_assert(sizeof(VPaymentCell) <= 56);

std::string VPeriodCell::GetText() const {
  return FormatDateTime("mmm-yy", StartDate, DisplayFormatSettings());
}

namespace {

struct OwnTexts {
  std::string CurrencyCode;
  std::string Format;
};

// The style a cell made alone keeps: of its own texts, or of the texts a caller holds. The texts
// come first, so the style's references are to texts already made.
struct OwnStyle : OwnTexts, TRowCellStyle {
  explicit OwnStyle(OwnTexts texts)
      : OwnTexts(std::move(texts)), TRowCellStyle(TCellStyle{CurrencyCode, Format}, true) {}
  explicit OwnStyle(TCellStyle style) : TRowCellStyle(style, true) {}
};

}  // namespace

VValueCell::VValueCell(double value, std::string currencyCode, std::string format)
    : Value(value), style_(new OwnStyle(OwnTexts{std::move(currencyCode), std::move(format)})) {}

VValueCell::VValueCell(double value, TCellStyle style)
    : Value(value), style_(new OwnStyle(style)) {}

// The cell moved from is left without a style, so its destructor frees nothing, but its
// CurrencyCode and Format may no longer be read.
VValueCell::VValueCell(VValueCell&& other) noexcept
    : VCell(std::move(other)), Value(other.Value), style_(std::exchange(other.style_, nullptr)) {}

VValueCell::~VValueCell() {
  // TRowCellStyle has no virtual destructor, so the delete names OwnStyle, the type allocated,
  // which also frees its texts.
  if (style_ != nullptr && style_->HeldByCell) delete static_cast<const OwnStyle*>(style_);
}

// The number formatting prints "%" literally, so a percentage is scaled here.
std::string VValueCell::GetText() const {
  if (ContainsText(Format(), "%")) return DisplayNumberText(Format(), Value * 100);
  return FormatCurrencyAmount(CurrencyCode(), Format(), Value);
}

VCellPayments::const_iterator& VCellPayments::const_iterator::operator++() {
  // A list steps over pointers, a run over the payments themselves.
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

VCellPayments::VCellPayments(VCellPayments&& other) noexcept : count_(other.count_) {
  if (IsListed()) {
    listed_ = std::exchange(other.listed_, nullptr);
  } else {
    run_ = other.run_;
  }
  // A count of 0 turns other into an empty run, so its destructor leaves the moved list alone.
  other.count_ = 0;
}

VCellPayments::const_iterator VCellPayments::begin() const {
  const_iterator at;
  if (IsListed()) {
    at.listed_ = listed_->data();
  } else {
    at.run_ = run_;
  }
  return at;
}

VCellPayments::const_iterator VCellPayments::end() const {
  const_iterator at;
  if (IsListed()) {
    at.listed_ = listed_->data() + listed_->size();
  } else {
    at.run_ = run_ + count_;
  }
  return at;
}

const VPayment* VCellPayments::operator[](std::size_t index) const {
  return IsListed() ? (*listed_)[index] : run_ + index;
}

void VCellPayments::Refer(std::span<const VPayment> run) {
  // A run of kListed payments would be taken for a list of the cell's own.
  if (run.size() >= kListed) RaiseError("Too many payments for one DCF cell");
  // The list goes first, since run_ shares its storage and writing it would lose the pointer to
  // delete.
  DropList();
  run_ = run.data();
  count_ = static_cast<std::uint32_t>(run.size());
}

void VCellPayments::Add(const VPayment& payment) {
  if (!IsListed()) {
    auto list = std::make_unique<std::vector<const VPayment*>>();
    // Reads run_ before listed_ overwrites it: a run of 3 gives three pointers, and the new
    // payment becomes the fourth.
    for (std::uint32_t i = 0; i < count_; ++i) list->push_back(run_ + i);
    listed_ = list.release();
    count_ = kListed;
  }
  // Only the address is kept, so the payment must stay where it is while the cell uses it.
  listed_->push_back(&payment);
}

void VCellPayments::DropList() {
  if (!IsListed()) return;
  delete listed_;
  run_ = nullptr;
  count_ = 0;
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
