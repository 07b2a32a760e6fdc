// The valuation a PISCES 1.5 document carries: capitalisation rates, figures and settings.
#include <gtest/gtest.h>

#include <string>

#include "pisces15_export_fixture.h"

namespace brantor {
namespace {

using namespace pisces15_export;

class PISCES15ValuationWriterTest : public PISCES15ExportFixture {};

struct XPathCase {
  const char* xpath;
  const char* expected;
};

void ExpectCases(const pugi::xml_document& doc, std::initializer_list<XPathCase> cases) {
  for (const XPathCase& c : cases) {
    EXPECT_EQ(pugi::xpath_query(c.xpath).evaluate_string(doc), c.expected) << c.xpath;
  }
}

#define CVM "/Pisces/Group/Property[1]/Job/CapitalValuationMethod"
#define DCF "/Pisces/Group/Property[1]/Job/DCFValuationMethod"
#define OTHER_CVM "/Pisces/Group/Property[2]/Job/CapitalValuationMethod"

TEST_F(PISCES15ValuationWriterTest, PropertyCapitalValuation) {
  data_.Model.Portfolio.Properties.GetItem(1)->ValuationSettings.YPMethod =
      TYPMethod::MonthlyInAdvance;
  const pugi::xml_document doc = Exported();
  ExpectCases(
      doc,
      {
          // After the units, before the cash flow.
          {"name(/Pisces/Group/Property[1]/Job/Unit[last()]/following-sibling::*[1])",
           "CapitalValuationMethod"},
          {"name(" CVM "/following-sibling::*[1])", "DCFValuationMethod"},
          {"count(" CVM ")", "1"},
          // One CapRates per shared profile, each followed by its over-rented rate.
          {"count(" CVM "/CapRates)", "4"},
          {"string(" CVM "/CapRates[1]/@Type)", "Group"},
          {"string(" CVM "/CapRates[1]/@CapCategory)", "Term and reversion"},
          {"string(" CVM "/CapRates[1]/@Initial)", "6"},
          {"string(" CVM "/CapRates[1]/@Reversion)", "7"},
          {"name(" CVM "/CapRates[1]/following-sibling::*[1])", "OverRentedCapRates"},
          {"string(" CVM "/CapRates[@CapCategory='Initial yield']/@Initial)", "6.125"},
          {"string(" CVM "/CapRates[@CapCategory='Short cut']/@Reversion)", "8"},
          // The method codes: not the order of the methods.
          {"string(" CVM "/CapRates[@CapCategory='Term and reversion']/Custom[@System='VARDEL']/"
           "VardelCapRate/@Method)",
           "0"},
          {"string(" CVM "/CapRates[@CapCategory='Hardcore']/Custom/VardelCapRate/@Method)", "1"},
          {"string(" CVM "/CapRates[@CapCategory='Initial yield']/Custom/VardelCapRate/@Method)",
           "2"},
          {"string(" CVM "/CapRates[@CapCategory='Short cut']/Custom/VardelCapRate/@Method)", "3"},
          {"count(" CVM "/OverRentedCapRates)", "4"},
          {"string(" CVM "/OverRentedCapRates[@CapCategory='Term and reversion']/@Rate)", "8.5"},
          // Written for a shared profile even with no over-rented rate.
          {"string(" CVM "/OverRentedCapRates[@CapCategory='Hardcore']/@Rate)", "0"},
          {"string(" OTHER_CVM "/OverRentedCapRates[@CapCategory='Prime offices']/@Rate)", "0"},
          {"string(" CVM "/@OutputInitialYield)", "5.432"},
          {"string(" CVM "/@OutputReversionaryYield)", "6.250"},
          {"string(" CVM "/@EquivalentYield)", "5.876"},
          {"string(" CVM "/CapitalValue/@GrossValue)", "1234567.891"},
          {"string(" CVM "/CapitalValue/@NetValue)", "1166000.500"},
          {"string(" CVM "/CapitalValue/@NetNetValue)", "1150000.250"},
          {"count(" CVM "/RunningYield)", "2"},
          {"string(" CVM "/RunningYield[1]/@Date)", "15/03/2010"},
          {"string(" CVM "/RunningYield[1]/@Yield)", "5.432"},
          {"string(" CVM "/RunningYield[1]/Custom[@System='VARDEL']/VardelRunYieldRent/@GrossRent)",
           "70000.000"},
          {"string(" CVM "/RunningYield[1]/Custom/VardelRunYieldRent/@NetRent)", "67000.500"},
          {"string(" CVM "/RunningYield[2]/@Date)", "24/06/2013"},
          {"string(" CVM "/RunningYield[2]/@Yield)", "6.100"},
          // The property's own timing; monthly in advance has no code of its own.
          {"string(" CVM "/@YpFrequency)", "Q"},
          {"string(" CVM "/@YpOccurence)", "A"},
          {"string(" OTHER_CVM "/@YpFrequency)", "A"},
          {"string(" OTHER_CVM "/@YpOccurence)", "R"},
          {"string(" CVM "/SinkingFund/@Type)", "2"},
          {"string(" CVM "/SinkingFund/@DualRate)", "3"},
          {"string(" CVM "/SinkingFund/@TaxRate)", "40"},
          {"string(" CVM "/SinkingFund/@ApplyCorrection)", "TRUE"},
          {"count(" OTHER_CVM "/SinkingFund)", "0"},
          // A property never valued writes zero figures and no running yields.
          {"string(" OTHER_CVM "/CapitalValue/@GrossValue)", "0.000"},
          {"count(" OTHER_CVM "/RunningYield)", "0"},
          // Purchaser's costs leave with the opposite sign; the basis follows each cost's type.
          {"count(" CVM "/PurchasersCost)", "2"},
          {"string(" CVM "/PurchasersCost[1]/text())", "Stamp duty"},
          {"string(" CVM "/PurchasersCost[1]/@Basis)", "P"},
          {"string(" CVM "/PurchasersCost[1]/@Amount)", "-5"},
          {"string(" CVM "/PurchasersCost[1]/@ExplicitAmount)", "-61728.39"},
          {"string(" CVM "/PurchasersCost[2]/@Basis)", "A"},
          {"string(" CVM "/PurchasersCost[2]/@Amount)", "-2500"},
          {"string(" CVM "/PurchasersCost[2]/@ExplicitAmount)", "-2500"},
          // The say value the valuer typed, not the net-net value rounded.
          {"string(/Pisces/Group/Property[1]/Custom[@System='VARDEL']/VardelProperty/@SayValue)",
           "1100000"},
          {"string(/Pisces/Group/Property[1]/Custom/VardelProperty/@SayValueLocked)", "TRUE"},
      });
}

TEST_F(PISCES15ValuationWriterTest, PropertyDCF) {
  const pugi::xml_document doc = Exported();
  ExpectCases(doc,
              {
                  {"string(" DCF "/@AnalysisPeriod)", "0/0/10"},
                  {"string(" DCF "/@DiscountRate)", "7.5"},
                  {"string(" DCF "/@IRR)", "8.125"},
                  {"count(" DCF "/CapitalValuationMethod)", "1"},
                  // The exit rates of every shared profile.
                  {"count(" DCF "/CapitalValuationMethod/CapRates)", "4"},
                  {"string(" DCF "/CapitalValuationMethod/CapRates[4]/@Type)", "Group"},
                  {"string(" DCF "/CapitalValuationMethod/CapRates[4]/@CapCategory)", "Short cut"},
                  {"string(" DCF "/CapitalValuationMethod/CapRates[4]/@Initial)", "6.25"},
                  {"string(" DCF "/CapitalValuationMethod/CapRates[4]/@Reversion)", "8.5"},
                  {"count(" DCF "/CapitalValuationMethod/CapRates/Custom)", "0"},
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
}

#undef CVM
#undef DCF
#undef OTHER_CVM

}  // namespace
}  // namespace brantor
