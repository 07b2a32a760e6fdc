/*
 * Writes one sheet for each leasehold tenure of a property, showing how the head rent is split
 * among the units let under it. Render picks the tenures, and WriteSheets values the property
 * before the callback reads a head lease or its units. The callback fills an ApportionmentLayout
 * with the units, dates and method, and HeadLeaseInputs supplies the block of terms. Whether an
 * included unit is let decides both what the layout holds and where the current head rent comes
 * from: the sheet's totals, or the head lease itself.
 */
#include "sheets/reports/head_rent_worksheet.h"

#include <algorithm>
#include <optional>

#include "core/model/investment/property.h"
#include "core/model/settings/model_options.h"
#include "core/model/units/unit.h"
#include "sheets/model/worksheet.h"
#include "sheets/reports/apportionment_sheet.h"
#include "sheets/reports/model_selector.h"
#include "sheets/reports/valued_property.h"

namespace brantor {

namespace {

// Excel multiplies by 100 for a percent format, so the cells must hold fractions.
constexpr const char* kPercentFormat = "0.000%";

// The head rent is looked at on each running-yield date when it follows the rents, else at the
// property's date and at the head lease's next step after it.
std::vector<TDateTime> HeadRentDates(VProperty& property, const VHeadLease& headLease) {
  if (headLease.HeadRent == THeadRentMethod::AsWhen) return RunningYieldDates(property);
  std::vector<TDateTime> dates{property.Date};
  // A profile of one row has no later step to look for, and a negative index adds no date, so this
  // path gives one or two dates.
  if (headLease.RentalProfile.GetCount() > 1) {
    const int next = headLease.RentalProfile.IndexAfter({}, property.Date);
    if (next >= 0) dates.push_back(headLease.RentalProfile.GetRow(next).Date);
  }
  return dates;
}

// False for an empty list too, so a tenure with no units is treated like one whose units are all
// excluded.
bool AnyIncluded(const std::vector<VUnit*>& units) {
  return std::ranges::any_of(units, [](const VUnit* unit) { return unit->Include; });
}

// Writes the head lease's terms from row 7; answers the row after them. The current head rent
// is the first date's total, or the head lease's own when no rent is under it.
class HeadLeaseInputs {
 public:
  HeadLeaseInputs(const VHeadLease& headLease, std::string amountFormat, std::size_t dates,
                  std::optional<double> withoutIncome)
      : headLease_(headLease),
        amountFormat_(std::move(amountFormat)),
        dates_(dates),
        withoutIncome_(withoutIncome) {}

  // The rows used depend on the head lease, the dates and the rent without income, not on whether
  // the totals are empty, so the block has the same height with and without them. An as-and-when
  // lease without minimum rents takes rows 8 and 9, puts the deduction note on row 11 and answers
  // 12.
  int operator()(Worksheet& sheet, const ApportionmentTotals& totals) const {
    sheet.SetText(1, 7, "Inputs");
    sheet.SetFontStyle(1, 7, kBold);
    int row = 8;
    if (withoutIncome_) {
      Amount(sheet, row++, "Current Head Rent", *withoutIncome_);
    } else {
      Amount(sheet, row++, "Current Head Rent", totals.First);
    }
    if (headLease_.HeadRent == THeadRentMethod::AsWhen) {
      Percent(sheet, row++, "As & When", headLease_.HeadRentPercentage);
    } else {
      if (headLease_.Geared) {
        Percent(sheet, row++, "Gearing", headLease_.Gearing);
        Label(sheet, row, "Geared To");
        sheet.SetText(2, row++, std::string(EnumToText(headLease_.HeadRentGearedTo)));
      }
      if (headLease_.NextReviewDate > 0 && headLease_.Lease.ReviewFrequency != 0) {
        Label(sheet, row, "Next Review");
        sheet.SetDate(2, row++, headLease_.NextReviewDate);
      }
      // dates_ is 0 when the head lease stands alone and 1 when no later step was found; in both
      // cases there is no second total to show.
      if (dates_ > 1) Amount(sheet, row++, "Head Rent at Review", totals.Last);
    }
    const VMinimumRent& minimum = headLease_.MinimumRent;
    for (const auto& [label, amount] : {std::pair{"Base Rent", minimum.BaseRent},
                                        {"Margin", minimum.Margin},
                                        {"Minimum Rent", minimum.Minimum}}) {
      if (amount != Money()) Amount(sheet, row++, label, amount.ToDouble());
    }
    // One blank row is left above the note.
    const int deduction = row + 1;
    sheet.SetText(1, deduction,
                  headLease_.HeadRentDeduction == THeadRentDeduction::TotalGrossRent
                      ? "Head rent deducted from total gross rent"
                      : "Head rent deducted from each unit");
    sheet.SetFontStyle(1, deduction, kBold | kItalic);
    return deduction + 1;
  }

