/*
 * Builds a model in memory for GoogleTest cases and exports it to files in a temporary folder.
 * SetUp adds the properties first and then fills them in by index, so the later steps rely on the
 * units and areas made by the earlier ones. Valuation results are typed in as plain numbers and no
 * engine builder is run. Export writes data_ through a saver and a writer made for that call, and
 * Exported adds a plain progress, checks the file and loads it back as XML. A test can change
 * data_ between SetUp and its export.
 */
#pragma once

// A model of two properties that uses every part of a PISCES 1.5 document, exported with preset
// figures, counted identities and a fixed clock, so each written file is reproducible.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/model/areas/area.h"
#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/costs/portfolio_cost.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/profiles/cap_profile.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces15_writer.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"
#include "files/pisces/pisces_saver.h"
#include "pisces_round_trip.h"
#include "pisces_writer_fakes.h"
#include "support/temp_folder.h"

namespace brantor::pisces15_export {

using pisces_test::CountedIdentities;
using pisces_test::ExpectWellFormed;
using pisces_test::PresetFigures;
using pisces_test::ReadFile;

// Reports no cancellation until the first Step and then reports it for good, so work that asks
// after stepping is stopped partway and not before it begins.
class CancelAfterFirst : public VSilentProgress {
 public:
  void Step() override { cancelled_ = true; }
  bool Cancelled() override { return cancelled_; }

