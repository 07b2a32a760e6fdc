/*
 * Pins the conversion between enum values and their texts, in both directions. The typed tests run
 * once for each enum in AllEnums and check properties that hold for all of them: a round trip in
 * any letter case, and the fallback to the first value. ExpectTexts then compares each table with
 * literal texts, which the round trip can't do because it takes its texts from the table itself.
 * The remaining tests cover look-ups in a table passed as an argument, the order of matching, and
 * texts that several enums share.
 */
#include "core/enums/enum_names.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {
namespace {

std::string Upper(std::string_view text) {
  std::string result(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string Lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Empty fixture: it exists so that the typed tests have a class template to be instantiated with
// each enum.
template <typename E>
class EnumNamesTest : public ::testing::Test {};

using AllEnums =
    ::testing::Types<TAreaUnit, TDataFileStatus, TCapMethod, TYPMethod, TWeekDay,
                     TPurchCostsPosition, THardcoreMethod, TReversionEvent, TRunningYieldsBasis,
                     TAreaType, TBreakRule, TCostBasis, TCostType, TCostSchedule, TTriggerEvent,
                     TManualAuto, TOverageEvent, TLeaseType, TBreakType, TRecurrenceType,
                     TRecurrenceAmount, TGrossNet, TRentRecurrence, THeadRentMethod,
                     THeadRentGearedTo, THeadRentValuation, THeadRentDeduction, TAmountType,
                     TApportionMethod, TApportionRentMethod, TLoanType, TLoanValue, TCompounding>;
// A new enum has to be added to AllEnums by hand, otherwise neither typed test runs for it.
TYPED_TEST_SUITE(EnumNamesTest, AllEnums);

TYPED_TEST(EnumNamesTest, EveryValueRoundTripsInAnyLetterCase) {
  const auto& table = EnumNames<TypeParam>::Table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The table index is taken as the enum value, so the enumerators must run from 0 without gaps,
    // in table order.
    const auto value = static_cast<TypeParam>(i);
    const std::string_view text = EnumToText(value);
    EXPECT_EQ(TextToEnum<TypeParam>(text), value) << text;
    EXPECT_EQ(TextToEnum<TypeParam>(Upper(text)), value) << text;
    EXPECT_EQ(TextToEnum<TypeParam>(Lower(text)), value) << text;
  }
}

TYPED_TEST(EnumNamesTest, UnknownOrEmptyTextGivesTheFirstValue) {
  // TypeParam{} is the value 0, the first entry of the table. Unknown text therefore can't be told
  // from the first name by the result alone.
  for (std::string_view text : {"", "No Such Value", " Gross", "Gross "}) {
    EXPECT_EQ(TextToEnum<TypeParam>(text), TypeParam{}) << text;
  }
  // The longest table here has seven texts, so 200 lies past the end of each one and must give an
  // empty text instead of reading beyond the table.
  EXPECT_EQ(EnumToText(static_cast<TypeParam>(200)), "");
}

// The texts of E in ordinal order, the table holding no more nor fewer.
template <NamedEnum E>
void ExpectTexts(const std::vector<std::string_view>& expected) {
  std::vector<std::string_view> texts;
  for (std::size_t i = 0; i < EnumNames<E>::Table.size(); ++i) {
    texts.push_back(EnumToText(static_cast<E>(i)));
  }
  // Comparing whole vectors checks count, order and spelling together: an added, dropped or moved
  // name fails even if the enum still round-trips.
  EXPECT_EQ(texts, expected) << "in the texts of " << expected.front();
}

// Model documents store these texts: each one is part of the file format.
TEST(EnumNamesTest, EveryValueHasTheTextModelDocumentsStore) {
  ExpectTexts<TAreaUnit>({"Feet", "Metres", "Acres", "Hectares"});
  ExpectTexts<TDataFileStatus>({"OK", "Bad Password", "Not found"});
  ExpectTexts<TCapMethod>({"Term Reversion", "Hardcore", "Shortcut DCF", "Initial Yield"});
  ExpectTexts<TYPMethod>({"Annually in Arrears", "Quarterly in Advance", "Monthly in Advance"});
  ExpectTexts<TWeekDay>(
      {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"});
  ExpectTexts<TPurchCostsPosition>({"Before", "After"});
  ExpectTexts<THardcoreMethod>({"Single Rate", "Layer Rate"});
  ExpectTexts<TReversionEvent>({"Next", "Review", "Relet"});
  ExpectTexts<TRunningYieldsBasis>({"Gross", "Net", "NetSay"});
  ExpectTexts<TAreaType>({"Normal", "Retail", "Parking", "Site", "ITZA"});
  // "None" is the last value here, not the first, so an unknown break rule reads as "Selected".
  ExpectTexts<TBreakRule>({"Selected", "Next Tenant", "Next Landlord", "Next Mutual", "None"});
  ExpectTexts<TCostBasis>({"Amount", "Passing Rent", "ERV", "Rate"});
  ExpectTexts<TCostType>({"Income", "Capital"});
  ExpectTexts<TCostSchedule>({"Recurring", "Non-Recurring", "Trigger", "Void Period"});
  ExpectTexts<TTriggerEvent>({"Review", "Relet", "Vacant", "Tenant Break", "Landlord Break"});
  ExpectTexts<TManualAuto>({"Manual", "Auto"});
  ExpectTexts<TOverageEvent>(
      {"First Review", "Second Review", "Breakthrough", "Catchup", "Lease Expiry", "Date"});
  ExpectTexts<TLeaseType>({"Normal", "Index Linked"});
  ExpectTexts<TBreakType>({"Absolute", "Relative"});
  ExpectTexts<TRecurrenceType>({"Yearly", "Monthly", "Weekly"});
  ExpectTexts<TRecurrenceAmount>({"Annual", "Total"});
  ExpectTexts<TGrossNet>({"Gross", "Net"});
  ExpectTexts<TRentRecurrence>(
      {"Quarter Days", "Weekly", "Monthly", "Quarterly", "Half Yearly", "Yearly"});
  ExpectTexts<THeadRentMethod>({"Profile", "As When"});
  ExpectTexts<THeadRentGearedTo>({"Passing Rent", "Rental Value"});
  ExpectTexts<THeadRentValuation>({"Income Deduction", "Capital Value"});
  ExpectTexts<THeadRentDeduction>({"Each Unit", "Total Gross Rent"});
  ExpectTexts<TAmountType>({"Amount", "Percentage"});
  ExpectTexts<TApportionMethod>({"Default", "ERV", "Area", "Number"});
  ExpectTexts<TApportionRentMethod>({"Standard", "Period"});
  ExpectTexts<TLoanType>({"Interest", "Amortised"});
  ExpectTexts<TLoanValue>({"Amount", "Purchase"});
  ExpectTexts<TCompounding>({"Annually", "Quarterly", "Monthly"});
}

// Given a table, TextToEnum answers with a position to compare with a number; given an enum type,
// it answers with a value of that enum.
TEST(EnumNamesTest, LooksUpByTableAndIgnoresCase) {
  EXPECT_EQ(TextToEnum(CapMethodNames, "Hardcore"), 1);
  EXPECT_EQ(TextToEnum(CapMethodNames, "SHORTCUT DCF"), 2);
  // "Yards" is in no entry, so the result is 0, the same as for "Feet".
  EXPECT_EQ(TextToEnum(AreaUnitNames, "Yards"), 0);
  EXPECT_EQ(EnumToText(TAreaUnit{}), "Feet");
  EXPECT_EQ(EnumToText(TBreakRule{}), "Selected");
  EXPECT_EQ(EnumToText(TCostSchedule::NonRecurring), "Non-Recurring");
  EXPECT_EQ(TextToEnum<TWeekDay>("saturday"), TWeekDay::Saturday);
}

// A text written exactly as a later name still reads as the first name equal to it ignoring case.
TEST(EnumNamesTest, TheFirstNameEqualIgnoringCaseComesBeforeALaterExactOne) {
  constexpr std::array<std::string_view, 3> names{"Open", "Shut", "OPEN"};
  // "OPEN" stands at index 2, but the search meets "Open" at index 0 first and that already
  // matches when case is ignored.
  EXPECT_EQ(TextToEnum(names, "OPEN"), 0);
  EXPECT_EQ(TextToEnum(names, "Open"), 0);
  EXPECT_EQ(TextToEnum(names, "Shut"), 1);
  EXPECT_EQ(TextToEnum(names, "sHUT"), 1);
  // This 0 comes from the fallback, not from a match with "Open".
  EXPECT_EQ(TextToEnum(names, "Ajar"), 0);
}

TEST(EnumNamesTest, SharedTextsResolveWithinTheTablePassed) {
  EXPECT_EQ(TextToEnum(RunningYieldsBasisNames, "Gross"), 0);
  // The whole text has to match: "Net" gives 1 and "NetSay" gives 2, although one begins with the
  // other.
  EXPECT_EQ(TextToEnum(RunningYieldsBasisNames, "Net"), 1);
  EXPECT_EQ(TextToEnum(RunningYieldsBasisNames, "NetSay"), 2);
  EXPECT_EQ(TextToEnum(GrossNetNames, "net"), 1);
  EXPECT_EQ(TextToEnum(CostBasisNames, "Amount"), 0);
  EXPECT_EQ(TextToEnum(LoanValueNames, "Amount"), 0);
  // "Rental Value" belongs to the THeadRentGearedTo texts. The cost basis table lacks it, so the
  // answer is the fallback 0.
  EXPECT_EQ(TextToEnum(CostBasisNames, "Rental Value"), 0);
  EXPECT_EQ(TextToEnum(HeadRentGearedToNames, "Passing Rent"), 0);
  // The same text has different positions: "Passing Rent" is 1 among the cost bases but 0 in the
  // table on the line above.
  EXPECT_EQ(TextToEnum(CostBasisNames, "Passing Rent"), 1);
  // "Review" is value 1 of TReversionEvent and value 0 of TTriggerEvent, so the enum type named in
  // the call decides the result.
  EXPECT_EQ(TextToEnum<TReversionEvent>("Review"), TReversionEvent::Review);
  EXPECT_EQ(TextToEnum<TTriggerEvent>("Review"), TTriggerEvent::Review);
  EXPECT_EQ(TextToEnum<TTriggerEvent>("Relet"), TTriggerEvent::Relet);
  EXPECT_EQ(TextToEnum<TReversionEvent>("Relet"), TReversionEvent::Relet);
  EXPECT_EQ(TextToEnum<TLeaseType>("NORMAL"), TLeaseType::Normal);
  EXPECT_EQ(TextToEnum<TAreaType>("itza"), TAreaType::ITZA);
  EXPECT_EQ(TextToEnum<TApportionMethod>("erv"), TApportionMethod::ERV);
  // "Rate" is a TCostBasis text at position 3, but it is unknown to this table and so falls back
  // to 0.
  EXPECT_EQ(TextToEnum(ApportionMethodNames, "Rate"), 0);
}

}  // namespace
}  // namespace brantor
