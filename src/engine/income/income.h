#pragma once

#include <memory_resource>
#include <string>
#include <string_view>

#include "core/model/lines/line_list.h"
#include "core/runtime/date_time.h"
#include "core/runtime/last_text.h"
#include "core/runtime/period.h"
#include "engine/income/income_component.h"

namespace brantor {

// One layer of income: the rent in force from its date, what is deducted from it, the part
// capitalised, the rates used and, once capitalised, its years' purchase, deferment and value,
// with the explanation lines of both steps.
class VIncome {
 public:
  // The lines and deductions may be made in the memory of the list holding the layer's flow.
  using allocator_type = std::pmr::polymorphic_allocator<char>;

  explicit VIncome(const std::string& currencyCode, const allocator_type& allocator = {})
      : RentLines(currencyCode, allocator),
        CapitalisationLines(currencyCode, allocator),
        HeadRents(allocator),
        Costs(allocator) {}
  // A flow holds its layers side by side and copies them whole for a second capitalisation of
  // the same income; a layer is never assigned from another, only moved along as layers merge.
  VIncome(const VIncome&) = default;
  VIncome(VIncome&&) noexcept = default;
  VIncome(const VIncome& source, const allocator_type& allocator);
  VIncome(VIncome&& source, const allocator_type& allocator);
  VIncome& operator=(const VIncome&) = delete;
  VIncome& operator=(VIncome&&) noexcept = default;

  void AddLine(std::string_view text, std::string_view amountText) {
    RentLines.AddLine(text, amountText);
  }
  // Moves the lines to the end of RentLines, leaving lines empty.
  void TakeLines(VLineList& lines) { RentLines.TakeLines(lines); }

  // "YP for 5 y @ 6.5%", or "YP perp @ 6.5%" without a term.
  std::string GetYPCaption() const;
  // "PV for 2 y 3 m @ 7%"; empty without a deferment.
  std::string GetPVCaption() const;
  // The years' purchase line, and the present-value line when there is a deferment factor.
  void AddCapitalisationLines() {
    VLastText rates;
    std::string caption;
    AddCapitalisationLines(CapitalisationLines, rates, caption);
  }
  // A flow's layers mostly share their rates, and a solve gives them all one: rates keeps the
  // last rate's text. caption is room for the captions, kept from one layer to the next.
  void AddCapitalisationLines(VLineList& lines, VLastText& rates, std::string& caption) const;

  VLineList RentLines;  // its currency is the layer's
  VLineList CapitalisationLines;
  TDateTime Date = kEmptyDate;
  std::string Event;
  double Rent = 0;
  double Excess = 0;
  VIncomeComponent HeadRents;
  VIncomeComponent Costs;
  double NetIncome = 0;
  double CapitalisedIncome = 0;
  double YPRate = 0;     // percent
  double PVRate = 0;     // percent
  double TermYears = 0;  // 0 is in perpetuity
  double DefermentYears = 0;
  double YP = 0;
  double PV = 0;  // 0 without a deferment
  double Value = 0;
  VPeriod Term;
  VPeriod Deferment;

 private:
  struct InMemory {};
  template <typename Source>
  VIncome(Source&& source, const allocator_type& allocator, InMemory tag);

  void AppendYPCaption(std::string& caption, VLastText& rates) const;
  void AppendPVCaption(std::string& caption, VLastText& rates) const;
};

}  // namespace brantor
