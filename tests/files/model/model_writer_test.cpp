/*
 * Checks the XML written for a model, both by VModelWriter as a whole and by the element writers
 * for a cost, a transaction, a tenure and a unit. The tests build model objects in memory, write
 * them into a pugi document and compare the result either attribute by attribute or as raw text,
 * with Raw printing the written element and Expected printing a literal in the same way.
 * LetProperty supplies a ready-made property with a tenure and a unit. Two tests also go through
 * VFileSaver to look at the file on disk, and recording progress objects show the reported steps
 * and trigger a cancel.
 */
#include "files/model/model_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/investment/investment_results.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_helpers.h"
#include "files/container/file_saver.h"
#include "files/model/element_writers.h"
#include "files/model/model_document.h"
#include "support/comma_locale.h"
#include "support/recording_progress.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// Raw format adds no indentation or line breaks, so layout cannot cause a difference, but the
// order of attributes and the case of values can. A node that was not found prints as an empty
// string and so fails against the expected element.
std::string Raw(pugi::xml_node node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw);
  return out.str();
}

// The expected element, printed the way the written one is, so that only names, order and
// values are compared.
std::string Expected(const std::string& xml) {
  pugi::xml_document doc;
  ParseXMLDocument(doc, xml, "expected");
  return Raw(doc.document_element());
}

// Identifiers are taken from the live objects, so the expected XML needs no fixed GUID.
std::string Id(const VObject& object) {
  return GUIDToText(object.GetID());
}

// The Rate children of a profile of 20 yearly rates of 0.
std::string TwentyZeroRates() {
  std::string rates;
  for (int i = 0; i < 20; ++i) rates += R"(<Rate Value="0"/>)";
  return rates;
}

// Keeps document order and repeated names, so a comparison checks sequence and count as well. A
// text child would show up as an empty name.
std::vector<std::string> ChildNames(pugi::xml_node node) {
  std::vector<std::string> names;
  for (pugi::xml_node child : node.children()) names.emplace_back(child.name());
  return names;
}

TEST(ModelDocumentFrame, HoldsVersion13WithTheModelAndItsDataSource) {
  VData data;
  testing::TempFolder folder;
  const std::string fileName = folder.PathOf("empty.brx");
  VSilentProgress progress;
  // The rest of the test reads this file, so a failed save ends it here.
  ASSERT_TRUE(VFileSaver(progress).Save(fileName, data, ""));

  // The XML declaration is checked on the text of the file, because the parsed checks below start
  // from the root element.
  std::ifstream in(fileName);
  std::string firstLine;
  std::getline(in, firstLine);
  EXPECT_EQ(firstLine, R"(<?xml version="1.0" encoding="UTF-8"?>)");
  pugi::xml_document doc;
  LoadXMLDocument(doc, fileName);
  const pugi::xml_node root = doc.document_element();
  EXPECT_STREQ(root.name(), "ORVANEBRANTOR");
  EXPECT_STREQ(root.attribute("Version").value(), "13");
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Model", "DataSource"}));
  // No virtual portfolio and no data file: none of their elements.
  EXPECT_EQ(ChildNames(root.child("Model")),
            (std::vector<std::string>{"Options", "ExcelOptions", "Portfolio"}));
  EXPECT_EQ(ChildNames(root.child("DataSource")), (std::vector<std::string>{"Options"}));
  EXPECT_EQ(Raw(root.child("DataSource")),
            Expected(R"(<DataSource><Options PropertyRef="Ref" UnitRef="Ref"><UnitFields/>)"
                     R"(</Options></DataSource>)"));
}