 private:
  static void Label(Worksheet& sheet, int row, const char* label) { sheet.SetText(1, row, label); }

  // A percentage held as a fraction, as the sheet shows percentages.
  static void Percent(Worksheet& sheet, int row, const char* label, double percent) {
    Label(sheet, row, label);
    // A gearing of 12.5 is stored as 0.125 and reads 12.500%.
    sheet.SetNumber(2, row, percent / 100);
    sheet.SetNumberFormat(2, row, kPercentFormat);
  }

  void Amount(Worksheet& sheet, int row, const char* label, double amount) const {
    Label(sheet, row, label);
    sheet.SetNumber(2, row, amount);
    sheet.SetNumberFormat(2, row, amountFormat_);
  }

  // A total's formula, empty until the totals are written.
  void Amount(Worksheet& sheet, int row, const char* label, const std::string& formula) const {
    Label(sheet, row, label);
    if (formula.empty()) {
      // Empty text holds the place until there is a formula for it.
      sheet.SetText(2, row, "");
    } else {
      sheet.SetFormula(2, row, formula);
    }
    sheet.SetNumberFormat(2, row, amountFormat_);
  }

  const VHeadLease& headLease_;
  std::string amountFormat_;
  std::size_t dates_;
  std::optional<double> withoutIncome_;
};

}  // namespace

bool HeadRentWorksheetRenderer::Render(Workbook& workbook) {
  const ModelSelector selector(property_);
  // Taken before the valuation, because WriteSheets needs the count when it is called; the
  // callback's index runs over this same list.
  const std::vector<VTenure*> tenures = selector.LeaseholdTenures();
  return WriteSheets(
      workbook, tenures.size(), "Property has no leasehold tenure interests.",
      [&](Worksheet& sheet, std::size_t i) {
        const VTenure& tenure = *tenures[i];
        const VHeadLease& headLease = tenure.RequireHeadLease();
        // The valuation takes no rent from excluded units, so with none included the head
        // lease stands alone: its own rent is shown, and no shares of nothing.
        std::vector<VUnit*> units = selector.LetUnits(tenure);
        // Settled before the list is cleared here or moved into the layout below, so later steps
        // ask let and not units. One included unit is enough to keep the excluded ones in the
        // list.
        const bool let = AnyIncluded(units);
        if (!let) units.clear();
        ApportionmentLayout layout{
            .Requirement =
                "To see all head rent paid, the apportionment to each unit and the total.",
            .Caption = tenure.GetCaption(),
            .Method = options_.GetApportionMethod(headLease.HeadRentApportionMethod),
            .RentIsERV = headLease.HeadRentGearedTo == THeadRentGearedTo::RentalValue,
            .AmountHeading = "Head Rent",
            .TotalCaption = "Total Head Rent",
            .Dates = let ? HeadRentDates(property_, headLease) : std::vector<TDateTime>(),
            .Units = std::move(units),
            .Source = &tenure,
            .HeadRent = true,
            .NoUnits =
                "No included unit is let under this tenure: the head rent is the head "
                "lease's own."};
        const std::optional<double> withoutIncome =
            let ? std::nullopt
                : std::optional<double>(headLease.GetRentWithoutIncome(property_.Date));
        WriteApportionmentSheet(sheet, property_, options_, layout,
                                HeadLeaseInputs(headLease, AmountFormat(property_),
                                                layout.Dates.size(), withoutIncome));
        sheet.SetName(tenure.GetCaption());
      });
}

}  // namespace brantor
