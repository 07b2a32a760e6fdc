// A valuer's model exported as PISCES and imported again is valued as it was, in each version.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/number_format.h"
#include "core/runtime/progress.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/property_valuation_builder.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces_figures.h"
#include "pisces_round_trip.h"
#include "pisces_writer_fakes.h"
#include "support/let_unit_model.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using pisces_test::AddCapProfile;
using testing::Day;

VUnit& AddUnit(VProperty& property, const std::string& name) {
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  unit->Name = name;
  unit->Tenant = name + " tenant";
  VUnit& added = *unit;
  property.Units.Add(unit.release());
  return added;
}

// Let for fifteen years from 2008 at rent, reviewed every five years, the next in 2013.
void LetFrom2008(VUnit& unit, double rent, double erv) {
  unit.Lease.StartDate = Day(25, 3, 2008);
  unit.Lease.ExpiryDate = Day(24, 3, 2023);
  unit.Lease.ReviewFrequency = 5;
  unit.NextReviewDate = Day(25, 3, 2013);
  unit.CurrentRent = Money::FromDouble(rent);
  unit.ERV.Value = erv;
}

// Kestrel Parade, valued on 1/1/2010 like its portfolio and on the portfolio's quarterly years'
// purchase: Unit 1 let over its rental value on the shared "Parade shops" profile, with a growth
// profile of the property; Unit 2 let last month with a year rent free, valued by initial yield
// on a profile of its own name; Unit 3 by initial yield on rates of its own, with a service
// charge shortfall and a repair of its own; the Workshop on the portfolio's "Fund workshops"
// profile, with a tenant's break four years into its lease. Unit 3 pays monthly in advance on the
// 28th. The property pays stamp duty and has a roof to mend. Osprey House, held on a head
// lease, valued dual rate and with a 9-month final void for every unit, is left out of the
// portfolio's figures, and its Suite B out of its own; Suite A is valued hardcore on its own
// rates.
void BuildKestrel(VData& data) {
  testing::KnowPounds();
  data.Model.Portfolio.Name = "Kestrel Fund";
  data.Model.Portfolio.Date = Day(1, 1, 2010);
  data.Model.Portfolio.ValuationSettings.YPMethod = TYPMethod::QuarterlyInAdvance;
  auto* workshops = new VCapProfile(&data.Model.Portfolio.CapProfiles);
  workshops->Name = "Fund workshops";
  workshops->Rate1.Value = 8;
  workshops->Rate2.Value = 9;
  workshops->ExitRate1.Value = workshops->ExitRate2.Value = 9.5;
  data.Model.Portfolio.CapProfiles.Add(workshops);
  VProperty& parade = data.Model.Portfolio.Properties.AddProperty();
  parade.Name = "Kestrel Parade";
  parade.CurrencyCode = "GBP";
  parade.Date = Day(1, 1, 2010);
  parade.DCF->StartDate = parade.Date;
  parade.DCF->ExitDate = Day(1, 1, 2020);
  parade.DCF->DiscountRate = 8;
  parade.Purchase.Gross = Money::FromDouble(400000);
  parade.Purchase.Costs.PurchasersCosts.Add({"Stamp duty", TAmountType::Percentage, 5.8, 0});

  VCapProfile& shops = AddCapProfile(parade, "Parade shops", TCapMethod::TermReversion, 7, 8);
  shops.ExcessRate.Value = 9;
  shops.ExitRate1.Value = 7.5;
  shops.ExitRate2.Value = 8.5;
  VCapProfile& initial = AddCapProfile(parade, "Initial yield", TCapMethod::InitialYield, 6.5, 6.5);
  initial.ExitRate1.Value = initial.ExitRate2.Value = 7;
  auto* growth = new VRateProfile(&parade.GrowthProfiles);
  growth->Name = "Retail growth";
  growth->StartYear = 2010;
  growth->SetRate(0, 3);
  parade.GrowthProfiles.Add(growth);

  VUnit& let = AddUnit(parade, "Unit 1");
  LetFrom2008(let, 40000, 36000);
  let.CapProfileRef.SetObject(shops);
  let.GrowthProfileRef.SetObject(*growth);
  let.Lease.UpwardOnly = true;
  let.Overage.Enabled = true;

  VUnit& rentFree = AddUnit(parade, "Unit 2");
  rentFree.Lease.StartDate = Day(1, 12, 2009);
  rentFree.Lease.ExpiryDate = Day(30, 11, 2019);
  rentFree.Lease.ReviewFrequency = 5;
  rentFree.NextReviewDate = Day(1, 12, 2014);
  rentFree.RentFreePeriod = 12;
  rentFree.CurrentRent = Money::FromDouble(30000);
  rentFree.ERV.Value = 30000;
  rentFree.CapProfileRef.SetObject(initial);

  VUnit& own = AddUnit(parade, "Unit 3");
  LetFrom2008(own, 20000, 24000);
  own.FinalVoidPeriod = 6;
  own.LocalCapProfile.Method = TCapMethod::InitialYield;
  own.LocalCapProfile.Rate1.Value = 6.75;
  own.LocalCapProfile.Rate2.Value = 7.75;
  own.LocalCapProfile.ExitRate1.Value = own.LocalCapProfile.ExitRate2.Value = 8;
  own.LocalGrowthProfile.StartYear = 2010;
  own.LocalGrowthProfile.SetRate(0, 2);
  own.RentReceived.Recurrence = TRentRecurrence::Monthly;
  own.RentReceived.Advance = true;
  own.RentReceived.DayOfMonth = 28;
  VUnit& workshop = AddUnit(parade, "Workshop");
  LetFrom2008(workshop, 15000, 16000);
  workshop.CapProfileRef.SetObject(*workshops);
  // The tenant may break four years into the lease, on 25/3/2012, and is assumed to.
  auto brk = std::make_unique<VBreak>();
  brk->BreakType = TBreakType::Relative;
  brk->Years = 4;
  brk->Tenant = true;
  workshop.Breaks.SetActiveBreakIndex(workshop.Breaks.Add(std::move(brk)));

  const struct {
    const char* name;
    TCostType type;
    double amount;
    VUnit* unit;
  } costs[] = {{"Roof", TCostType::Capital, 15000, nullptr},
               {"Service charge shortfall", TCostType::Income, 1500, &own},
               {"Shopfront", TCostType::Capital, 5000, &own}};
  for (const auto& c : costs) {
    std::unique_ptr<VCost> cost = parade.Costs.NewCost();
    cost->Name = c.name;
    cost->Type = c.type;
    cost->Amount = cost->ExplicitAmount = c.amount;
    cost->Date = cost->Recurrence.StartDate = Day(1, 7, 2010);
    cost->DiscountRate = 8;
    if (c.unit != nullptr) cost->ApplyUnitRef.SetObject(*c.unit);
    parade.Costs.Add(cost.release());
  }

  VProperty& osprey = data.Model.Portfolio.Properties.AddProperty();
  osprey.Name = "Osprey House";
  osprey.CurrencyCode = "GBP";
  osprey.Date = osprey.DCF->StartDate = parade.Date;
  osprey.DCF->ExitDate = Day(1, 1, 2015);
  osprey.DCF->DiscountRate = 7;
  osprey.Include = false;
  osprey.ValuationSettings.OverrideParent = true;
  osprey.ValuationSettings.SinkingFund = 3;
  osprey.ValuationSettings.TaxRate = 40;
  osprey.GlobalAssumptions.FinalVoid.Apply = true;
  osprey.GlobalAssumptions.FinalVoid.FinalVoidPeriod = 9;
  std::unique_ptr<VTenure> tenure = osprey.Tenures.NewTenure();
  tenure->Name = "Long leasehold";
  VHeadLease& headLease = tenure->CreateHeadLease();
  headLease.Landlord = "Estate Trust";
  headLease.HeadRent = THeadRentMethod::Profile;
  headLease.Geared = false;
  headLease.CurrentRent = Money::FromDouble(5000);
  headLease.Lease.StartDate = Day(1, 1, 1990);
  headLease.Lease.ExpiryDate = Day(31, 12, 2089);
  headLease.Lease.ReviewFrequency = 25;
  headLease.NextReviewDate = Day(1, 1, 2015);
  VTenure& leasehold = *tenure;
  osprey.Tenures.Add(tenure.release());
  VUnit& office = AddUnit(osprey, "Suite A");
  office.TenureRef.SetObject(leasehold);
  LetFrom2008(office, 60000, 65000);
  office.LocalCapProfile.Method = TCapMethod::Hardcore;
  office.LocalCapProfile.Rate1.Value = 7;
  office.LocalCapProfile.Rate2.Value = 7.5;
  VUnit& stripped = AddUnit(osprey, "Suite B");
  LetFrom2008(stripped, 10000, 10000);
  stripped.Include = false;
}

