/*
 * Checks VCapProfile and its list: the rate labels by method, the starting values, what Assign
 * copies, how sensitivity steps are undone, and index checks. A rate is a TSADouble with a current
 * Value and a saved Base, and two tests walk the five rates through pointers so that they are all
 * treated alike.
 */
#include "core/profiles/cap_profile.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "core/runtime/error.h"

namespace brantor {
namespace {

struct RateNameCase {
  TCapMethod method;
  int index;
  std::string_view name;
};

// googletest finds this by argument-dependent lookup and shows it when a case fails. The method is
// printed as a number because some cases are cast from a bare number.
void PrintTo(const RateNameCase& c, std::ostream* os) {
  *os << "method " << static_cast<int>(c.method) << " rate " << c.index;
}

class CapProfileRateNameTest : public ::testing::TestWithParam<RateNameCase> {};

TEST_P(CapProfileRateNameTest, LabelsEachRateByMethod) {
  const RateNameCase& c = GetParam();
  EXPECT_EQ(VCapProfile::GetRateName(c.method, c.index), c.name);
}

// Rate 2 is the excess rate except under ShortcutDCF, where it is the implied growth rate. The
// last four cases pass an index or method outside the table and get an empty label rather than an
// error.
INSTANTIATE_TEST_SUITE_P(
    Names, CapProfileRateNameTest,
    ::testing::Values(RateNameCase{TCapMethod::TermReversion, 0, "Term rate"},
                      RateNameCase{TCapMethod::TermReversion, 1, "Reversion rate"},
                      RateNameCase{TCapMethod::TermReversion, 2, "Excess rate"},
                      RateNameCase{TCapMethod::Hardcore, 0, "Core rate"},
                      RateNameCase{TCapMethod::Hardcore, 1, "Layer rate"},
                      RateNameCase{TCapMethod::Hardcore, 2, "Excess rate"},
                      RateNameCase{TCapMethod::ShortcutDCF, 0, "Initial (all-risks yield)"},
                      RateNameCase{TCapMethod::ShortcutDCF, 1, "Equated yield"},
                      RateNameCase{TCapMethod::ShortcutDCF, 2, "Implied growth rate"},
                      RateNameCase{TCapMethod::InitialYield, 0, "Initial rate"},
                      RateNameCase{TCapMethod::InitialYield, 1, "Rate2"},
                      RateNameCase{TCapMethod::InitialYield, 2, "Excess rate"},
                      RateNameCase{TCapMethod::ShortcutDCF, 3, ""},
                      RateNameCase{TCapMethod::Hardcore, -1, ""},
                      RateNameCase{static_cast<TCapMethod>(4), 0, ""},
                      RateNameCase{static_cast<TCapMethod>(255), 1, ""}));

TEST(CapProfile, StartsAsTermReversionWithZeroRates) {
  const VCapProfile profile;
  EXPECT_EQ(profile.Method, TCapMethod::TermReversion);
  EXPECT_EQ(profile.ExitMethod, TCapMethod::TermReversion);
  for (const TSADouble* rate : {&profile.Rate1, &profile.Rate2, &profile.ExcessRate,
                                &profile.ExitRate1, &profile.ExitRate2}) {
    EXPECT_EQ(rate->Value, 0);
    EXPECT_EQ(rate->Base, 0);
  }
}

TEST(CapProfile, AssignCopiesMethodsAndBothValuesOfEveryRateButNotTheIdentity) {
  VCapProfile source;
  source.Name = "Prime retail";
  source.Method = TCapMethod::Hardcore;
  source.ExitMethod = TCapMethod::InitialYield;
  TSADouble* rates[] = {&source.Rate1, &source.Rate2, &source.ExcessRate, &source.ExitRate1,
                        &source.ExitRate2};
  for (int i = 0; i < 5; ++i) {
    // Save keeps the current Value as Base, so setting Value again afterwards leaves the two
    // apart: rate 2 ends with Base 7 and Value 12. The distinct numbers would expose a rate copied
    // into the wrong place.
    rates[i]->Value = 5 + i;
    rates[i]->Save();
    rates[i]->Value = 10 + i;
  }

  VCapProfile copy;
  copy.Assign(source);
  EXPECT_EQ(copy.Name, "Prime retail");
  EXPECT_NE(copy.GetID(), source.GetID());
  EXPECT_EQ(copy.Method, TCapMethod::Hardcore);
  EXPECT_EQ(copy.ExitMethod, TCapMethod::InitialYield);
  const TSADouble* copied[] = {&copy.Rate1, &copy.Rate2, &copy.ExcessRate, &copy.ExitRate1,
                               &copy.ExitRate2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(copied[i]->Base, 5 + i) << "rate " << i;
    EXPECT_EQ(copied[i]->Value, 10 + i) << "rate " << i;
  }
}

TEST(CapProfile, SensitivityStepsOnItsRatesAreUndoneByTheirGuards) {
  VCapProfile profile;
  profile.Rate1.Value = 6;
  profile.Rate2.Value = 7;
  {
    // The guards must be taken before the steps, as they put back the values when the block ends.
    SADoubleGuard rate1(profile.Rate1);
    SADoubleGuard rate2(profile.Rate2);
    // Step 0 of 3 is one increment down and step 2 one up. The flag selects a percentage: 6 - 0.5
    // is 5.5, but 7 plus 10 % is 7.7.
    profile.Rate1.SetStep(0, 3, false, 0.5);
    profile.Rate2.SetStep(2, 3, true, 10);
    EXPECT_DOUBLE_EQ(profile.Rate1.Value, 5.5);
    EXPECT_DOUBLE_EQ(profile.Rate2.Value, 7.7);
  }
  EXPECT_EQ(profile.Rate1.Value, 6);
  EXPECT_EQ(profile.Rate2.Value, 7);
}

TEST(CapProfileList, FindsProfilesByIndexAndRefusesOthers) {
  VCapProfileList list(nullptr, true);
  auto* first = new VCapProfile(&list);
  auto* second = new VCapProfile(&list);
  list.Add(first);
  list.Add(second);
  EXPECT_EQ(list.GetProfile(1), second);
  EXPECT_EQ(second->OwnerList, &list);
  // With two profiles the valid indexes are 0 and 1, so 2 is the first one refused.
  EXPECT_THROW(list.GetProfile(2), EVError);
}

}  // namespace
}  // namespace brantor
