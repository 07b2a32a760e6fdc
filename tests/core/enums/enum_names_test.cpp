#include "core/enums/enum_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace brantor {
namespace {

std::string Upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

std::string Lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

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
TYPED_TEST_SUITE(EnumNamesTest, AllEnums);

TYPED_TEST(EnumNamesTest, EveryValueRoundTripsInAnyLetterCase) {
  const auto& table = EnumNames<TypeParam>::Table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto value = static_cast<TypeParam>(i);
    const std::string_view text = EnumToText(value);
    EXPECT_EQ(TextToEnum<TypeParam>(text), value) << text;
    EXPECT_EQ(TextToEnum<TypeParam>(Upper(text)), value) << text;
    EXPECT_EQ(TextToEnum<TypeParam>(Lower(text)), value) << text;
  }
}

TYPED_TEST(EnumNamesTest, UnknownOrEmptyTextGivesTheFirstValue) {
  for (std::string_view text : {"", "No Such Value", " Gross", "Gross "}) {
    EXPECT_EQ(TextToEnum<TypeParam>(text), TypeParam{}) << text;
  }
  EXPECT_EQ(EnumToText(static_cast<TypeParam>(200)), "");
}

TEST(EnumNamesTest, LooksUpByTableAndIgnoresCase) {
  EXPECT_EQ(TextToEnum(CapMethodNames, "Hardcore"), 1);
  EXPECT_EQ(TextToEnum(CapMethodNames, "SHORTCUT DCF"), 2);
  EXPECT_EQ(TextToEnum(AreaUnitNames, "Yards"), 0);
  EXPECT_EQ(EnumToText(TAreaUnit{}), "Feet");
  EXPECT_EQ(EnumToText(TBreakRule{}), "Selected");
  EXPECT_EQ(EnumToText(TCostSchedule::NonRecurring), "Non-Recurring");
  EXPECT_EQ(TextToEnum<TWeekDay>("saturday"), TWeekDay::Saturday);
}

TEST(EnumNamesTest, SharedTextsResolveWithinTheTablePassed) {
  EXPECT_EQ(TextToEnum(RunningYieldsBasisNames, "Gross"), 0);
  EXPECT_EQ(TextToEnum(RunningYieldsBasisNames, "Net"), 1);
  EXPECT_EQ(TextToEnum(RunningYieldsBasisNames, "NetSay"), 2);
  EXPECT_EQ(TextToEnum(GrossNetNames, "net"), 1);
  EXPECT_EQ(TextToEnum(CostBasisNames, "Amount"), 0);
  EXPECT_EQ(TextToEnum(LoanValueNames, "Amount"), 0);
  EXPECT_EQ(TextToEnum(CostBasisNames, "Rental Value"), 0);
  EXPECT_EQ(TextToEnum(HeadRentGearedToNames, "Passing Rent"), 0);
  EXPECT_EQ(TextToEnum(CostBasisNames, "Passing Rent"), 1);
  EXPECT_EQ(TextToEnum<TReversionEvent>("Review"), TReversionEvent::Review);
  EXPECT_EQ(TextToEnum<TTriggerEvent>("Review"), TTriggerEvent::Review);
  EXPECT_EQ(TextToEnum<TTriggerEvent>("Relet"), TTriggerEvent::Relet);
  EXPECT_EQ(TextToEnum<TReversionEvent>("Relet"), TReversionEvent::Relet);
  EXPECT_EQ(TextToEnum<TLeaseType>("NORMAL"), TLeaseType::Normal);
  EXPECT_EQ(TextToEnum<TAreaType>("itza"), TAreaType::ITZA);
  EXPECT_EQ(TextToEnum<TApportionMethod>("erv"), TApportionMethod::ERV);
  EXPECT_EQ(TextToEnum(ApportionMethodNames, "Rate"), 0);
}

}  // namespace
}  // namespace brantor