struct VFigures {
  double Gross = 0;
  double Net = 0;
  double EquivalentYield = 0;
  double NPV = 0;
};

VFigures ValueProperty(VProperty& property, const VModelOptions& options) {
  VValuation valuation;
  EXPECT_TRUE(VPropertyValuationBuilder(property).Calculate(valuation, options, property.Date));
  VDCF& dcf = GetDCF(property);
  VPropertyDCFBuilder builder(property, options, dcf);
  VSilentProgress progress;
  EXPECT_TRUE(dcf.Build(builder, progress));
  return {valuation.Gross, valuation.Net, valuation.EquivalentYield, dcf.Settings.NPV};
}

// What a property's valuation and cash flow are worked out from, each named, so a difference
// names the field the file lost.
std::map<std::string, std::string> ValuedFields(const VProperty& property) {
  std::map<std::string, std::string> fields;
  const auto add = [&fields](const std::string& name, const auto& value) {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) {
      fields[name] = FloatToStr(value);
    } else {
      fields[name] = value;
    }
  };
  add("property Include", property.Include);
  add("years' purchase", static_cast<int>(property.GetValuationSettings().YPMethod));
  add("gross purchase price", property.Purchase.Gross.ToDouble());
  add("sinking fund", property.GetValuationSettings().SinkingFund);
  for (VCost* cost : property.Costs.Items()) {
    const std::string name = "cost " + cost->Name;
    add(name + " amount", cost->Amount);
    add(name + " for the whole property", cost->IsForProperty());
  }
  for (VUnit* unit : property.Units.Items()) {
    const std::string name = unit->Name + " ";
    const VCapProfile& rates = unit->GetCapProfile();
    add(name + "Include", unit->Include);
    // A unit's own rates may come back as a profile of its name, which only it uses.
    const bool own = unit->CapProfileRef.UsesLocal() || rates.Name == unit->Name;
    add(name + "capitalisation profile", own ? "(own)" : rates.Name);
    add(name + "capitalisation method", static_cast<int>(rates.Method));
    add(name + "rate 1", rates.Rate1.Value);
    add(name + "rate 2", rates.Rate2.Value);
    add(name + "over-rented rate", rates.ExcessRate.Value);
    add(name + "exit rate 1", rates.ExitRate1.Value);
    add(name + "exit rate 2", rates.ExitRate2.Value);
    const VRateProfile& growth = unit->GetGrowthProfile();
    add(name + "growth rate", growth.GetRate(0));
    add(name + "growth start year", growth.StartYear);
    add(name + "rent free", unit->RentFreePeriod);
    add(name + "final void", unit->Assumptions.GetFinalVoid().GetFinalVoidPeriod());
    add(name + "upward only", unit->Lease.UpwardOnly);
    add(name + "over-rent", unit->Overage.Enabled);
    add(name + "tenure", unit->TenureRef.GetObject() ? "held" : "none");
    add(name + "break date", unit->GetBreakDate());
    add(name + "rent received", unit->RentReceived.GetDescription());
    add(name + "rent day", unit->RentReceived.DayOfMonth);
  }
  return fields;
}

