#include "files/pisces/pisces15_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "core/model/areas/area.h"
#include "core/model/assumptions/break.h"
#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/profiles/cap_profile.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/error.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "engine/dcf/dcf.h"
#include "files/container/zip_archive.h"
#include "files/pisces/pisces_figures.h"
#include "files/pisces/pisces_identities.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "files/pisces/pisces_saver.h"
#include "support/comma_locale.h"

namespace brantor {
namespace {

// Preset figures: the writer writes what the property already holds.
class PresetFigures : public VPISCESFigures {
 public:
  void Update(VProperty& property, const VModelOptions&) override {
    if (property.Name == "Broken") RaiseError("no rents");
  }
};

class CountedIdentities : public VPISCESIdentities {
 public:
  std::string NewID() override { return "ID" + std::to_string(++count_); }

 private:
  int count_ = 0;
};

class CancelAfterFirst : public VSilentProgress {
 public:
  void Step() override { cancelled_ = true; }
  bool Cancelled() override { return cancelled_; }

 private:
  bool cancelled_ = false;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void AddArea(VUnit& unit, const std::string& floor) {
  auto area = std::make_unique<VArea>();
  area->Floor = floor;
  unit.Areas.Add(std::move(area));
}

class PISCES15WriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("pisces15_writer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    data_.Model.Portfolio.Name = "North Fund";
    AddProperty("Abbey Parade", "P-1", {{"Ground", " first "}, {"FIRST"}});
    AddProperty("Mill House", "P-2", {{"Basement"}});
    LetFirstUnit(*data_.Model.Portfolio.Properties.GetItem(0));
    HoldOnHeadLease(*data_.Model.Portfolio.Properties.GetItem(1));
  }

  static void HoldOnHeadLease(VProperty& property) {
    auto tenure = property.Tenures.NewTenure();
    tenure->Name = "Long leasehold";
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
    auto* shared = new VCapProfile(&property.CapProfiles);
    shared->Name = "Prime offices";
    shared->ExitRate1.Value = 5.5;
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
    unit.TenureRef.SetObject(*property.Tenures.GetItem(0));
    unit.Name = "Shop 1";
    unit.Tenant = "Baker Ltd";
    unit.Ref = "U-1";
    unit.CurrentRent = Money::FromDouble(25000);
    unit.ERV.Value = 27500;
    unit.Lease.StartDate = EncodeDate(2008, 6, 24);
    unit.Lease.ExpiryDate = EncodeDate(2023, 6, 23);
    unit.Lease.ReviewFrequency = 5;
    unit.NextReviewDate = EncodeDate(2013, 6, 24);
    unit.RentFreePeriod = 6;
    unit.FinalVoidPeriod = 3;
    unit.RentReceived.Recurrence = TRentRecurrence::Quarterly;
    unit.RentReceived.DayOfMonth = 31;
    unit.RentReceived.MonthOfYear = 6;
    const struct {
      int year;
      bool tenant, landlord;
    } breaks[] = {{2011, false, false}, {2013, true, false}, {2018, true, true}};
    for (const auto& b : breaks) {
      auto brk = std::make_unique<VBreak>();
      brk->Date = EncodeDate(b.year, 6, 24);
      brk->Tenant = b.tenant;
      brk->Landlord = b.landlord;
      unit.Breaks.Add(std::move(brk));
    }
    unit.Breaks.SetActiveBreakIndex(1);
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
                 {"Roof", TCostType::Capital, 9000, false}};
    for (const auto& c : costs) {
      auto cost = property.Costs.NewCost();
      cost->Name = c.name;
      cost->Type = c.type;
      cost->Amount = c.amount;
      cost->Date = EncodeDate(2011, 1, 1);
      cost->Recurrence.Type = TRecurrenceType::Yearly;
      if (c.forUnit) cost->ApplyUnitRef.SetObject(unit);
      property.Costs.Add(cost.release());
    }
    VUnit& vacant = *property.Units.GetItem(1);
    vacant.RentFreePeriod = 3;
    // Outstanding on the valuation date itself.
    vacant.OutstandingRR = true;
    vacant.NextReviewDate = property.Date;
    vacant.AnticipatedRent = 30000;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  VProperty& AddProperty(const std::string& name, const std::string& ref,
                         const std::vector<std::vector<std::string>>& unitFloors) {
    VProperty& property = data_.Model.Portfolio.Properties.AddProperty();
    property.Name = name;
    property.Ref = ref;
    property.Notes = "Line one\r\nLine two";
    property.Date = EncodeDate(2010, 3, 15);
    GetDCF(property).Settings.ExitDate = EncodeDate(2020, 3, 15);
    for (const auto& floors : unitFloors) {
      auto unit = property.Units.NewUnit();
      for (const std::string& floor : floors) AddArea(*unit, floor);
      property.Units.Add(unit.release());
    }
    return property;
  }