TEST(ModelDocumentFrame, WritesModelOptionsAndDataFilesInTheirOrder) {
  VData data;
  // A few fields are moved away from their starting values, so the comparisons below cover changed
  // and untouched attributes side by side.
  data.Model.TemplateFileName = "Office.brt";
  data.Model.Options.ApportionRentMethod = TApportionRentMethod::Period;
  data.Model.Options.ReportOptions.ValuationCostDetail = true;
  data.Model.ExcelOptions.StartDate = EncodeDate(2025, 1, 1);
  data.Model.ExcelOptions.Interval = 3;
  data.Source.AddFile("north.cpi", "secret");
  data.Source.Options.UnitRef = TDataSourceKey::Name;
  data.Source.Options.UnitFields = {TDataSourceUnitField::ERV};

  pugi::xml_document doc;
  VSilentProgress progress;
  // The writer adds its elements to a node of doc, so doc has to outlive it.
  VModelWriter writer(NewModelDocument(doc), progress, "13");
  writer.Write(data);
  const pugi::xml_node model = doc.document_element().child("Model");
  EXPECT_STREQ(model.attribute("TemplateFileName").value(), "Office.brt");
  // Defaults of a new model: apportioned rents, columns Tenant (2) and Name (0), ERV method.
  EXPECT_EQ(Raw(model.child("Options")),
            Expected(R"(<Options ApportionRentStartExit="TRUE" ApportionRentReviews="TRUE" )"
                     R"(ApportionRentMethod="Period" Column1="2" Column2="0" UnitSort="2" )"
                     R"(ConsolidatePurchase="Gross" ConsolidateSale="Gross" ApportionMethod="ERV" )"
                     R"(YPPerp="FALSE" YPPerpThreshold="150"><ReportOptions )"
                     R"(ValuationHeadRentDetail="FALSE" ValuationCostDetail="TRUE"/></Options>)"));
  // ExitDate was not set, and an unset date is written as an empty attribute rather than left out.
  EXPECT_EQ(Raw(model.child("ExcelOptions")),
            Expected(R"(<ExcelOptions FileName="" StartDate="2025-01-01" ExitDate="" )"
                     R"(Interval="3" Projections="FALSE" SelectedProperty="FALSE"/>)"));
  // The data file comes before the options, and UnitFields lists the chosen field alone.
  EXPECT_EQ(Raw(doc.document_element().child("DataSource")),
            Expected(R"(<DataSource><DataFile FileName="north.cpi" Password="secret"/>)"
                     R"(<Options PropertyRef="Ref" UnitRef="Name"><UnitFields ERV="TRUE"/>)"
                     R"(</Options></DataSource>)"));
}

TEST(ModelDocumentElements, PropertyCostWritesEveryAttributeRuleAndProfile) {
  VCost cost;
  cost.Name = "Service charge";
  cost.Group = "Outgoings";
  cost.Type = TCostType::Capital;
  cost.Basis = TCostBasis::PassingRent;
  cost.Schedule = TCostSchedule::Trigger;
  cost.Amount = 12.5;
  cost.Date = EncodeDate(2026, 3, 25);
  cost.IncludeDCF = false;
  cost.DiscountRate = 7.25;
  cost.Trigger.Include(TTriggerEvent::Review, true);
  cost.Trigger.Include(TTriggerEvent::Vacant, true);
  cost.VoidPeriod.Include(TVoidPeriodKind::RentFree, true);
  // Setting the year gives the expected text a known StartYear.
  cost.LocalGrowthProfile.StartYear = 2026;

  // P is just a parent to write under; the comparison starts at the Cost element below it.
  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("P");
  WritePropertyCost(parent, cost);
  // No unit to apply to: no ApplyUnitID. The growth profile in use is the cost's own.
  const std::string growthId = Id(cost.LocalGrowthProfile);
  // The growth id appears twice: as the reference in GrowthProfileID and as the ID of
  // LocalGrowthProfile, which is how the reference can be resolved. Recurrence is written with its
  // default values although the schedule is Trigger. Included events and void periods appear as
  // "True", and those not included have no attribute, while the cost's own flags use "TRUE" and
  // "FALSE".
  EXPECT_EQ(
      Raw(parent.child("Cost")),
      Expected(
          R"(<Cost Name="Service charge" Group="Outgoings" Type="Capital" )"
          R"(Basis="Passing Rent" Schedule="Trigger" Amount="12.5" ApportionMethod="Default" )"
          R"(Receipt="FALSE" Date="2026-03-25" Spread="0" IncludeValuation="TRUE" )"
          R"(IncludeDCF="FALSE" ApplyInflation="FALSE" DiscountRate="7.25" GrowthProfileID=")" +
          growthId + R"("><ID>)" + Id(cost) +
          R"(</ID><Recurrence Type="Yearly" Amount="Annual" Frequency="1" WeekDay="Sunday" )"
          R"(DayOfMonth="1" MonthOfYear="1" StartDate="" EndDate=""/>)"
          R"(<Trigger><Events Review="True" Vacant="True"/></Trigger>)"
          R"(<VoidPeriod Frequency="0" StartDelay="0" EndDelay="0"><Periods RentFree="True"/>)"
          R"(</VoidPeriod><LocalGrowthProfile Name="" StartYear="2026"><ID>)" +
          growthId + R"(</ID>)" + TwentyZeroRates() + "</LocalGrowthProfile></Cost>"));
}