class PISCESValuationRoundTripTest : public ::testing::TestWithParam<const char*> {
 protected:
  void ExportAndImport() {
    ASSERT_NO_FATAL_FAILURE(pisces_test::ExportAndImport(
        GetParam(), written_, read_, folder_.PathOf("kestrel.pie"), figures_, clock_, &losses_));
    ASSERT_EQ(read_.Model.Portfolio.Properties.GetCount(), 2);
  }

  std::vector<std::string> losses_;
  VData written_;
  VData read_;
  VEngineFigures figures_;
  testing::TempFolder folder_;
  FixedClock clock_{Day(4, 7, 2011)};
};

TEST_P(PISCESValuationRoundTripTest, EveryPropertyIsValuedAsBefore) {
  BuildKestrel(written_);
  ASSERT_NO_FATAL_FAILURE(ExportAndImport());
  // Everything the model holds goes into the file, so the export has nothing to tell.
  EXPECT_TRUE(losses_.empty()) << losses_.front();
  EXPECT_EQ(read_.Model.Portfolio.Date, written_.Model.Portfolio.Date);
  for (int i = 0; i < 2; ++i) {
    VProperty& before = *written_.Model.Portfolio.Properties.GetItem(i);
    VProperty& after = *read_.Model.Portfolio.Properties.GetItem(i);
    SCOPED_TRACE(before.Name);
    // The figures the file states, as the grid shows them before anything is valued again;
    // 1.5 states yields to three decimals, and both versions the say value to the pound.
    EXPECT_NEAR(GetValuation(after).EquivalentYield, GetValuation(before).EquivalentYield, 5e-4);
    EXPECT_GT(GetValuation(before).NetSay, 0);
    EXPECT_NEAR(GetValuation(after).NetSay, GetValuation(before).NetSay, 0.5);
    const auto expected = ValuedFields(before);
    auto got = ValuedFields(after);
    for (const auto& [field, value] : expected) {
      EXPECT_EQ(got[field], value) << field << " lost";
    }
    const VFigures a = ValueProperty(before, written_.Model.Options);
    const VFigures b = ValueProperty(after, read_.Model.Options);
    EXPECT_GT(a.Gross, 0);
    EXPECT_NEAR(b.Gross, a.Gross, 0.005);
    EXPECT_NEAR(b.Net, a.Net, 0.005);
    EXPECT_NEAR(b.EquivalentYield, a.EquivalentYield, 1e-9);
    EXPECT_NEAR(b.NPV, a.NPV, 0.005);
  }
}

