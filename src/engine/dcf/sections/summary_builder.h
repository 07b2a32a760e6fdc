#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dcf/multi_currency_row.h"
#include "engine/dcf/sections/section_builder.h"

namespace brantor {

class VCurrencyConverter;
class VDCF;

// The totals of a sheet: one row per section name, in the summary's currency, that takes the
// whole cash flow of each section of that name.
class VDCFSummaryBuilder : public VDCFSectionBuilder {
 public:
  // The converter is not owned and must outlive the rows.
  VDCFSummaryBuilder(std::string caption, const VCurrencyConverter& converter,
                     std::string currencyCode);

  // The row of name, ignoring case, made when new, adds up the section's total converted; the
  // section need not outlive it.
  void AddSection(const std::string& name, const VDCFSectionBuilder& section);
  // Rows made from now on count the days of their sections' payments as each is added, while they
  // are at hand: for a summary of many sections whose rows are walked in day order at the end.
  void CountDaysOfSections() { countDays_ = true; }
  // row takes a copy of the payments of the row of name; nothing for a name never added.
  void AddPaymentsTo(std::string_view name, VRow& row) const;
  // row adds up the row of name, which the sheet holds once added to it.
  void AddRowTo(std::string_view name, VRow& row) const;
  // How many payments the rows of names hold together, so that a row taking them all can make
  // room for them at once; a name never added counts none.
  int PaymentCount(std::initializer_list<std::string_view> names) const;
  // A band of the caption, then the rows in the order their sections were first added; the sheet
  // takes them over and they stay reachable here.
  void AddToDCF(VDCF& dcf);

  // By name in alphabetical order, ignoring case.
  int GetCount() const { return static_cast<int>(names_.size()); }
  const std::string& GetName(int index) const;
  VMultiCurrencyRow& GetRow(int index) const;

  const VCurrencyConverter& Converter;

 private:
  struct Entry {
    std::string Name;
    VMultiCurrencyRow* Row;
  };
  // nullptr when name was never added.
  VMultiCurrencyRow* Find(std::string_view name) const;

  std::vector<Entry> names_;                               // sorted by name
  std::vector<std::unique_ptr<VMultiCurrencyRow>> owned_;  // in order added, until the sheet
  bool countDays_ = false;
};

}  // namespace brantor