TEST(ModelDocumentElements, TransactionWithoutPurchasersCostsStillWritesTheSellersCost) {
  VTransaction sale;
  sale.Date = EncodeDate(2030, 6, 24);
  sale.Method = TManualAuto::Auto;
  // Raw money counts ten-thousandths: 12345000 / 10000 is written as 1234.5, and 10000000 as 1000.
  sale.Gross = Money::FromRaw(12345000);
  sale.Net = Money::FromRaw(10000000);
  sale.Costs.SellersCost.Description = "Agent";
  sale.Costs.SellersCost.Type = TAmountType::Percentage;
  sale.Costs.SellersCost.Amount = 1.5;
  pugi::xml_document doc;
  WriteTransaction(doc.append_child("P"), "Sale", sale);
  // NetNet was left alone and is still written, as 0. With no purchaser's costs added, the Cost
  // element holds SellersCost and nothing else.
  EXPECT_EQ(Raw(doc.child("P").child("Sale")),
            Expected(R"(<Sale Date="2030-06-24" Method="Auto" Gross="1234.5" Net="1000" )"
                     R"(NetNet="0"><Cost><SellersCost Description="Agent" Amount="1.5" )"
                     R"(Calculated="0" Type="Percentage"/></Cost></Sale>)"));
}

// Without a call to CreateHeadLease the tenure has no head lease, and no element for one may
// appear.
TEST(ModelDocumentElements, FreeholdTenureWritesItsIdentityAndNameOnly) {
  VTenure tenure;
  tenure.Name = "Freehold";
  pugi::xml_document doc;
  WriteTenure(doc.append_child("P"), tenure);
  EXPECT_EQ(Raw(doc.child("P").child("Tenure")),
            Expected(R"(<Tenure Name="Freehold"><ID>)" + Id(tenure) + "</ID></Tenure>"));
}

// A property with a leasehold tenure and one unit let under it, owned by data's portfolio.
struct LetProperty {
  // The raw pointer is taken before release(), which empties the unique_ptr and hands the object
  // to the collection. The three pointers therefore own nothing and must not be used after data is
  // gone. Every property built here starts with the name "Mill", so tests with several tell them
  // apart by ID or rename one.
  explicit LetProperty(VData& data) {
    std::unique_ptr<VProperty> owned = data.Model.Portfolio.Properties.NewProperty();
    property = owned.get();
    data.Model.Portfolio.Properties.Add(owned.release());
    property->Name = "Mill";
    std::unique_ptr<VTenure> ownedTenure = property->Tenures.NewTenure();
    tenure = ownedTenure.get();
    property->Tenures.Add(ownedTenure.release());
    // This is what makes the tenure a leasehold; the comma-locale test looks for this landlord in
    // the written HeadLease.
    tenure->CreateHeadLease().Landlord = "Crown";
    std::unique_ptr<VUnit> ownedUnit = property->Units.NewUnit();
    unit = ownedUnit.get();
    property->Units.Add(ownedUnit.release());
  }
  VProperty* property;
  VTenure* tenure;
  VUnit* unit;
};