  bool Export(const std::string& name, VProgress& progress, const std::string& password = "") {
    CountedIdentities identities;
    VPISCESSaver saver(progress, clock_);
    VPISCES15Writer writer(saver.Document, progress, figures_, identities);
    return saver.Save((folder_ / name).string(), data_, password, writer);
  }
  pugi::xml_document Exported(const std::string& name = "Data.pie") {
    VSilentProgress progress;
    EXPECT_TRUE(Export(name, progress));
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(ReadFile(folder_ / name).c_str()));
    return doc;
  }

  std::filesystem::path folder_;
  VData data_;
  PresetFigures figures_;
  FixedClock clock_{EncodeDate(2011, 7, 4) + (13 * 3600 + 5 * 60 + 9) / 86400.0};
};

TEST_F(PISCES15WriterTest, StartsWithTheDeclarationTheHeaderLinesAndTheRoot) {
  VSilentProgress progress;
  ASSERT_TRUE(Export("Data.pie", progress));
  const std::string text = ReadFile(folder_ / "Data.pie");
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r') << line;
    lines.push_back(line.substr(0, line.size() - 1));
  }
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(lines[0], R"(<?xml version="1.0" encoding="UTF-8"?>)");
  EXPECT_EQ(lines[1], R"(<!DOCTYPE Pisces SYSTEM "Pisces.dtd")");
  EXPECT_EQ(lines[14].substr(lines[14].size() - 2), "]>");
  EXPECT_EQ(lines[15],
            R"(<Pisces Version="1.5" Created="04/07/2011 13:05:09" With="Orvane Brantor" )"
            R"(By="Orvane" Purpose="Export">)");
  // Line breaks inside a text are not doubled.
  EXPECT_EQ(text.find("\r\r"), std::string::npos);
}

