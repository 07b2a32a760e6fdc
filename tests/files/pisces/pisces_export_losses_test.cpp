// A PISCES export names, property by property and unit by unit, what its version cannot carry and
// would change a figure; the file is written all the same, and a model it carries whole says
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_saver.h"
#include "files/pisces/pisces_writers.h"
#include "pisces_writer_fakes.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// Kestrel Fund's one property, Kestrel Parade, valued on 1/1/2010 as its portfolio is, with
// Unit 1 let from 2008 on rates of its own.
void BuildParade(VData& data) {
  data.Model.Portfolio.Name = "Kestrel Fund";
  data.Model.Portfolio.Date = EncodeDate(2010, 1, 1);
  VProperty& parade = data.Model.Portfolio.Properties.AddProperty();
  parade.Name = "Kestrel Parade";
  parade.Date = parade.DCF->StartDate = EncodeDate(2010, 1, 1);
  parade.DCF->ExitDate = EncodeDate(2020, 1, 1);
  std::unique_ptr<VUnit> unit = parade.Units.NewUnit();
  unit->Name = "Unit 1";
  unit->CurrentRent = Money::FromDouble(40000);
  unit->ERV.Value = 36000;
  unit->Lease.StartDate = EncodeDate(2008, 3, 25);
  unit->Lease.ExpiryDate = EncodeDate(2023, 3, 24);
  unit->Lease.ReviewFrequency = 5;
  unit->NextReviewDate = EncodeDate(2013, 3, 25);
  unit->LocalCapProfile.Rate1.Value = 7;
  unit->LocalCapProfile.Rate2.Value = 8;
  parade.Units.Add(unit.release());
}

VProperty& Parade(VData& data) {
  return *data.Model.Portfolio.Properties.GetItem(0);
}

VUnit& Unit1(VData& data) {
  return *Parade(data).Units.GetItem(0);
}

VValuationSettings& OwnSettings(VData& data) {
  Parade(data).ValuationSettings.OverrideParent = true;
  return Parade(data).ValuationSettings;
}

// What the export of data as version says, having written the file.
std::vector<std::string> Losses(const std::string& version, VData& data) {
  testing::TempFolder folder;
  VSilentProgress progress;
  pisces_test::PresetFigures figures;
  pisces_test::CountedIdentities identities;
  FixedClock clock(EncodeDate(2011, 7, 4));
  VPISCESSaver saver(progress, clock);
  const std::unique_ptr<VPISCESWriterBase> writer =
      CreatePISCESWriter(version, saver.Document, progress, figures, identities);
  const std::string fileName = folder.PathOf("parade.pie");
  EXPECT_TRUE(saver.Save(fileName, data, "", *writer));
  EXPECT_FALSE(pisces_test::ReadFile(fileName).empty());
  return writer->GetLosses();
}

TEST(PISCESExportLossesTest, AModelTheVersionCarriesWholeSaysNothing) {
  for (const char* version : {"1.5", "1.6.1"}) {
    VData data;
    BuildParade(data);
    EXPECT_EQ(Losses(version, data), std::vector<std::string>{}) << version;
  }
}