TEST(ModelDocumentElements, UnitWritesItsLowerCaseHoldingOverScopeAndProfilesInUse) {
  VData data;
  LetProperty let(data);
  VUnit& unit = *let.unit;
  unit.HoldingOver = true;
  unit.IndexationScope = {TIndexationScopeItem::DCF};
  // The order is days, months, years: {3, 6, 10} must come out as Years="10" Months="6" Days="3".
  unit.RecurringLease.LeaseTerm = VPeriod{3, 6, 10};
  unit.CurrentRent = Money::FromRaw(250000000);
  unit.ERV.Value = 27500.25;
  pugi::xml_document doc;
  WriteUnit(doc.append_child("P"), unit);
  const pugi::xml_node element = doc.child("P").child("Unit");
  // Flags are not spelled alike: HoldingOver is "true", Include is "TRUE" and the IndexationScope
  // item is "True". The comparisons are case-sensitive so that a change to one shared spelling is
  // caught.
  EXPECT_STREQ(element.attribute("HoldingOver").value(), "true");
  EXPECT_STREQ(element.attribute("Include").value(), "TRUE");
  EXPECT_STREQ(element.attribute("CurrentRent").value(), "25000");
  EXPECT_STREQ(element.attribute("ERV").value(), "27500.25");
  // With no breaks on the unit, the index is -1 and there is no Break element; empty notes
  // likewise leave out Notes.
  EXPECT_STREQ(element.attribute("ActiveBreakIndex").value(), "-1");
  EXPECT_FALSE(element.child("Break"));
  EXPECT_FALSE(element.child("Notes"));
  EXPECT_EQ(Raw(element.child("IndexationScope")), Expected(R"(<IndexationScope DCF="True"/>)"));
  EXPECT_EQ(Raw(element.child("RecurringLease")),
            Expected(R"(<RecurringLease Active="FALSE" FinalVoidPeriod="0">)"
                     R"(<LeaseTerm Years="10" Months="6" Days="3"/></RecurringLease>)"));
  // No tenure chosen: no TenureID; no shared profile: the references name the local profiles.
  EXPECT_FALSE(element.attribute("TenureID"));
  EXPECT_EQ(element.attribute("CapProfileID").value(), Id(unit.LocalCapProfile));
  EXPECT_EQ(element.attribute("GrowthProfileID").value(), Id(unit.LocalGrowthProfile));
  EXPECT_EQ(element.attribute("IndexationProfileID").value(), Id(unit.LocalIndexationProfile));
  EXPECT_EQ(element.child("NextLease").attribute("CapProfileID").value(),
            Id(unit.NextLease.LocalCapProfile));

  unit.TenureRef.SetObject(*let.tenure);
  // The characters "]]>" would end a CDATA section early, so this text shows that notes holding
  // them come back unchanged when read through GetCDataChildText.
  unit.Notes = "Keep ]]> and <b> as typed";
  // A second document keeps this write apart from the first, whose Unit element would otherwise be
  // the one found by child("Unit").
  pugi::xml_document again;
  WriteUnit(again.append_child("P"), unit);
  const pugi::xml_node withTenure = again.child("P").child("Unit");
  EXPECT_EQ(withTenure.attribute("TenureID").value(), Id(*let.tenure));
  EXPECT_EQ(GetCDataChildText(withTenure, "Notes"), unit.Notes);
}

// Three properties exist but just the second may be written. What surrounds it is still there: the
// portfolio's shared cap profile and the DataSource element.
TEST(ModelDocumentWriter, WritePropertyWritesThatPropertyAloneWithOneStep) {
  VData data;
  LetProperty first(data), second(data), third(data);
  // The name is made different from the other two because the progress message quotes it.
  second.property->Name = "Quay";
  data.Model.Portfolio.CapProfiles.Add(new VCapProfile(&data.Model.Portfolio.CapProfiles));
  pugi::xml_document doc;
  testing::RecordingProgress progress;
  VModelWriter writer(NewModelDocument(doc), progress, "13");
  writer.WriteProperty(data, *second.property);
  const pugi::xml_node portfolio = doc.document_element().child("Model").child("Portfolio");
  std::vector<std::string> ids;
  for (pugi::xml_node property : portfolio.children("Property")) {
    ids.push_back(property.child_value("ID"));
  }
  EXPECT_EQ(ids, std::vector<std::string>{Id(*second.property)});
  EXPECT_TRUE(portfolio.child("CapProfile"));
  EXPECT_TRUE(doc.document_element().child("DataSource"));
  // One message and one step for the single property written, in that order, however many the
  // portfolio holds.
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"Message Saving Quay...", "Step"}));
  EXPECT_FALSE(writer.Cancelled());
}

// The recorder is set up with 2, and of five properties exactly two reach the document before the
// writer reports the cancel. The same cancel during a save must make Save return false and leave
// the existing file as it was.
TEST(ModelDocumentWriter, ACancelStopsAfterThePropertyWrittenAndSavesNothing) {
  VData data;
  LetProperty a(data), b(data), c(data), d(data), e(data);
  testing::TempFolder folder;
  const std::string fileName = folder.PathOf("model.brx");
  {
    // The inner block closes the stream, so "old" is on disk before the save is tried.
    std::ofstream old(fileName);
    old << "old";
  }
  pugi::xml_document doc;
  testing::RecordingProgress progress(2);
  VModelWriter writer(NewModelDocument(doc), progress, "13");
  writer.Write(data);
  const pugi::xml_node portfolio = doc.document_element().child("Model").child("Portfolio");
  EXPECT_EQ(
      std::distance(portfolio.children("Property").begin(), portfolio.children("Property").end()),
      2);
  EXPECT_TRUE(writer.Cancelled());

  // A new recorder is used because the first has already counted its steps and cancelled.
  testing::RecordingProgress saving(2);
  EXPECT_FALSE(VFileSaver(saving).Save(fileName, data, ""));
  std::ifstream in(fileName);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "old");
}