TEST_F(PISCES15WriterTest, XPathTable) {
  const pugi::xml_document doc = Exported();
  const struct {
    const char* xpath;
    const char* expected;
  } cases[] = {
      {"count(/Pisces/Group)", "1"},
      {"string(/Pisces/Group/text())", "North Fund"},
      {"count(/Pisces/Group/Property)", "2"},
      {"string(/Pisces/Group/Custom[@System='ORVANE']/OrvaneCompatibility/@RentFreeERV)", "FALSE"},
      {"string(/Pisces/Group/Property[1]/@Reference)", "P-1"},
      {"string(/Pisces/Group/Property[1]/Address/@SecondaryAddressableObject)", "Abbey Parade"},
      {"string(/Pisces/Group/Property[1]/Job/@Date)", "15/03/2010"},
      {"string(/Pisces/Group/Property[1]/Job/DCFValuationMethod/@AnalysisPeriod)", "0/0/10"},
      {"count(/Pisces/Group/Property[1]/Purchase/@Date)", "0"},
      {"string(/Pisces/Group/Property[1]/ID/@System)", "Orvane Brantor"},
      // Floors per property, sorted ignoring case, duplicates in any case once.
      {"count(/Pisces/Group/Property[1]/Floor)", "2"},
      {"string(/Pisces/Group/Property[1]/Floor[@Level='0'])", "first"},
      {"string(/Pisces/Group/Property[1]/Floor[@Level='1'])", "Ground"},
      {"count(/Pisces/Group/Property[2]/Floor)", "1"},
      {"string(/Pisces/Group/Property[2]/Floor[@Level='0'])", "Basement"},
      // Each area's FloorIndex is the Level of its floor in its own property.
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/Area[1]/@FloorIndex)", "1"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/Area[2]/@FloorIndex)", "0"},
      {"string(/Pisces/Group/Property[2]/Job/Unit[1]/Area[1]/@FloorIndex)", "0"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/Area[1]/@Type)", "2"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/AreaAdjustment/@AreaIndices)", "1"},
      {"count(/Pisces/Group/Property[1]/Job/Unit[1]/AreaAdjustment)", "1"},
      {"string(/Pisces/Group/Property[1]/Job/TenureInterest[@Index='1']/@Type)", "1"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/IncomeApportionment/@TenureInterestIndex)",
       "1"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/@ERV)", "27500.000"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[2]/@Index)", "2"},
      // 24/06/2008 + 6 months rent free.
      {"string(//Unit[1]/Job/Interest/@RentStartDate)", "24/12/2008"},
      {"string(//Unit[1]/Job/Interest/@EndVoidPeriod)", "0/3/0"},
      {"string(//Unit[1]/Job/Interest/@NextReview)", "24/06/2013"},
      // Quarterly on the 31st of June: the day kept within June of the valuation year.
      {"string(//Unit[1]/Job/Interest/RentPayment/@Qtr1Date)", "30/06/2010"},
      {"string(//Unit[1]/Job/Interest/RentPayment/@Periodicity)", "5"},
      // A break with neither option is left out but still counts for the active one.
      {"count(//Unit[1]/Job/Interest/Break)", "2"},
      {"string(//Unit[1]/Job/Interest/Break[1]/@WhoseOption)", "1"},
      {"string(//Unit[1]/Job/Interest/Break[1]/@Active)", "TRUE"},
      {"string(//Unit[1]/Job/Interest/Break[2]/@WhoseOption)", "3"},
      {"string(//Unit[1]/Job/Interest/Break[2]/@Active)", "FALSE"},
      // Capital costs before income costs, each under the unit it applies to or the property.
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/CapitalAdjustment/text())", "Refit"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/CapitalAdjustment/@Amount)", "-500.000"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/RevenueAdjustment/text())", "Signage"},
      {"count(/Pisces/Group/Property[1]/Job/Unit[2]/CapitalAdjustment)", "0"},
      {"count(/Pisces/Group/Property[1]/Job/CapitalAdjustment)", "1"},
      {"string(/Pisces/Group/Property[1]/Job/CapitalAdjustment/text())", "Roof"},
      {"string(/Pisces/Group/Property[1]/Job/RevenueAdjustment/@Amount)", "-1200.000"},
      {"string(/Pisces/Group/Property[1]/Job/RevenueAdjustment/@StartDate)", "01/01/2011"},
      {"string(/Pisces/Group/Property[1]/Job/RevenueAdjustment/@Frequency)", "A"},
      {"string(name(/Pisces/Group/Property[1]/Job/RevenueAdjustment/preceding-sibling::*[1]))",
       "CapitalAdjustment"},
      // A unit's own rates, with its method and the over-rented rate.
      {"string(//Unit[1]/Job/CapitalValuationMethod/CapRates/@Type)", "Unit"},
      {"string(//Unit[1]/Job/CapitalValuationMethod/CapRates/@Initial)", "6.5"},
      {"string(//Unit[1]/Job/CapitalValuationMethod/CapRates/@Reversion)", "7.25"},
      {"string(//Unit[1]/Job/CapitalValuationMethod/CapRates/Custom/VardelCapRate/@Method)", "1"},
      {"string(//Unit[1]/Job/CapitalValuationMethod/OverRentedCapRates/@Rate)", "9"},
      {"string(//Unit[1]/Job/DCFValuationMethod/CapitalValuationMethod/CapRates/@Initial)", "7.5"},
      {"string(//Unit[1]/Job/DCFValuationMethod/GrowthProfile/@Category)", "1"},
      {"string(//Unit[1]/Job/DCFValuationMethod/GrowthProfile/GrowthRate/@Rate)", "2.5"},
      {"string(//Unit[1]/Job/DCFValuationMethod/GrowthProfile/GrowthRate/@Date)", "01/01/2010"},
      {"count(/Pisces/Group/Property[1]/Job/Unit[1]/@CapitalizationCategory)", "0"},
      // A unit on a shared profile names it and carries no rates of its own.
      {"string(/Pisces/Group/Property[2]/Job/Unit/@CapitalizationCategory)", "Prime offices"},
      {"count(/Pisces/Group/Property[2]/Job/Unit/Job/CapitalValuationMethod/CapRates/@*)", "0"},
      {"string(/Pisces/Group/Property[2]/Job/Unit/Job/DCFValuationMethod/CapitalValuationMethod/"
       "CapRates/@CapCategory)",
       "Prime offices"},
      {"string(/Pisces/Group/Property[2]/Job/Unit/Job/DCFValuationMethod/CapitalValuationMethod/"
       "CapRates/@Initial)",
       "5.5"},
      {"count(//Unit[1]/Job/Interest/Rent)", "1"},
      {"string(//Unit[1]/Job/Interest/Rent/@Date)", "24/06/2013"},
      {"string(//Unit[1]/Job/Interest/Rent/@Amount)", "31000.000"},
      {"count(//Unit[1]/Job/Interest/Custom)", "0"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[2]/Job/Interest/Custom[@System='VARDEL']/"
       "VardelTenantCategory[@Type='OutstandingRR']/@Class)",
       "30000"},
      {"string(//Unit[1]/ValueOverRented/@Enabled)", "TRUE"},
      {"string(/Pisces/Group/Property[2]/Job/TenureInterest/@Type)", "2"},
      {"string(/Pisces/Group/Property[2]/Job/TenureInterest/@LeaseholdBasis)", "1"},
      {"string(/Pisces/Group/Property[2]/Job/TenureInterest/@HeadRentPercentage)", "10.000"},
      {"string(/Pisces/Group/Property[2]/Job/TenureInterest/@NextReview)", "-"},
      {"string(/Pisces/Group/Property[2]/Job/TenureInterest/@CurrentRent)", "1250.500"},
      // A vacant unit: no review date, and no rent start from an unknown lease start.
      {"count(/Pisces/Group/Property[1]/Job/Unit[2]/Job/Interest/@RentStartDate)", "0"},
      {"string(/Pisces/Group/Property[2]/Job/Unit[1]/Job/Interest/@NextReview)", "-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pugi::xpath_query(c.xpath).evaluate_string(doc), c.expected) << c.xpath;
  }
}