 private:
  bool cancelled_ = false;
};

// Sets the floor alone; size, rate and type stay at their defaults unless a later step fills them
// in.
inline void AddArea(VUnit& unit, const std::string& floor) {
  auto area = std::make_unique<VArea>();
  area->Floor = floor;
  unit.Areas.Add(std::move(area));
}

// GoogleTest makes a new fixture for each test, so what one test does to data_ or the folder does
// not reach the next.
class PISCES15ExportFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.Model.Portfolio.Name = "North Fund";
    // Each inner list is a unit and each text in it an area: this property gets a unit of two
    // areas and a unit of one. LetFirstUnit needs both units, and two areas in the first. The
    // floors " first " and "FIRST" differ only in case and surrounding blanks.
    AddProperty("Abbey Parade", "P-1", {{"Ground", " first "}, {"FIRST"}});
    AddProperty("Mill House", "P-2", {{"Basement"}});
    LetFirstUnit(*data_.Model.Portfolio.Properties.GetItem(0));
    HoldOnHeadLease(*data_.Model.Portfolio.Properties.GetItem(1));
    ValueFirstProperty(*data_.Model.Portfolio.Properties.GetItem(0));
    AddPortfolioCosts();
  }

  static void HoldOnHeadLease(VProperty& property) {
    auto tenure = property.Tenures.NewTenure();
    tenure->Name = "Long leasehold";
    // The reference is taken while tenure still holds the object and is used after the release
    // below; only the pointer changes hands, so it stays good.
    VHeadLease& headLease = tenure->CreateHeadLease();
    property.Tenures.Add(tenure.release());
    headLease.Landlord = "Estate Trust";
    headLease.HeadRent = THeadRentMethod::Profile;
    headLease.Geared = true;
    headLease.HeadRentGearedTo = THeadRentGearedTo::RentalValue;
    headLease.Gearing = 10;
    headLease.CurrentRent = Money::FromDouble(1250.5);
    headLease.Lease.StartDate = EncodeDate(1990, 1, 1);
    headLease.Lease.ExpiryDate = EncodeDate(2089, 12, 31);
    headLease.Lease.ReviewFrequency = 25;
    // This profile belongs to the property's list and the unit refers to it, whereas the let unit
    // of the other property is given rates in its own LocalCapProfile. Its five rates all differ,
    // so one written in another's place would show.
    auto* shared = new VCapProfile(&property.CapProfiles);
    shared->Name = "Prime offices";
    shared->Method = TCapMethod::Hardcore;
    shared->Rate1.Value = 5.25;
    shared->Rate2.Value = 6;
    shared->ExcessRate.Value = 8.75;
    shared->ExitRate1.Value = 5.5;
    shared->ExitRate2.Value = 6.5;
    property.CapProfiles.Add(shared);
    property.Units.GetItem(0)->CapProfileRef.SetObject(*shared);
  }

  // Unit 1 of the property let with every lease fact the 1.5 document carries; unit 2 stays
  // vacant, with no lease start.
  static void LetFirstUnit(VProperty& property) {
    auto tenure = property.Tenures.NewTenure();
    tenure->Name = "Freehold";
    property.Tenures.Add(tenure.release());
    VUnit& unit = *property.Units.GetItem(0);
    // The tenure is fetched from the list because the local pointer is empty once released.
    unit.TenureRef.SetObject(*property.Tenures.GetItem(0));
    // Comes before the settings below, so that they stand whatever the lease facts put there.
    pisces_test::LetToBaker(unit);
    unit.RentReceived.Recurrence = TRentRecurrence::Quarterly;
    unit.RentReceived.DayOfMonth = 31;
    unit.RentReceived.MonthOfYear = 6;
    const struct {
      int year;
      bool tenant, landlord;
    } breaks[] = {{2011, false, false}, {2013, true, false}, {2018, true, true}};
    // The three breaks are one for neither party, one for the tenant alone and one for both.
    for (const auto& b : breaks) {
      auto brk = std::make_unique<VBreak>();
      brk->Date = EncodeDate(b.year, 6, 24);
      brk->Tenant = b.tenant;
      brk->Landlord = b.landlord;
      unit.Breaks.Add(std::move(brk));
    }
    // The active break is chosen by index, so the breaks have to be in the list first.
    unit.Breaks.SetActiveBreakIndex(1);
    // Next to a text that would end a character-data section, and lines ended both ways.
    unit.Notes = "Rent ]]> passing\r\nSecond line\nThird";
    // Kept by hand: only the amount row is written.
    unit.RentalProfile.Auto = false;
    unit.RentalProfile.AddRow(TRentEvent::Review, TRentBasis::Amount, EncodeDate(2013, 6, 24),
                              Money::FromDouble(31000));
    unit.RentalProfile.AddRow(TRentEvent::Review, TRentBasis::Current, EncodeDate(2018, 6, 24),
                              Money());
    // Outstanding, but the review lies after the valuation date.
    unit.OutstandingRR = true;
    unit.Overage.Enabled = true;
    VCapProfile& rates = unit.LocalCapProfile;
    rates.Method = TCapMethod::Hardcore;
    rates.Rate1.Value = 6.5;
    rates.Rate2.Value = 7.25;
    rates.ExcessRate.Value = 9;
    rates.ExitRate1.Value = 7.5;
    rates.ExitRate2.Value = 8;
    unit.LocalGrowthProfile.StartYear = 2010;
    unit.LocalGrowthProfile.SetRate(0, 2.5);
    VArea& ground = unit.Areas.GetArea(0);
    ground.Description = "Sales";
    ground.Type = TAreaType::Retail;
    ground.Area = 120.5;
    ground.Rate = 200;
    ground.Adjustment = -10;
    // The second area gets a size and nothing more, beside a first one with every detail filled
    // in.
    unit.Areas.GetArea(1).Area = 80;
    property.Units.GetItem(1)->Name = "Upper floors";
    const struct {
      const char* name;
      TCostType type;
      double amount;
      bool forUnit;
    } costs[] = {{"Refit", TCostType::Capital, 500, true},
                 {"Service charge", TCostType::Income, 1200, false},
                 {"Signage", TCostType::Income, 80, true},
                 {"Roof", TCostType::Capital, 9000, false},
                 {"Licence income", TCostType::Income, -750, false}};
    for (const auto& c : costs) {
      auto cost = property.Costs.NewCost();
      cost->Name = c.name;
      cost->Type = c.type;
      cost->Amount = c.amount;
      cost->Date = EncodeDate(2011, 1, 1);
      cost->Recurrence.Type = TRecurrenceType::Yearly;
      // An income cost recurs from its recurrence's start; a capital one is valued from its date.
      if (c.type == TCostType::Income) cost->Recurrence.StartDate = EncodeDate(2011, 4, 1);
      // Without this reference the cost is left to the property as a whole.
      if (c.forUnit) cost->ApplyUnitRef.SetObject(unit);
      property.Costs.Add(cost.release());
    }
    VUnit& vacant = *property.Units.GetItem(1);
    vacant.RentFreePeriod = 3;
    // Outstanding on the valuation date itself.
    vacant.OutstandingRR = true;
    // Takes the date AddProperty set, 15 March 2010, so it moves along if that date is changed.
    vacant.NextReviewDate = property.Date;
    vacant.AnticipatedRent = 30000;
  }

  // The figures of a valuation the preset figures leave as they are, the rates of every method
  // as shared profiles no unit uses, and the valuer's own timing, sinking fund and costs.
  static void ValueFirstProperty(VProperty& property) {
    const struct {
      const char* name;
      TCapMethod method;
      double initial, reversion, excess, exitInitial, exitReversion;
    } profiles[] = {{"Term and reversion", TCapMethod::TermReversion, 6, 7, 8.5, 6.5, 7.5},
                    {"Hardcore", TCapMethod::Hardcore, 5.75, 6.25, 0, 6, 6.75},
                    {"Initial yield", TCapMethod::InitialYield, 6.125, 6.125, 0, 7, 7},
                    {"Short cut", TCapMethod::ShortcutDCF, 5.5, 8, 9.5, 6.25, 8.5}};
    for (const auto& p : profiles) {
      // The list is passed to the constructor as well, but the profile is not in it until Add,
      // which takes over the raw pointer.
      auto* profile = new VCapProfile(&property.CapProfiles);
      profile->Name = p.name;
      profile->Method = p.method;
      profile->Rate1.Value = p.initial;
      profile->Rate2.Value = p.reversion;
      profile->ExcessRate.Value = p.excess;
      profile->ExitRate1.Value = p.exitInitial;
      profile->ExitRate2.Value = p.exitReversion;
      property.CapProfiles.Add(profile);
    }
    VValuation& valuation = GetValuation(property);
    valuation.Gross = 1234567.891;
    valuation.Net = 1166000.5;
    valuation.NetNet = 1150000.25;
    // Typed by the valuer, away from the rounded net-net value.
    valuation.NetSay = 1100000;
    valuation.Locked = true;
    valuation.InitialYield = 5.432;
    valuation.ReversionaryYield = 6.25;
    valuation.EquivalentYield = 5.876;
    // The first row falls on the valuation date and repeats the initial yield of 5.432; the second
    // falls on 24 June 2013, the date of the amount row LetFirstUnit put in the rental profile. A
    // change to one of these belongs in the other too.
    valuation.RunningYields.Add(
        {.Date = property.Date, .GrossIncome = 70000, .NetIncome = 67000.5, .Yield = 5.432});
    valuation.RunningYields.Add(
        {.Date = EncodeDate(2013, 6, 24), .GrossIncome = 78000, .NetIncome = 75000, .Yield = 6.1});
    VValuationSettings& settings = property.ValuationSettings;
    settings.OverrideParent = true;
    settings.YPMethod = TYPMethod::QuarterlyInAdvance;
    settings.SinkingFund = 3;
    settings.TaxRate = 40;
    settings.Correction = true;
    VValueCosts& costs = property.Purchase.Costs.PurchasersCosts;
    // The last number is the cost worked out from the gross value above: 5% of 1234567.891 is
    // 61728.39 when rounded. It is typed in, so it must be changed by hand along with the gross
    // value or the rate. For a cost given as an amount, both numbers are the same.
    costs.Add({"Stamp duty", TAmountType::Percentage, 5, 61728.39});
    costs.Add({"Survey", TAmountType::Amount, 2500, 2500});
    // These are the settings AddProperty already gave an exit date, so they are added to here and
    // not replaced.
    VDCFSettings& dcf = GetDCF(property).Settings;
    dcf.DiscountRate = 7.5;
    dcf.IRR = 8.125;
  }

  // One cost of each kind of recurrence, and one that does not recur.
  void AddPortfolioCosts() {
    const struct {
      const char* name;
      TCostSchedule schedule;
      TRecurrenceType type;
      int frequency;
      double amount;
    } costs[] = {{"Audit", TCostSchedule::Recurring, TRecurrenceType::Yearly, 1, 1200},
                 {"Custody", TCostSchedule::Recurring, TRecurrenceType::Monthly, 3, 450.5},
                 {"Reporting", TCostSchedule::Recurring, TRecurrenceType::Monthly, 6, 800},
                 {"Accounts", TCostSchedule::Recurring, TRecurrenceType::Monthly, 2, 90},
                 {"Cleaning", TCostSchedule::Recurring, TRecurrenceType::Weekly, 1, 30},
                 {"Deposit interest", TCostSchedule::Recurring, TRecurrenceType::Yearly, 1, -300},
                 {"Set-up fee", TCostSchedule::NonRecurring, TRecurrenceType::Yearly, 1, 5000}};
    for (const auto& c : costs) {
      std::unique_ptr<VPortfolioCost> cost = data_.Model.Portfolio.Costs.NewCost();
      cost->Name = c.name;
      cost->Schedule = c.schedule;
      cost->Recurrence.Type = c.type;
      cost->Recurrence.Frequency = c.frequency;
      cost->Recurrence.StartDate = EncodeDate(2010, 4, 1);
      cost->Amount = c.amount;
      data_.Model.Portfolio.Costs.Add(cost.release());
    }
    // The audit, first in the list, is the one cost with an end: 1 April 2010 to 31 March 2015 is
    // five full years. The others are left open.
    data_.Model.Portfolio.Costs.GetItem(0)->Recurrence.EndDate = EncodeDate(2015, 3, 31);
  }

  VProperty& AddProperty(const std::string& name, const std::string& ref,
                         const std::vector<std::vector<std::string>>& unitFloors) {
    VProperty& property = data_.Model.Portfolio.Properties.AddProperty();
    property.Name = name;
    property.Ref = ref;
    property.Notes = "Line one\r\nLine two";
    property.Date = EncodeDate(2010, 3, 15);
    // Ten years to the day after the valuation date above.
    GetDCF(property).Settings.ExitDate = EncodeDate(2020, 3, 15);
    for (const auto& floors : unitFloors) {
      auto unit = property.Units.NewUnit();
      // Areas go in while the unit is still owned here, before it is handed to the property.
      for (const std::string& floor : floors) AddArea(*unit, floor);
      property.Units.Add(unit.release());
    }
    return property;
  }

  bool Export(const std::string& name, VProgress& progress, const std::string& password = "") {
    // Made anew for each call, so the count starts again and a second export of the same model
    // gets the same identities as the first.
    CountedIdentities identities;
    VPISCESSaver saver(progress, clock_);
    // The writer works on the saver's own document, so the saver has to be made first and outlive
    // it.
    VPISCES15Writer writer(saver.Document, progress, figures_, identities);
    return saver.Save((folder_ / name).string(), data_, password, writer);
  }
  // A plain document, written and checked well formed.
  pugi::xml_document Exported(const std::string& name = "Data.pie") {
    VSilentProgress progress;
    // The checks are EXPECT and not ASSERT because ASSERT needs a function that returns nothing.
    // After a failed export the rest still runs, and the caller may get an empty document.
    EXPECT_TRUE(Export(name, progress));
    ExpectWellFormed(folder_ / name);
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(ReadFile(folder_ / name).c_str()));
    return doc;
  }

  // Members are set up in the order they are declared: folder_ refers to the path held by temp_,
  // so temp_ must stay above it.
  testing::TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.Path();
  VData data_;
  PresetFigures figures_;
  // Days are whole numbers and the time is a fraction of a day: 13:05:09 is 47109 seconds, or
  // about 0.545 of 86400, on 4 July 2011.
  FixedClock clock_{EncodeDate(2011, 7, 4) + (13 * 3600 + 5 * 60 + 9) / 86400.0};
};

}  // namespace brantor::pisces15_export
