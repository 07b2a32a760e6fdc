// The valuation a PISCES 1.5 document carries: capitalisation rates, figures and settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pisces15_export_fixture.h"
#include "support/let_unit_model.h"

namespace brantor {
namespace {

using namespace pisces15_export;

class PISCES15ValuationWriterTest : public PISCES15ExportFixture {};

struct XPathCase {
  std::string xpath;
  std::string expected;
};

void ExpectCases(const pugi::xml_document& doc, std::initializer_list<XPathCase> cases) {
  for (const XPathCase& c : cases) {
    EXPECT_EQ(pugi::xpath_query(c.xpath.c_str()).evaluate_string(doc), c.expected) << c.xpath;
  }
}

const std::string kCVM = "/Pisces/Group/Property[1]/Job/CapitalValuationMethod";
const std::string kDCF = "/Pisces/Group/Property[1]/Job/DCFValuationMethod";
const std::string kOtherCVM = "/Pisces/Group/Property[2]/Job/CapitalValuationMethod";

TEST_F(PISCES15ValuationWriterTest, PropertyCapitalValuation) {
  data_.Model.Portfolio.Properties.GetItem(1)->ValuationSettings.OverrideParent = true;
  data_.Model.Portfolio.Properties.GetItem(1)->ValuationSettings.YPMethod =
      TYPMethod::MonthlyInAdvance;
  const pugi::xml_document doc = Exported();
  ExpectCases(
      doc,
      {
          // After the units, before the cash flow.
          {"name(/Pisces/Group/Property[1]/Job/Unit[last()]/following-sibling::*[1])",
           "CapitalValuationMethod"},
          {"name(" + kCVM + "/following-sibling::*[1])", "DCFValuationMethod"},
          {"count(" + kCVM + ")", "1"},
          // One CapRates per shared profile, each followed by its over-rented rate.
          {"count(" + kCVM + "/CapRates)", "4"},
          {"string(" + kCVM + "/CapRates[1]/@Type)", "Group"},
          {"string(" + kCVM + "/CapRates[1]/@CapCategory)", "Term and reversion"},
          {"string(" + kCVM + "/CapRates[1]/@Initial)", "6"},
          {"string(" + kCVM + "/CapRates[1]/@Reversion)", "7"},
          {"name(" + kCVM + "/CapRates[1]/following-sibling::*[1])", "OverRentedCapRates"},
          {"string(" + kCVM + "/CapRates[@CapCategory='Initial yield']/@Initial)", "6.125"},
          {"string(" + kCVM + "/CapRates[@CapCategory='Short cut']/@Reversion)", "8"},
          // The method codes: not the order of the methods.
          {"string(" + kCVM +
               "/CapRates[@CapCategory='Term and reversion']/Custom[@System='VARDEL']/"
               "VardelCapRate/@Method)",
           "0"},
          {"string(" + kCVM + "/CapRates[@CapCategory='Hardcore']/Custom/VardelCapRate/@Method)",
           "1"},
          {"string(" + kCVM +
               "/CapRates[@CapCategory='Initial yield']/Custom/VardelCapRate/@Method)",
           "2"},
          {"string(" + kCVM + "/CapRates[@CapCategory='Short cut']/Custom/VardelCapRate/@Method)",
           "3"},
          {"count(" + kCVM + "/OverRentedCapRates)", "4"},
          {"string(" + kCVM + "/OverRentedCapRates[@CapCategory='Term and reversion']/@Rate)",
           "8.5"},
          // Written for a shared profile even with no over-rented rate.
          {"string(" + kCVM + "/OverRentedCapRates[@CapCategory='Hardcore']/@Rate)", "0"},
          {"string(" + kOtherCVM + "/OverRentedCapRates[@CapCategory='Prime offices']/@Rate)",
           "8.75"},
          {"string(" + kCVM + "/@OutputInitialYield)", "5.432"},
          {"string(" + kCVM + "/@OutputReversionaryYield)", "6.250"},
          {"string(" + kCVM + "/@EquivalentYield)", "5.876"},
          {"string(" + kCVM + "/CapitalValue/@GrossValue)", "1234567.891"},
          {"string(" + kCVM + "/CapitalValue/@NetValue)", "1166000.500"},
          {"string(" + kCVM + "/CapitalValue/@NetNetValue)", "1150000.250"},
          {"count(" + kCVM + "/RunningYield)", "2"},
          {"string(" + kCVM + "/RunningYield[1]/@Date)", "15/03/2010"},
          {"string(" + kCVM + "/RunningYield[1]/@Yield)", "5.432"},
          {"string(" + kCVM +
               "/RunningYield[1]/Custom[@System='VARDEL']/VardelRunYieldRent/@GrossRent)",
           "70000.000"},
          {"string(" + kCVM + "/RunningYield[1]/Custom/VardelRunYieldRent/@NetRent)", "67000.500"},
          {"string(" + kCVM + "/RunningYield[2]/@Date)", "24/06/2013"},
          {"string(" + kCVM + "/RunningYield[2]/@Yield)", "6.100"},
          // The property's own timing; monthly in advance has no code of its own.
          {"string(" + kCVM + "/@YpFrequency)", "Q"},
          {"string(" + kCVM + "/@YpOccurence)", "A"},
          {"string(" + kOtherCVM + "/@YpFrequency)", "A"},
          {"string(" + kOtherCVM + "/@YpOccurence)", "R"},
          {"string(" + kCVM + "/SinkingFund/@Type)", "2"},
          {"string(" + kCVM + "/SinkingFund/@DualRate)", "3"},
          {"string(" + kCVM + "/SinkingFund/@TaxRate)", "40"},
          {"string(" + kCVM + "/SinkingFund/@ApplyCorrection)", "TRUE"},
          {"count(" + kOtherCVM + "/SinkingFund)", "0"},
          // A property never valued writes zero figures and no running yields.
          {"string(" + kOtherCVM + "/CapitalValue/@GrossValue)", "0.000"},
          {"count(" + kOtherCVM + "/RunningYield)", "0"},
          // Purchaser's costs leave with the opposite sign; the basis follows each cost's type.
          {"count(" + kCVM + "/PurchasersCost)", "2"},
          {"string(" + kCVM + "/PurchasersCost[1]/text())", "Stamp duty"},
          {"string(" + kCVM + "/PurchasersCost[1]/@Basis)", "P"},
          {"string(" + kCVM + "/PurchasersCost[1]/@Amount)", "-5"},
          {"string(" + kCVM + "/PurchasersCost[1]/@ExplicitAmount)", "-61728.39"},
          {"string(" + kCVM + "/PurchasersCost[2]/@Basis)", "A"},
          {"string(" + kCVM + "/PurchasersCost[2]/@Amount)", "-2500"},
          {"string(" + kCVM + "/PurchasersCost[2]/@ExplicitAmount)", "-2500"},
          // The say value the valuer typed, not the net-net value rounded.
          {"string(/Pisces/Group/Property[1]/Custom[@System='VARDEL']/VardelProperty/@SayValue)",
           "1100000"},
          {"string(/Pisces/Group/Property[1]/Custom/VardelProperty/@SayValueLocked)", "TRUE"},
      });
}

TEST_F(PISCES15ValuationWriterTest, PropertyDCF) {
  const pugi::xml_document doc = Exported();
  ExpectCases(
      doc,
      {
          {"string(" + kDCF + "/@AnalysisPeriod)", "0/0/10"},
          {"string(" + kDCF + "/@DiscountRate)", "7.5"},
          {"string(" + kDCF + "/@IRR)", "8.125"},
          {"count(" + kDCF + "/CapitalValuationMethod)", "1"},
          // The exit rates of every shared profile.
          {"count(" + kDCF + "/CapitalValuationMethod/CapRates)", "4"},
          {"string(" + kDCF + "/CapitalValuationMethod/CapRates[4]/@Type)", "Group"},
          {"string(" + kDCF + "/CapitalValuationMethod/CapRates[4]/@CapCategory)", "Short cut"},
          {"string(" + kDCF + "/CapitalValuationMethod/CapRates[4]/@Initial)", "6.25"},
          {"string(" + kDCF + "/CapitalValuationMethod/CapRates[4]/@Reversion)", "8.5"},
          {"count(" + kDCF + "/CapitalValuationMethod/CapRates/Custom)", "0"},
      });
}

// Two capital valuation methods and one DCF and one Job per unit and per property: property 1
// has two units, property 2 one, so 2 x 3 + 2 x 2 = 10, 3 + 2 = 5 and 5.
TEST_F(PISCES15ValuationWriterTest, ChecksumCountsEachJobsValuations) {
  const pugi::xml_document doc = Exported();
  ExpectCases(doc, {
                       {"string(/Pisces/CheckSum/@Group)", "1"},
                       {"string(/Pisces/CheckSum/@Property)", "2"},
                       {"string(/Pisces/CheckSum/@TenureInterest)", "2"},
                       {"string(/Pisces/CheckSum/@Interest)", "3"},
                       {"string(/Pisces/CheckSum/@CapitalValuationMethod)", "10"},
                       {"string(/Pisces/CheckSum/@DCFValuationMethod)", "5"},
                       {"string(/Pisces/CheckSum/@Job)", "5"},
                       {"string(/Pisces/CheckSum/@Unit)", "3"},
                   });
  // In the order each name is first counted.
  std::vector<std::string> names;
  for (const pugi::xml_attribute attribute : doc.child("Pisces").child("CheckSum").attributes()) {
    names.emplace_back(attribute.name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Group", "Property", "TenureInterest", "Interest",
                                             "CapitalValuationMethod", "DCFValuationMethod", "Job",
                                             "Unit"}));
}

// The engine's figures: the let unit of 100,000 with an ERV of 120,000 valued on 1/1/2007 by term
// and reversion at 6 % and 7 %: 100,000 x YP(3 years, 6 %) + 120,000 / 7 % x PV(3 years, 7 %)
// = 1,666,668.98; its running yields are 100,000 and 120,000 on that value, 6.000 % and 7.200 %.
TEST(PISCES15EngineFigures, ValuesAndCashFlowsEachPropertyAsItIsWritten) {
  testing::LetUnitModel model;
  model.Property.Date = testing::Day(1, 1, 2007);
  model.Property.DCF->StartDate = testing::Day(1, 1, 2007);
  model.Property.DCF->ExitDate = testing::Day(1, 1, 2012);
  VData data;
  data.Model.Portfolio.TakeAllProperties(model.Portfolio);
  testing::TempFolder folder;
  VSilentProgress progress;
  const FixedClock clock(testing::Day(1, 1, 2007));
  VEngineFigures figures;
  VGUIDIdentities identities;
  VPISCESSaver saver(progress, clock);
  VPISCES15Writer writer(saver.Document, progress, figures, identities);
  ASSERT_TRUE(saver.Save(folder.PathOf("Data.pie"), data, "", writer));
  const pugi::xml_node method =
      saver.Document.select_node("/Pisces/Property/Job/CapitalValuationMethod").node();
  EXPECT_NEAR(method.child("CapitalValue").attribute("GrossValue").as_double(), 1666668.98, 0.005);
  EXPECT_STREQ(method.attribute("OutputInitialYield").value(), "6.000");
  EXPECT_STREQ(method.attribute("OutputReversionaryYield").value(), "7.200");
  EXPECT_EQ(
      saver.Document.select_nodes("//Property/Job/CapitalValuationMethod/RunningYield").size(), 2u);
  // Five yearly columns from 2007 to 2012.
  EXPECT_EQ(GetDCF(model.Property).Columns.GetCount(), 5);
  EXPECT_GT(GetDCF(model.Property).GetRowCount(), 0);
}

}  // namespace
}  // namespace brantor