// Every attribute of the CheckSum counts the elements of its name in the document.
TEST_F(PISCES15WriterTest, ChecksumCountsTheElementsWritten) {
  AddProperty("Third", "P-3", {});
  for (int properties : {3, 2, 1}) {
    while (data_.Model.Portfolio.Properties.GetCount() > properties) {
      data_.Model.Portfolio.Properties.Delete(data_.Model.Portfolio.Properties.GetCount() - 1);
    }
    const pugi::xml_document doc = Exported();
    const pugi::xml_node checksum = doc.child("Pisces").child("CheckSum");
    ASSERT_TRUE(checksum) << properties;
    int attributes = 0;
    for (const pugi::xml_attribute attribute : checksum.attributes()) {
      ++attributes;
      const std::string count = "count(//" + std::string(attribute.name()) + ")";
      EXPECT_EQ(pugi::xpath_query(count.c_str()).evaluate_number(doc), attribute.as_int())
          << properties << " " << attribute.name();
    }
    // Property, TenureInterest, Interest, CapitalValuationMethod, DCFValuationMethod, Job and
    // Unit, and Group.
    EXPECT_EQ(attributes, properties >= 2 ? 8 : 7);
    EXPECT_EQ(std::string(checksum.first_attribute().name()),
              properties >= 2 ? "Group" : "Property");
  }
}

