/*
 * Ties each enumeration to an array of display texts through a specialization of EnumNames, so
 * that two small templates convert any of them both ways. EnumToText indexes the table by ordinal;
 * TextToEnum passes the table to the span overload, which searches it and returns an ordinal. A
 * new enumeration needs the enum, its array and a specialization. The assertion in each
 * specialization compares only the array's length with the last enumerator, so the order of the
 * texts, and that none is left out of the list, has to be checked by eye.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace brantor {

// The enumerations of the model with their display texts, entry i being the text of ordinal i.
// The texts are what model documents store for these fields, so their order is fixed.

// The ordinal of the first of names equal to text ignoring ASCII letter case; 0 when none is.
int TextToEnum(std::span<const std::string_view> names, std::string_view text);

// EnumNames<E>::Table is the display-text table of enumeration E.
template <typename E>
struct EnumNames;

// The primary template is declared but not defined, so Table exists only where a specialization
// supplies it. For other types the two templates below drop out at the call instead of failing
// inside their bodies.
template <typename E>
concept NamedEnum = requires {
  EnumNames<E>::Table;
};

// The display text of value; empty for an ordinal beyond the table (damaged data).
template <NamedEnum E>
std::string_view EnumToText(E value) {
  const auto& table = EnumNames<E>::Table;
  // One upper bound is enough: these enumerations are unsigned, and a negative value of a signed
  // one would wrap to a huge size_t. For TAreaUnit, ordinal 3 gives "Hectares" and ordinal 4 gives
  // empty text.
  const auto ordinal = static_cast<std::size_t>(value);
  return ordinal < table.size() ? table[ordinal] : std::string_view{};
}

// The value whose text equals text ignoring ASCII letter case; the first value when none does.
template <NamedEnum E>
E TextToEnum(std::string_view text) {
  // The two-argument call picks the span overload, not this template. For TAreaUnit, "hectares"
  // has no exact match, is found at index 3 ignoring case, and becomes Hectares; "Miles" is not
  // found, gives 0 and becomes Feet. A caller cannot tell unknown text from the first value, so
  // the enumerator placed first in each enumeration is also its fallback.
  return static_cast<E>(TextToEnum(EnumNames<E>::Table, text));
}

// The enumerations are scoped, which lets names such as Normal, Review, Amount and ERV recur in
// several of them without clashing.
enum class TAreaUnit : std::uint8_t { Feet, Metres, Acres, Hectares };
// The length is spelled out, and a list with fewer texts than that still compiles, leaving empty
// entries at the end. Length and list have to be changed together.
inline constexpr std::array<std::string_view, 4> AreaUnitNames{"Feet", "Metres", "Acres",
                                                               "Hectares"};
template <>
struct EnumNames<TAreaUnit> {
  // A reference, so the array exists once whether it is reached by its own name or through
  // EnumNames.
  static constexpr const auto& Table = AreaUnitNames;
  // Hectares is ordinal 3, and 3 + 1 matches the 4 entries. The check names the last enumerator,
  // so one appended after it has to be put here too, or the assertion keeps testing the old end.
  static_assert(Table.size() == static_cast<std::size_t>(TAreaUnit::Hectares) + 1);
};

// The texts are written by hand, not derived from the enumerators: NotFound shows as "Not found"
// with a small f. "Not Found" still reads back as ordinal 2, since case is ignored.
enum class TDataFileStatus : std::uint8_t { OK, BadPassword, NotFound };
inline constexpr std::array<std::string_view, 3> DataFileStatusNames{"OK", "Bad Password",
                                                                     "Not found"};
template <>
struct EnumNames<TDataFileStatus> {
  static constexpr const auto& Table = DataFileStatusNames;
  static_assert(Table.size() == static_cast<std::size_t>(TDataFileStatus::NotFound) + 1);
};

// Blanks count in the comparison, so an enumerator's own spelling is not accepted as text:
// "Shortcut DCF" gives ordinal 2, but "ShortcutDCF" matches nothing and gives TermReversion.
enum class TCapMethod : std::uint8_t { TermReversion, Hardcore, ShortcutDCF, InitialYield };
inline constexpr std::array<std::string_view, 4> CapMethodNames{"Term Reversion", "Hardcore",
                                                                "Shortcut DCF", "Initial Yield"};
template <>
struct EnumNames<TCapMethod> {
  static constexpr const auto& Table = CapMethodNames;
  static_assert(Table.size() == static_cast<std::size_t>(TCapMethod::InitialYield) + 1);
};

// Each value joins a frequency with a timing, and only these three pairs exist. "Quarterly" alone,
// as TCompounding writes it, matches nothing here and reads as AnnuallyInArrears.
enum class TYPMethod : std::uint8_t { AnnuallyInArrears, QuarterlyInAdvance, MonthlyInAdvance };
inline constexpr std::array<std::string_view, 3> YPMethodNames{
    "Annually in Arrears", "Quarterly in Advance", "Monthly in Advance"};
template <>
struct EnumNames<TYPMethod> {
  static constexpr const auto& Table = YPMethodNames;
  static_assert(Table.size() == static_cast<std::size_t>(TYPMethod::MonthlyInAdvance) + 1);
};

// Counts from Sunday as 0 to Saturday as 6, like tm_wday in the C library. ISO 8601 numbers Monday
// 1 to Sunday 7, so a day numbered that way has to be taken modulo 7 before a cast: 7 becomes 0,
// Sunday.
enum class TWeekDay : std::uint8_t {
  Sunday,
  Monday,
  Tuesday,
  Wednesday,
  Thursday,
  Friday,
  Saturday
};
inline constexpr std::array<std::string_view, 7> WeekDayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
template <>
struct EnumNames<TWeekDay> {
  static constexpr const auto& Table = WeekDayNames;
  static_assert(Table.size() == static_cast<std::size_t>(TWeekDay::Saturday) + 1);
};

enum class TPurchCostsPosition : std::uint8_t { Before, After };
inline constexpr std::array<std::string_view, 2> PurchCostsPositionNames{"Before", "After"};
template <>
struct EnumNames<TPurchCostsPosition> {
  static constexpr const auto& Table = PurchCostsPositionNames;
  static_assert(Table.size() == static_cast<std::size_t>(TPurchCostsPosition::After) + 1);
};

enum class THardcoreMethod : std::uint8_t { SingleRate, LayerRate };
inline constexpr std::array<std::string_view, 2> HardcoreMethodNames{"Single Rate", "Layer Rate"};
template <>
struct EnumNames<THardcoreMethod> {
  static constexpr const auto& Table = HardcoreMethodNames;
  static_assert(Table.size() == static_cast<std::size_t>(THardcoreMethod::LayerRate) + 1);
};

// Review and Relet are ordinals 1 and 2 here but 0 and 1 in TTriggerEvent, so a cast between the
// two would turn Review into Relet. Convert by enumerator or by text.
enum class TReversionEvent : std::uint8_t { Next, Review, Relet };
inline constexpr std::array<std::string_view, 3> ReversionEventNames{"Next", "Review", "Relet"};
template <>
struct EnumNames<TReversionEvent> {
  static constexpr const auto& Table = ReversionEventNames;
  static_assert(Table.size() == static_cast<std::size_t>(TReversionEvent::Relet) + 1);
};

// Gross and Net have the same ordinals as in TGrossNet, but NetSay has no counterpart there:
// ordinal 2 lies beyond that table and would show as empty text. "NetSay" is stored without a
// blank, so "Net Say" would read as Gross.
enum class TRunningYieldsBasis : std::uint8_t { Gross, Net, NetSay };
inline constexpr std::array<std::string_view, 3> RunningYieldsBasisNames{"Gross", "Net", "NetSay"};
template <>
struct EnumNames<TRunningYieldsBasis> {
  static constexpr const auto& Table = RunningYieldsBasisNames;
  static_assert(Table.size() == static_cast<std::size_t>(TRunningYieldsBasis::NetSay) + 1);
};

// "Normal" is also a text of TLeaseType; the type argument given to TextToEnum decides which table
// is searched.
enum class TAreaType : std::uint8_t { Normal, Retail, Parking, Site, ITZA };
inline constexpr std::array<std::string_view, 5> AreaTypeNames{"Normal", "Retail", "Parking",
                                                               "Site", "ITZA"};
template <>
struct EnumNames<TAreaType> {
  static constexpr const auto& Table = AreaTypeNames;
  static_assert(Table.size() == static_cast<std::size_t>(TAreaType::ITZA) + 1);
};

// None is the last value, not the first, so empty or unknown text reads as Selected. A document
// has to hold the text "None" to mean it.
enum class TBreakRule : std::uint8_t { Selected, NextTenant, NextLandlord, NextMutual, None };
inline constexpr std::array<std::string_view, 5> BreakRuleNames{
    "Selected", "Next Tenant", "Next Landlord", "Next Mutual", "None"};
template <>
struct EnumNames<TBreakRule> {
  static constexpr const auto& Table = BreakRuleNames;
  static_assert(Table.size() == static_cast<std::size_t>(TBreakRule::None) + 1);
};

// ERV is ordinal 2 here and 1 in TApportionMethod, and Passing Rent is 1 here and 0 in
// THeadRentGearedTo; the shared texts do not make the ordinals interchangeable.
enum class TCostBasis : std::uint8_t { Amount, PassingRent, ERV, Rate };
inline constexpr std::array<std::string_view, 4> CostBasisNames{"Amount", "Passing Rent", "ERV",
                                                                "Rate"};
template <>
struct EnumNames<TCostBasis> {
  static constexpr const auto& Table = CostBasisNames;
  static_assert(Table.size() == static_cast<std::size_t>(TCostBasis::Rate) + 1);
};

enum class TCostType : std::uint8_t { Income, Capital };
inline constexpr std::array<std::string_view, 2> CostTypeNames{"Income", "Capital"};
template <>
struct EnumNames<TCostType> {
  static constexpr const auto& Table = CostTypeNames;
  static_assert(Table.size() == static_cast<std::size_t>(TCostType::Capital) + 1);
};

// The hyphen is part of the stored text: "Non-Recurring" gives ordinal 1, while "Non Recurring"
// matches nothing and gives the opposite, Recurring.
enum class TCostSchedule : std::uint8_t { Recurring, NonRecurring, Trigger, VoidPeriod };
inline constexpr std::array<std::string_view, 4> CostScheduleNames{"Recurring", "Non-Recurring",
                                                                   "Trigger", "Void Period"};
template <>
struct EnumNames<TCostSchedule> {
  static constexpr const auto& Table = CostScheduleNames;
  static_assert(Table.size() == static_cast<std::size_t>(TCostSchedule::VoidPeriod) + 1);
};

// TenantBreak, ordinal 3, shows as "Tenant Break". The first two texts also occur in
// TReversionEvent, one place further on.
enum class TTriggerEvent : std::uint8_t { Review, Relet, Vacant, TenantBreak, LandlordBreak };
inline constexpr std::array<std::string_view, 5> TriggerEventNames{
    "Review", "Relet", "Vacant", "Tenant Break", "Landlord Break"};
template <>
struct EnumNames<TTriggerEvent> {
  static constexpr const auto& Table = TriggerEventNames;
  static_assert(Table.size() == static_cast<std::size_t>(TTriggerEvent::LandlordBreak) + 1);
};

enum class TManualAuto : std::uint8_t { Manual, Auto };
inline constexpr std::array<std::string_view, 2> ManualAutoNames{"Manual", "Auto"};
template <>
struct EnumNames<TManualAuto> {
  static constexpr const auto& Table = ManualAutoNames;
  static_assert(Table.size() == static_cast<std::size_t>(TManualAuto::Auto) + 1);
};

// Date is an ordinary entry with the text "Date", not a marker for the end, so it counts towards
// the six texts: 5 + 1 = 6.
enum class TOverageEvent : std::uint8_t {
  FirstReview,
  SecondReview,
  Breakthrough,
  Catchup,
  LeaseExpiry,
  Date
};
inline constexpr std::array<std::string_view, 6> OverageEventNames{
    "First Review", "Second Review", "Breakthrough", "Catchup", "Lease Expiry", "Date"};
template <>
struct EnumNames<TOverageEvent> {
  static constexpr const auto& Table = OverageEventNames;
  static_assert(Table.size() == static_cast<std::size_t>(TOverageEvent::Date) + 1);
};

enum class TLeaseType : std::uint8_t { Normal, IndexLinked };
inline constexpr std::array<std::string_view, 2> LeaseTypeNames{"Normal", "Index Linked"};
template <>
struct EnumNames<TLeaseType> {
  static constexpr const auto& Table = LeaseTypeNames;
  static_assert(Table.size() == static_cast<std::size_t>(TLeaseType::IndexLinked) + 1);
};

enum class TBreakType : std::uint8_t { Absolute, Relative };
inline constexpr std::array<std::string_view, 2> BreakTypeNames{"Absolute", "Relative"};
template <>
struct EnumNames<TBreakType> {
  static constexpr const auto& Table = BreakTypeNames;
  static_assert(Table.size() == static_cast<std::size_t>(TBreakType::Relative) + 1);
};

// Runs from the longest interval to the shortest, while TRentRecurrence puts Weekly before Monthly
// and Yearly. Monthly is 1 here, and 1 there is Weekly, so values have to be matched by name.
enum class TRecurrenceType : std::uint8_t { Yearly, Monthly, Weekly };
inline constexpr std::array<std::string_view, 3> RecurrenceTypeNames{"Yearly", "Monthly", "Weekly"};
template <>
struct EnumNames<TRecurrenceType> {
  static constexpr const auto& Table = RecurrenceTypeNames;
  static_assert(Table.size() == static_cast<std::size_t>(TRecurrenceType::Weekly) + 1);
};

enum class TRecurrenceAmount : std::uint8_t { Annual, Total };
inline constexpr std::array<std::string_view, 2> RecurrenceAmountNames{"Annual", "Total"};
template <>
struct EnumNames<TRecurrenceAmount> {
  static constexpr const auto& Table = RecurrenceAmountNames;
  static_assert(Table.size() == static_cast<std::size_t>(TRecurrenceAmount::Total) + 1);
};

enum class TGrossNet : std::uint8_t { Gross, Net };
inline constexpr std::array<std::string_view, 2> GrossNetNames{"Gross", "Net"};
template <>
struct EnumNames<TGrossNet> {
  static constexpr const auto& Table = GrossNetNames;
  static_assert(Table.size() == static_cast<std::size_t>(TGrossNet::Net) + 1);
};

// "Quarter Days" and "Quarterly" are separate values, ordinals 0 and 3. Unknown text reads as
// QuarterDays.
enum class TRentRecurrence : std::uint8_t {
  QuarterDays,
  Weekly,
  Monthly,
  Quarterly,
  HalfYearly,
  Yearly
};
inline constexpr std::array<std::string_view, 6> RentRecurrenceNames{
    "Quarter Days", "Weekly", "Monthly", "Quarterly", "Half Yearly", "Yearly"};
template <>
struct EnumNames<TRentRecurrence> {
  static constexpr const auto& Table = RentRecurrenceNames;
  static_assert(Table.size() == static_cast<std::size_t>(TRentRecurrence::Yearly) + 1);
};

enum class THeadRentMethod : std::uint8_t { Profile, AsWhen };
inline constexpr std::array<std::string_view, 2> HeadRentMethodNames{"Profile", "As When"};
template <>
struct EnumNames<THeadRentMethod> {
  static constexpr const auto& Table = HeadRentMethodNames;
  static_assert(Table.size() == static_cast<std::size_t>(THeadRentMethod::AsWhen) + 1);
};

enum class THeadRentGearedTo : std::uint8_t { PassingRent, RentalValue };
inline constexpr std::array<std::string_view, 2> HeadRentGearedToNames{"Passing Rent",
                                                                       "Rental Value"};
template <>
struct EnumNames<THeadRentGearedTo> {
  static constexpr const auto& Table = HeadRentGearedToNames;
  static_assert(Table.size() == static_cast<std::size_t>(THeadRentGearedTo::RentalValue) + 1);
};

enum class THeadRentValuation : std::uint8_t { IncomeDeduction, CapitalValue };
inline constexpr std::array<std::string_view, 2> HeadRentValuationNames{"Income Deduction",
                                                                        "Capital Value"};
template <>
struct EnumNames<THeadRentValuation> {
  static constexpr const auto& Table = HeadRentValuationNames;
  static_assert(Table.size() == static_cast<std::size_t>(THeadRentValuation::CapitalValue) + 1);
};

enum class THeadRentDeduction : std::uint8_t { EachUnit, TotalGrossRent };
inline constexpr std::array<std::string_view, 2> HeadRentDeductionNames{"Each Unit",
                                                                        "Total Gross Rent"};
template <>
struct EnumNames<THeadRentDeduction> {
  static constexpr const auto& Table = HeadRentDeductionNames;
  static_assert(Table.size() == static_cast<std::size_t>(THeadRentDeduction::TotalGrossRent) + 1);
};

enum class TAmountType : std::uint8_t { Amount, Percentage };
inline constexpr std::array<std::string_view, 2> AmountTypeNames{"Amount", "Percentage"};
template <>
struct EnumNames<TAmountType> {
  static constexpr const auto& Table = AmountTypeNames;
  static_assert(Table.size() == static_cast<std::size_t>(TAmountType::Percentage) + 1);
};

// Default comes first, so missing or unknown text gives the same value as the stored text
// "Default".
enum class TApportionMethod : std::uint8_t { Default, ERV, Area, Number };
inline constexpr std::array<std::string_view, 4> ApportionMethodNames{"Default", "ERV", "Area",
                                                                      "Number"};
template <>
struct EnumNames<TApportionMethod> {
  static constexpr const auto& Table = ApportionMethodNames;
  static_assert(Table.size() == static_cast<std::size_t>(TApportionMethod::Number) + 1);
};

enum class TApportionRentMethod : std::uint8_t { Standard, Period };
inline constexpr std::array<std::string_view, 2> ApportionRentMethodNames{"Standard", "Period"};
template <>
struct EnumNames<TApportionRentMethod> {
  static constexpr const auto& Table = ApportionRentMethodNames;
  static_assert(Table.size() == static_cast<std::size_t>(TApportionRentMethod::Period) + 1);
};

// The British spelling is what is matched: "Amortized" with a z is not found and reads as
// Interest.
enum class TLoanType : std::uint8_t { Interest, Amortised };
inline constexpr std::array<std::string_view, 2> LoanTypeNames{"Interest", "Amortised"};
template <>
struct EnumNames<TLoanType> {
  static constexpr const auto& Table = LoanTypeNames;
  static_assert(Table.size() == static_cast<std::size_t>(TLoanType::Amortised) + 1);
};

enum class TLoanValue : std::uint8_t { Amount, Purchase };
inline constexpr std::array<std::string_view, 2> LoanValueNames{"Amount", "Purchase"};
template <>
struct EnumNames<TLoanValue> {
  static constexpr const auto& Table = LoanValueNames;
  static_assert(Table.size() == static_cast<std::size_t>(TLoanValue::Purchase) + 1);
};

// The ordinals 0, 1 and 2 are positions in the table, not the 1, 4 and 12 periods in a year, so a
// calculation has to map each value to its own count.
enum class TCompounding : std::uint8_t { Annually, Quarterly, Monthly };
inline constexpr std::array<std::string_view, 3> CompoundingNames{"Annually", "Quarterly",
                                                                  "Monthly"};
template <>
struct EnumNames<TCompounding> {
  static constexpr const auto& Table = CompoundingNames;
  static_assert(Table.size() == static_cast<std::size_t>(TCompounding::Monthly) + 1);
};

}  // namespace brantor