// A one-off capital cost is valued from its own date in both versions, although it comes back
// recurring, as the export says.
TEST_P(PISCESValuationRoundTripTest, AOneOffCapitalCostIsDiscountedFromItsDate) {
  BuildKestrel(written_);
  VProperty& parade = *written_.Model.Portfolio.Properties.GetItem(0);
  std::unique_ptr<VCost> cost = parade.Costs.NewCost();
  cost->Name = "Refurbishment";
  cost->Type = TCostType::Capital;
  cost->Schedule = TCostSchedule::NonRecurring;
  cost->Amount = cost->ExplicitAmount = 10000;
  cost->Date = Day(1, 1, 2012);
  cost->DiscountRate = 8;
  parade.Costs.Add(cost.release());
  ASSERT_NO_FATAL_FAILURE(ExportAndImport());
  EXPECT_EQ(losses_, std::vector<std::string>{"Kestrel Parade: the cost \"Refurbishment\" paid "
                                              "once, which comes back as a recurring cost"});
  VProperty& read = *read_.Model.Portfolio.Properties.GetItem(0);
  VValuation valuation;
  ASSERT_TRUE(VPropertyValuationBuilder(read).Calculate(valuation, read_.Model.Options, read.Date));
  const VCapitalCosts& costs = valuation.CapitalCosts;
  int found = 0;
  for (int i = 0; i < costs.GetCount(); ++i) {
    if (costs.GetCost(i).Name != "Refurbishment") continue;
    ++found;
    // 730 days from 1/1/2010 are two years at 8 %: 10,000 / 1.08^2 = 8,573.39.
    EXPECT_NEAR(costs.GetCost(i).PresentValue, -8573.39, 0.005);
  }
  EXPECT_EQ(found, 1);
}

INSTANTIATE_TEST_SUITE_P(BothVersions, PISCESValuationRoundTripTest,
                         ::testing::Values("1.5", "1.6.1"), pisces_test::VersionName);

}  // namespace
}  // namespace brantor