TEST_F(PISCES15WriterTest, APropertyWhoseFiguresFailIsStillWritten) {
  AddProperty("Broken", "P-9", {});
  const pugi::xml_document doc = Exported();
  EXPECT_EQ(pugi::xpath_query("count(//Property)").evaluate_number(doc), 3);
}

TEST_F(PISCES15WriterTest, RoundTripsThroughTheReader) {
  Exported();
  VData read;
  VSilentProgress progress;
  VPISCESLoader loader(progress, (folder_ / "Data.pie").string(), CreatePISCESReader);
  std::ifstream stream(folder_ / "Data.pie", std::ios::binary);
  ASSERT_TRUE(loader.Load(stream, read));
  ASSERT_EQ(read.Model.Portfolio.Properties.GetCount(), 2);
  for (int i = 0; i < 2; ++i) {
    const VProperty& original = *data_.Model.Portfolio.Properties.GetItem(i);
    const VProperty& copy = *read.Model.Portfolio.Properties.GetItem(i);
    EXPECT_EQ(copy.Name, original.Name);
    EXPECT_EQ(copy.Ref, original.Ref);
    EXPECT_EQ(copy.Date, original.Date);
    ASSERT_EQ(copy.Units.GetCount(), original.Units.GetCount());
    for (int u = 0; u < copy.Units.GetCount(); ++u) {
      const VUnit& a = *original.Units.GetItem(u);
      const VUnit& b = *copy.Units.GetItem(u);
      EXPECT_EQ(b.Name, a.Name);
      EXPECT_EQ(b.Ref, a.Ref);
      EXPECT_EQ(b.Tenant, a.Tenant);
      EXPECT_EQ(b.CurrentRent, a.CurrentRent);
      EXPECT_EQ(b.ERV.Value, a.ERV.Value);
      EXPECT_EQ(b.Lease.StartDate, a.Lease.StartDate);
      EXPECT_EQ(b.Lease.ExpiryDate, a.Lease.ExpiryDate);
      EXPECT_EQ(b.Lease.ReviewFrequency, a.Lease.ReviewFrequency);
      EXPECT_EQ(b.FinalVoidPeriod, a.FinalVoidPeriod);
      // A rent free with no lease start to count from is not carried.
      EXPECT_EQ(b.RentFreePeriod, IsEmptyDate(a.Lease.StartDate) ? 0 : a.RentFreePeriod);
      ASSERT_EQ(b.Areas.GetCount(), a.Areas.GetCount());
      for (int area = 0; area < a.Areas.GetCount(); ++area) {
        EXPECT_TRUE(
            SameText(TrimText(b.Areas.GetArea(area).Floor), TrimText(a.Areas.GetArea(area).Floor)))
            << a.Areas.GetArea(area).Floor;
        EXPECT_EQ(b.Areas.GetArea(area).Area, a.Areas.GetArea(area).Area);
        EXPECT_EQ(b.Areas.GetArea(area).Rate, a.Areas.GetArea(area).Rate);
        EXPECT_EQ(b.Areas.GetArea(area).Adjustment, a.Areas.GetArea(area).Adjustment);
      }
    }
  }
  const VUnit& let = *read.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0);
  const VUnit& original = *data_.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0);
  const struct {
    double read, written;
  } rates[] = {{let.LocalCapProfile.Rate1.Value, original.LocalCapProfile.Rate1.Value},
               {let.LocalCapProfile.Rate2.Value, original.LocalCapProfile.Rate2.Value},
               {let.LocalCapProfile.ExcessRate.Value, original.LocalCapProfile.ExcessRate.Value},
               {let.LocalCapProfile.ExitRate1.Value, original.LocalCapProfile.ExitRate1.Value},
               {let.LocalCapProfile.ExitRate2.Value, original.LocalCapProfile.ExitRate2.Value},
               {let.LocalGrowthProfile.GetRate(0), original.LocalGrowthProfile.GetRate(0)}};
  for (const auto& rate : rates) EXPECT_EQ(rate.read, rate.written);
  EXPECT_EQ(let.LocalCapProfile.Method, TCapMethod::Hardcore);
  EXPECT_EQ(let.LocalGrowthProfile.StartYear, 2010);
  EXPECT_EQ(read.Model.Portfolio.Properties.GetItem(1)->Units.GetItem(0)->CapProfileRef.Get().Name,
            "Prime offices");
  // Costs keep their names, amounts, types and the unit they apply to.
  VProperty& readProperty = *read.Model.Portfolio.Properties.GetItem(0);
  VProperty& writtenProperty = *data_.Model.Portfolio.Properties.GetItem(0);
  ASSERT_EQ(readProperty.Costs.GetCount(), writtenProperty.Costs.GetCount());
  for (VCost* written : writtenProperty.Costs.Items()) {
    VCost* match = nullptr;
    for (VCost* cost : readProperty.Costs.Items()) {
      if (cost->Name == written->Name) match = cost;
    }
    ASSERT_NE(match, nullptr) << written->Name;
    EXPECT_EQ(match->Amount, written->Amount) << written->Name;
    EXPECT_EQ(match->Type, written->Type) << written->Name;
    EXPECT_EQ(match->Date, written->Date) << written->Name;
    EXPECT_EQ(match->IsForProperty(), written->IsForProperty()) << written->Name;
  }
  const VUnit& vacant = *read.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(1);
  EXPECT_TRUE(vacant.OutstandingRR);
  EXPECT_EQ(vacant.AnticipatedRent, 30000);
  EXPECT_TRUE(read.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0)->Overage.Enabled);
  const VTenure& tenure = *read.Model.Portfolio.Properties.GetItem(1)->Tenures.GetItem(0);
  EXPECT_EQ(tenure.Name, "Long leasehold");
  ASSERT_TRUE(tenure.HasHeadLease());
  const VHeadLease& headLease = tenure.RequireHeadLease();
  EXPECT_EQ(headLease.Landlord, "Estate Trust");
  EXPECT_EQ(headLease.CurrentRent, Money::FromDouble(1250.5));
  EXPECT_EQ(headLease.Lease.StartDate, EncodeDate(1990, 1, 1));
  EXPECT_EQ(headLease.Lease.ExpiryDate, EncodeDate(2089, 12, 31));
  EXPECT_EQ(headLease.Lease.ReviewFrequency, 25);
  EXPECT_EQ(headLease.HeadRentGearedTo, THeadRentGearedTo::RentalValue);
  // The breaks with an option come back, the active one still active.
  const VBreakSchedule& breaks =
      read.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0)->Breaks;
  ASSERT_EQ(breaks.GetCount(), 2);
  EXPECT_EQ(breaks.GetBreak(0).Date, EncodeDate(2013, 6, 24));
  EXPECT_TRUE(breaks.GetBreak(0).Tenant && !breaks.GetBreak(0).Landlord);
  EXPECT_EQ(breaks.GetActiveBreakIndex(), 0);
  EXPECT_TRUE(breaks.GetBreak(1).Tenant && breaks.GetBreak(1).Landlord);
  // Not carried: rent steps (read back only when they lie ahead); a cost's explicit amount, as
  // the model holds none to write. Not yet written: the property's valuation figures.
}