TEST(PISCESExportLossesTest, EachFeatureTheVersionCannotCarryIsNamed) {
  const std::string parade = "Kestrel Parade: ";
  const std::string unit = "Kestrel Parade, Unit 1: ";
  const struct {
    const char* feature;
    std::function<void(VData&)> use;
    std::string v15;  // what 1.5 says; nothing when empty
    std::string v161;
  } cases[] = {
      {"relet terms",
       [](VData& d) {
         Unit1(d).NextLease.RentFreePeriod = 6;
         Unit1(d).NextLease.ReletProbability = 80;
       },
       unit + "the relet rent-free period and probability",
       unit + "the relet rent-free period and probability"},
      {"exit method",
       [](VData& d) { Unit1(d).LocalCapProfile.ExitMethod = TCapMethod::InitialYield; },
       unit + "the exit method", unit + "the exit method"},
      {"growth after the first year",
       [](VData& d) {
         Unit1(d).LocalGrowthProfile.StartYear = 2010;
         Unit1(d).LocalGrowthProfile.SetRate(0, 2);
         Unit1(d).LocalGrowthProfile.SetRate(1, 3);
       },
       unit + "the growth after the first year", unit + "the growth after the first year"},
      {"index-linked rent", [](VData& d) { Unit1(d).LeaseType = TLeaseType::IndexLinked; },
       unit + "the index-linked rent", unit + "the index-linked rent"},
      {"gearing", [](VData& d) { Unit1(d).Gearing = 90; }, "", unit + "the gearing"},
      {"holding over", [](VData& d) { Unit1(d).HoldingOver = true; }, "", unit + "holding over"},
      {"inactive break",
       [](VData& d) {
         auto brk = std::make_unique<VBreak>();
         brk->Date = EncodeDate(2018, 3, 25);
         brk->Tenant = true;
         Unit1(d).Breaks.Add(std::move(brk));
       },
       "", unit + "the breaks not assumed active"},
      {"rents kept by hand", [](VData& d) { Unit1(d).RentalProfile.Auto = false; }, "",
       unit + "the rents kept by hand"},
      {"manual purchase", [](VData& d) { Parade(d).Purchase.Method = TManualAuto::Manual; },
       parade + "the purchase price set by hand", parade + "the purchase price set by hand"},
      {"manual sale", [](VData& d) { Parade(d).Sale.Method = TManualAuto::Manual; },
       parade + "the sale price set by hand", parade + "the sale price set by hand"},
      {"VAT", [](VData& d) { Parade(d).VATElected = true; }, parade + "the VAT election",
       parade + "the VAT election"},
      {"seller's costs", [](VData& d) { Parade(d).Sale.Costs.SellersCost.Amount = 2; },
       parade + "the seller's costs", parade + "the seller's costs"},
      {"single yield", [](VData& d) { Parade(d).UseSingleYield = true; },
       parade + "the single yield", parade + "the single yield"},
      {"running yields",
       [](VData& d) { OwnSettings(d).RunningYieldsBasis = TRunningYieldsBasis::Net; },
       parade + "the running yields' basis", parade + "the running yields' basis"},
      {"reversion event", [](VData& d) { OwnSettings(d).ReversionEvent = TReversionEvent::Relet; },
       parade + "the reversion event", parade + "the reversion event"},
      {"dual rate on excess", [](VData& d) { OwnSettings(d).DualRateOnExcess = true; },
       parade + "the dual rate on the excess", parade + "the dual rate on the excess"},
      {"monthly years' purchase",
       [](VData& d) { OwnSettings(d).YPMethod = TYPMethod::MonthlyInAdvance; },
       parade + "the monthly years' purchase", ""},
      {"rates for every unit", [](VData& d) { Parade(d).GlobalAssumptions.Rates.Apply = true; },
       parade + "the rates applied to every unit", parade + "the rates applied to every unit"},
      {"profiles of one name",
       [](VData& d) {
         auto* retail = new VCapProfile(&Parade(d).CapProfiles);
         retail->Name = "Retail";
         Parade(d).CapProfiles.Add(retail);
         auto* fund = new VCapProfile(&d.Model.Portfolio.CapProfiles);
         fund->Name = "Retail ";
         fund->Rate1.Value = 7;
         d.Model.Portfolio.CapProfiles.Add(fund);
         Unit1(d).CapProfileRef.SetObject(*fund);
       },
       unit + "the rates of the portfolio's capitalisation profile \"Retail\", which shares its "
              "name with one of the property's",
       unit + "the rates of the portfolio's capitalisation profile \"Retail\", which shares its "
              "name with one of the property's"},
      {"portfolio's date", [](VData& d) { d.Model.Portfolio.Date = EncodeDate(2011, 1, 1); },
       "Kestrel Fund: the valuation date", "Kestrel Fund: the valuation date"},
      {"portfolio's currency", [](VData& d) { d.Model.Portfolio.CurrencyCode = "EUR"; },
       "Kestrel Fund: the currency", "Kestrel Fund: the currency"},
  };
  for (const auto& c : cases) {
    for (const char* version : {"1.5", "1.6.1"}) {
      SCOPED_TRACE(std::string(c.feature) + ", " + version);
      VData data;
      BuildParade(data);
      c.use(data);
      const std::string& expected = std::string(version) == "1.5" ? c.v15 : c.v161;
      EXPECT_EQ(Losses(version, data),
                expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
  }
}

// Two things lost of one unit share its line; each property and unit has a line of its own.
TEST(PISCESExportLossesTest, OneLinePropertyByPropertyAndUnitByUnit) {
  VData data;
  BuildParade(data);
  Parade(data).VATElected = true;
  Parade(data).Purchase.Method = TManualAuto::Manual;
  Unit1(data).NextLease.RentFreePeriod = 3;
  Unit1(data).LocalCapProfile.ExitMethod = TCapMethod::Hardcore;
  EXPECT_EQ(Losses("1.5", data),
            (std::vector<std::string>{
                "Kestrel Parade: the purchase price set by hand and the VAT election",
                "Kestrel Parade, Unit 1: the relet rent-free period and the exit method"}));
}

}  // namespace
}  // namespace brantor