TEST(ModelDocumentWriter, WritesPointDecimalsUnderACommaLocale) {
  // Declared first, so it is still alive while the model is written below.
  testing::CommaLocale locale;
  // Without such a locale the checks would pass and prove nothing, so the test is skipped instead.
  if (!locale.Installed()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  VData data;
  LetProperty let(data);
  // The values have fractions because a whole number would look the same under both decimal signs.
  // They cover plain numbers on a property and in a cap profile, and a money amount: 12345000 /
  // 10000 is 1234.5.
  let.property->VATRate = 17.5;
  let.unit->LocalCapProfile.Rate1.Value = 6.5;
  let.unit->CurrentRent = Money::FromRaw(12345000);
  pugi::xml_document doc;
  VSilentProgress progress;
  VModelWriter(NewModelDocument(doc), progress, "13").Write(data);
  const pugi::xml_node property =
      doc.document_element().child("Model").child("Portfolio").child("Property");
  EXPECT_STREQ(property.attribute("VATRate").value(), "17.5");
  EXPECT_STREQ(property.child("Unit").child("LocalCapProfile").attribute("Rate1").value(), "6.5");
  EXPECT_STREQ(property.child("Unit").attribute("CurrentRent").value(), "1234.5");
  EXPECT_STREQ(property.child("Tenure").child("HeadLease").attribute("Landlord").value(), "Crown");
}

// Fields that were not set are written too, with 0 or "FALSE", so the whole attribute list and its
// order are fixed by this comparison.
TEST(ModelDocumentElements, DCFWritesItsSettingsAndResultsAfterTheValuation) {
  VData data;
  LetProperty let(data);
  VCustomDCF& dcf = *let.property->DCF;
  dcf.StartDate = EncodeDate(2026, 1, 1);
  dcf.ExitDate = EncodeDate(2036, 1, 1);
  dcf.Interval = 3;
  dcf.DiscountRate = 8.5;
  dcf.IRR = 7.125;
  dcf.LevelOfDetail = 2;
  dcf.CalcZoneARate = true;
  pugi::xml_document doc;
  VSilentProgress progress;
  VModelWriter(NewModelDocument(doc), progress, "13").Write(data);
  const pugi::xml_node property =
      doc.document_element().child("Model").child("Portfolio").child("Property");
  EXPECT_EQ(Raw(property.child("DCF")),
            Expected(R"(<DCF StartDate="2026-01-01" ExitDate="2036-01-01" Interval="3" )"
                     R"(CalcInterval="0" DiscountRate="8.5" FinanceRate="0" ReinvestRate="0" )"
                     R"(NPV="0" TrueNPV="0" IRR="7.125" MIRR="0" TrueIRR="0" LevelOfDetail="2" )"
                     R"(CalcRentalValue="FALSE" CalcRentalRate="FALSE" CalcZoneARate="TRUE"/>)"));
  // The position is checked from both sides: DCF stands directly between Valuation and Finance.
  // The portfolio writes a DCF of its own in the same place, although this test sets values on the
  // property's alone.
  EXPECT_STREQ(property.child("DCF").previous_sibling().name(), "Valuation");
  EXPECT_STREQ(property.child("DCF").next_sibling().name(), "Finance");
  const pugi::xml_node portfolio = property.parent();
  EXPECT_STREQ(portfolio.child("DCF").previous_sibling().name(), "Valuation");
  EXPECT_STREQ(portfolio.child("DCF").next_sibling().name(), "Finance");
}

// Where no rate exists a model still stores 0, as models always have, and never "nan".
TEST(ModelDocumentElements, DCFRatesThatDoNotExistAreStoredAsZero) {
  VData data;
  LetProperty let(data);
  VCustomDCF& dcf = *let.property->DCF;
  // NaN marks a rate that does not exist. The results are compared as text, which shows exactly
  // what is stored: "0" for both rates.
  dcf.IRR = std::numeric_limits<double>::quiet_NaN();
  dcf.MIRR = std::numeric_limits<double>::quiet_NaN();
  pugi::xml_document doc;
  VSilentProgress progress;
  VModelWriter(NewModelDocument(doc), progress, "13").Write(data);
  const pugi::xml_node written =
      doc.document_element().child("Model").child("Portfolio").child("Property").child("DCF");
  EXPECT_STREQ(written.attribute("IRR").value(), "0");
  EXPECT_STREQ(written.attribute("MIRR").value(), "0");
}

}  // namespace
}  // namespace brantor