TEST_F(PISCES15WriterTest, ZippedExportHoldsOneDocumentBehindThePassword) {
  VSilentProgress progress;
  ASSERT_TRUE(Export("Data.CPI", progress, "pw"));
  const std::string archive = ReadFile(folder_ / "Data.CPI");
  EXPECT_EQ(UnzipFirstEntry(archive, "wrong").Status, VUnzipped::TStatus::BadPassword);
  const VUnzipped entry = UnzipFirstEntry(archive, "pw");
  ASSERT_EQ(entry.Status, VUnzipped::TStatus::Extracted);
  EXPECT_EQ(entry.Content.rfind("<?xml", 0), 0u);
  const std::string command = "unzip -Z1 '" + (folder_ / "Data.CPI").string() + "'";
  if (std::system("command -v unzip >/dev/null") == 0) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string listed;
    for (char buffer[256]; fgets(buffer, sizeof buffer, pipe) != nullptr;) listed += buffer;
    pclose(pipe);
    EXPECT_EQ(listed, "Data.pie\n");
  }
}

TEST_F(PISCES15WriterTest, ACancelledExportLeavesTheTargetAsItWas) {
  const std::string before = "an earlier export\n";
  std::ofstream(folder_ / "Data.pie", std::ios::binary) << before;
  CancelAfterFirst progress;
  EXPECT_FALSE(Export("Data.pie", progress));
  EXPECT_EQ(ReadFile(folder_ / "Data.pie"), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(PISCES15WriterTest, NumbersAndDatesIgnoreTheLocale) {
  testing::CommaLocale locale;
  if (!locale.Installed()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  data_.Model.Portfolio.Properties.GetItem(0)->EquityShare = 12.5;
  const pugi::xml_document doc = Exported();
  EXPECT_STREQ(pugi::xpath_query("string(//Property[1]/EquityShare/@Percentage)")
                   .evaluate_string(doc)
                   .c_str(),
               "12.500");
}

TEST_F(PISCES15WriterTest, XmllintAcceptsTheFile) {
  if (std::system("command -v xmllint >/dev/null") != 0) GTEST_SKIP() << "xmllint missing";
  Exported("Data.pie");
  const std::string command = "xmllint --noout '" + (folder_ / "Data.pie").string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// The analysis period never has a negative part and adds up to the exit date.
TEST(PISCES15AnalysisPeriod, NoNegativePart) {
  const struct {
    TDateTime valuation, exit;
    const char* expected;
  } cases[] = {
      {EncodeDate(2010, 3, 15), EncodeDate(2020, 3, 15), "0/0/10"},
      // 15/03/2010 + 5 y 5 m = 15/08/2015, + 30 days = 14/09/2015.
      {EncodeDate(2010, 3, 15), EncodeDate(2015, 9, 14), "30/5/5"},
      // 31/01/2010 + 1 m = 28/02/2010 (clamped), + 1 day = 01/03/2010.
      {EncodeDate(2010, 1, 31), EncodeDate(2010, 3, 1), "1/1/0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VPISCES15Writer::AnalysisPeriodText(c.valuation, c.exit), c.expected);
  }
}

TEST(PISCESChecksum, CountsInFirstCountOrderIgnoringCase) {
  VPISCESChecksum checksum;
  for (int i = 0; i < 5; ++i) checksum.Add("Unit");
  for (int i = 0; i < 6; ++i) checksum.Add(i % 2 == 0 ? "Job" : "JOB");
  pugi::xml_document doc;
  checksum.WriteTo(doc.append_child("Pisces"));
  std::ostringstream text;
  doc.child("Pisces").child("CheckSum").print(text, "", pugi::format_raw);
  EXPECT_EQ(text.str(), R"(<CheckSum Unit="5" Job="6"/>)");
}

TEST(PISCESWriterCodes, FrequencyAndBasis) {
  const struct {
    TRecurrenceType type;
    int frequency;
    const char* code;
  } cases[] = {{TRecurrenceType::Yearly, 1, "A"},
               {TRecurrenceType::Monthly, 3, "Q"},
               {TRecurrenceType::Monthly, 6, "S"},
               {TRecurrenceType::Monthly, 2, "M"},
               {TRecurrenceType::Weekly, 1, ""}};
  for (const auto& c : cases) {
    VRecurrence recurrence;
    recurrence.Type = c.type;
    recurrence.Frequency = c.frequency;
    EXPECT_EQ(VPISCESWriterBase::GetFrequencyCode(recurrence), c.code);
  }
  EXPECT_EQ(VPISCESWriterBase::GetBasisCode(TCostBasis::Amount), "1");
  EXPECT_EQ(VPISCESWriterBase::GetBasisCode(TCostBasis::PassingRent), "2");
  EXPECT_EQ(VPISCESWriterBase::GetBasisCode(TCostBasis::ERV), "3");
  EXPECT_EQ(VPISCESWriterBase::GetBasisCode(TCostBasis::Rate), "4");
}

}  // namespace
}  // namespace brantor
