#pragma once

#include <cstddef>
#include <memory>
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

// A number shown in a currency. A format holding "%" shows Value x 100 with the format alone;
// any other format goes through the currency's display pattern.
class VValueCell : public VCell {
 public:
  VValueCell(double value, std::string currencyCode, std::string format)
      : Value(value), CurrencyCode(std::move(currencyCode)), Format(std::move(format)) {}
  std::string GetText() const override;
  bool IsNumeric() const override { return true; }
  bool IsNegative() const override { return Value < 0; }

  double Value;
  std::string CurrencyCode;
  std::string Format;
};

// The payments a cell sums: a run of the list its row keeps in date order, or, for a cell filled
// one payment at a time, a list of its own.
class VCellPayments {
 public:
  using const_iterator = const VPayment* const*;

  const_iterator begin() const { return run_.data(); }
  const_iterator end() const { return run_.data() + run_.size(); }
  std::size_t size() const { return run_.size(); }
  bool empty() const { return run_.empty(); }
  const VPayment* operator[](std::size_t index) const { return run_[index]; }

  // The run is not owned and outlives the cell's use of it.
  void Refer(std::span<const VPayment* const> run);
  void Add(const VPayment& payment);

 private:
  std::unique_ptr<std::vector<const VPayment*>> own_;
  std::span<const VPayment* const> run_;
};

// The payments of one row that fall into one period column; Value is their sum. The payments
// belong to the row.
class VPaymentCell : public VValueCell {
 public:
  VPaymentCell(std::string currencyCode, std::string format, TDateTime startDate, TDateTime endDate)
      : VValueCell(0, std::move(currencyCode), std::move(format)),
        StartDate(startDate),
        EndDate(endDate) {}

  void AddPayment(const VPayment& payment);
  // The cell takes a run of its row's payments, summed in their order.
  void SetPayments(std::span<const VPayment* const> payments);

  VCellPayments Payments;
  TDateTime StartDate;
  TDateTime EndDate;
};

}  // namespace brantor
