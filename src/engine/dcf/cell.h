#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "engine/payments/payment.h"

namespace brantor {

// One position of a DCF row: a caption, a period caption or a number.
class VCell {
 public:
  VCell() = default;
  virtual ~VCell() = default;
  VCell(const VCell&) = delete;
  VCell& operator=(const VCell&) = delete;
  // Moved only into the block of cells a row holds them in.
  VCell(VCell&&) = default;

  virtual std::string GetText() const = 0;
  virtual bool IsNumeric() const { return false; }
  virtual bool IsNegative() const { return false; }
};

class VTextCell : public VCell {
 public:
  explicit VTextCell(std::string text) : Text(std::move(text)) {}
  std::string GetText() const override { return Text; }

  std::string Text;
};

// The caption of a period column: its start as "mmm-yy".
class VPeriodCell : public VCell {
 public:
  VPeriodCell(TDateTime startDate, TDateTime endDate) : StartDate(startDate), EndDate(endDate) {}
  std::string GetText() const override;

  TDateTime StartDate;
  TDateTime EndDate;
};

// The currency and display format of a row, which the row's laid-out cells show their numbers
// in. The row holds the texts and outlives its cells.
struct TCellStyle {
  const std::string& CurrencyCode;
  const std::string& Format;
};

// A style at an address that stays put, for many cells to point at: a row's, or one a cell made
// alone keeps for itself.
struct TRowCellStyle {
  explicit TRowCellStyle(TCellStyle style, bool heldByCell = false)
      : Style(style), HeldByCell(heldByCell) {}
  TRowCellStyle(const TRowCellStyle&) = delete;
  TRowCellStyle& operator=(const TRowCellStyle&) = delete;

  TCellStyle Style;
  bool HeldByCell;
};

// A number shown in a currency. A format holding "%" shows Value x 100 with the format alone;
// any other format goes through the currency's display pattern.
class VValueCell : public VCell {
 public:
  // The cell keeps the texts, or the references of style, beside it.
  VValueCell(double value, std::string currencyCode, std::string format);
  VValueCell(double value, TCellStyle style);
  // The cell points at style, which outlives it.
  VValueCell(double value, const TRowCellStyle& style) : Value(value), style_(&style) {}
  VValueCell(double value, const TRowCellStyle&&) = delete;
  VValueCell(VValueCell&& other) noexcept;
  ~VValueCell() override;

  std::string GetText() const override;
  bool IsNumeric() const override { return true; }
  bool IsNegative() const override { return Value < 0; }
  const std::string& CurrencyCode() const { return style_->Style.CurrencyCode; }
  const std::string& Format() const { return style_->Style.Format; }
  // Whether the cell only points at what others hold, and so needs no tearing down.
  bool RefersOnly() const { return style_ == nullptr || !style_->HeldByCell; }

  double Value;

 private:
  // A sheet's cells are many, so each holds one pointer for its style.
  const TRowCellStyle* style_;
};

// The payments a cell sums: a run of the list its row keeps in date order, or, for a cell filled
// one payment at a time, a list of its own. Iterating gives a pointer to each payment.
class VCellPayments {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = const VPayment*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = const VPayment*;

    const VPayment* operator*() const { return listed_ != nullptr ? *listed_ : run_; }
    const_iterator& operator++();
    const_iterator operator++(int);
    bool operator==(const const_iterator&) const = default;

   private:
    friend class VCellPayments;
    const VPayment* run_ = nullptr;
    const VPayment* const* listed_ = nullptr;
  };

  VCellPayments() = default;
  VCellPayments(const VCellPayments&) = delete;
  VCellPayments& operator=(const VCellPayments&) = delete;
  VCellPayments(VCellPayments&& other) noexcept;
  VCellPayments& operator=(VCellPayments&&) = delete;
  ~VCellPayments() {
    if (IsListed()) delete listed_;
  }

  const_iterator begin() const;
  const_iterator end() const;
  std::size_t size() const { return IsListed() ? listed_->size() : count_; }
  // Whether the payments are a run of a list held elsewhere, or none.
  bool IsRun() const { return !IsListed(); }
  bool empty() const { return size() == 0; }
  const VPayment* operator[](std::size_t index) const;

  // The run is not owned and outlives the cell's use of it.
  void Refer(std::span<const VPayment> run);
  void Add(const VPayment& payment);

 private:
  // The count a cell holding a list of its own keeps in place of a run's length.
  static constexpr std::uint32_t kListed = UINT32_MAX;

  bool IsListed() const { return count_ == kListed; }
  void DropList();

  // One pointer and a count, since a sheet holds a cell per row and column.
  union {
    const VPayment* run_ = nullptr;
    std::vector<const VPayment*>* listed_;
  };
  std::uint32_t count_ = 0;
};

// The payments of one row that fall into one period column; Value is their sum. The payments
// belong to the row.
class VPaymentCell : public VValueCell {
 public:
  VPaymentCell(std::string currencyCode, std::string format, TDateTime startDate, TDateTime endDate)
      : VValueCell(0, std::move(currencyCode), std::move(format)),
        StartDate(startDate),
        EndDate(endDate) {}
  VPaymentCell(TCellStyle style, TDateTime startDate, TDateTime endDate)
      : VValueCell(0, style), StartDate(startDate), EndDate(endDate) {}
  VPaymentCell(const TRowCellStyle& style, TDateTime startDate, TDateTime endDate)
      : VValueCell(0, style), StartDate(startDate), EndDate(endDate) {}
  VPaymentCell(const TRowCellStyle&&, TDateTime, TDateTime) = delete;

  bool RefersOnly() const { return VValueCell::RefersOnly() && Payments.IsRun(); }
  void AddPayment(const VPayment& payment);
  // The cell takes a run of its row's payments, summed in their order.
  void SetPayments(std::span<const VPayment> payments);

  VCellPayments Payments;
  TDateTime StartDate;
  TDateTime EndDate;
};

}  // namespace brantor
