#include "files/model/model_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "core/xml/xml_document.h"
#include "files/model/element_writers.h"
#include "files/model/model_document.h"
#include "support/comma_locale.h"
#include "support/recording_progress.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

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

std::string Id(const VObject& object) {
  return GUIDToText(object.GetID());
}

// The Rate children of a profile of 20 yearly rates of 0.
std::string TwentyZeroRates() {
  std::string rates;
  for (int i = 0; i < 20; ++i) rates += R"(<Rate Value="0"/>)";
  return rates;
}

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
  ASSERT_TRUE(SaveModelDocument(data, fileName, progress));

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
  EXPECT_EQ(Raw(model.child("ExcelOptions")),
            Expected(R"(<ExcelOptions FileName="" StartDate="2025-01-01" ExitDate="" )"
                     R"(Interval="3" Projections="FALSE" SelectedProperty="FALSE"/>)"));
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
  cost.LocalGrowthProfile.StartYear = 2026;

  pugi::xml_document doc;
  pugi::xml_node parent = doc.append_child("P");
  WritePropertyCost(parent, cost);
  // No unit to apply to: no ApplyUnitID. The growth profile in use is the cost's own.
  const std::string growthId = Id(cost.LocalGrowthProfile);
  EXPECT_EQ(
      Raw(parent.child("Cost")),
      Expected(R"(<Cost Name="Service charge" Group="Outgoings" Type="Capital" )"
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

}  // namespace
}  // namespace brantor
