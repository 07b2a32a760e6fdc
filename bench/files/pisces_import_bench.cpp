// Importing a large PISCES 1.6.1 file through the loader, as the user does: the file read from
// disk, parsed and read into the model, replacing it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/investment/property_list.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "fund_model.h"
#include "temporary_folder.h"

namespace brantor {
namespace {

// Property writes this many units and ReadWhole expects the same number in the last property, so
// generator and check change together through this constant.
constexpr int kUnitsPerProperty = 20;

// A let shop with rent reviews, three payment schedules, a break, an area with an adjustment
// and a cost; every other unit is index-linked, with its own capitalisation rates.
std::string LetUnit(int index) {
  // One number goes into the unit's Index, its shop name and its lease reference: 3 gives
  // Index="3", Shop 3 and L-3. Numbering restarts in each property, so these values are distinct
  // only within one property.
  const std::string at = std::to_string(index);
  // A raw literal ends only at a parenthesis followed by a quote, so the XML's own quotes and line
  // breaks need no escapes. The quote just before each break in the literal belongs to the XML
  // attribute being filled.
  return R"(        <Unit Index=")" + at +
         R"(" NetERVUsed="45000" CapitalizationCategory="Retail">Shop )" + at + R"(
          <Category Type="Use" Class="Shop"/>
          <Job>
            <Interest Reference="L-)" +
         at + R"(" LeaseStartDate="01/01/2005" RentStartDate="01/04/2005"
                      LeaseExpiryDate="31/12/2024" ReviewFrequency="5" EndVoidPeriod="0/6/1">
              <Tenant TradeName="Bakers Ltd" SICCode="4724"/>
              <RentReview Date="24/06/2011"/>
              <RentReview Date="24/06/2016"/>
              <Rent AdvanceOrArrears="2" Periodicity="5" Qtr1Date="25/03/2010">
                <PaymentSchedule StartDate="01/01/2005" Amount="40,000"/>
                <PaymentSchedule StartDate="01/01/2010" Amount="45,000"/>
                <PaymentSchedule StartDate="01/01/2015" Amount="50,000"/>
              </Rent>
              <Break Date="01/01/2015" WhoseOption="3" Active="TRUE"/>
            </Interest>
            <DCFValuationMethod>
              <GrowthProfile Category="1"><GrowthRate Rate="3.5" Date="01/01/2013"/></GrowthProfile>
            </DCFValuationMethod>
          </Job>
          <Area FloorIndex="1" Nominal="1,000" RateOrPercentage="40" Type="2">Sales</Area>
          <AreaAdjustment AreaIndices="1" Adjustment="-10">Return position</AreaAdjustment>
          <RevenueAdjustment Amount="-1,200.50" Frequency="Q" Basis="1">Insurance</RevenueAdjustment>
        </Unit>
)";
}

// An index-linked shop: its two payment schedules carry a Custom element each, the first marked
// IndexBase and the second IndexRent. The UnitIndex of its CapRates must repeat the unit's own
// Index, so both are filled from the same number.
std::string IndexLinkedUnit(int index) {
  const std::string at = std::to_string(index);
  return R"(        <Unit Index=")" + at +
         R"(" NetERVUsed="52000" CapitalizationCategory="Retail">Shop )" + at + R"(
          <Job>
            <Interest LeaseStartDate="01/01/2010" LeaseExpiryDate="31/12/2024" ReviewFrequency="5">
              <Tenant TradeName="Grocers plc"/>
              <RentReview Date="24/06/2011"/>
              <Rent AdvanceOrArrears="1" Periodicity="4">
                <PaymentSchedule StartDate="01/01/2008" Amount="48,000">
                  <Custom System="Vardel"><VardelEventType Event="IndexBase"/></Custom>
                </PaymentSchedule>
                <PaymentSchedule StartDate="01/01/2011" Amount="50,000">
                  <Custom System="Vardel"><VardelEventType Event="IndexRent"/></Custom>
                </PaymentSchedule>
              </Rent>
            </Interest>
            <CapitalValuationMethod>
              <CapRates Type="Unit" UnitIndex=")" +
         at + R"(">
                <CapRates Index="1" Rate="5.5"/>
                <CapRates Index="2" Rate="6"/>
              </CapRates>
            </CapitalValuationMethod>
          </Job>
          <IncomeApportionment TenureInterestIndex="1"/>
        </Unit>
)";
}

// A freehold-and-head-lease property of twenty units with its valuation and DCF settings.
std::string Property(int index) {
  // The number makes the reference, name and ID differ from property to property: 7 gives P-7,
  // Property 7 and PROP-7.
  const std::string at = std::to_string(index);
  // This first part leaves the Property and Job elements open, so that the units appended below
  // fall inside the Job.
  std::string text = R"(    <Property Currency="GBP" Reference="P-)" + at + R"(">Property )" + at +
                     R"(
      <ID System="SRC">PROP-)" +
                     at +
                     R"(</ID>
      <Address PrimaryAddressableObject="3" Street="Market St" Town="York" Postcode="YO1 1AA"/>
      <Category Type="Sector" Class="Retail"/>
      <Purchase Date="01/02/2005" GrossPurchasePrice="1,250,000.00" NetPurchasePrice="1,180,000.50"/>
      <Floor Level="1">Ground</Floor>
      <Job Type="1" Date="30/06/2012">
        <CapitalAdjustment Amount="-25,000" ExplicitAmount="-25,000" StartDate="01/09/2012"
                           Frequency="A" Basis="1" DiscountRate="6">Roof</CapitalAdjustment>
        <TenureInterest Index="1" Title="2" HeadRentPercentage="10" LeaseholdBasis="3"
                        LeaseStartDate="25/12/1990" LeaseExpiryDate="24/12/2089"
                        ReviewFrequency="25">
          <Landlord TradeName="City Estates"/>
          <Rent AdvanceOrArrears="1" Periodicity="7">
            <PaymentSchedule StartDate="25/12/2000" Amount="10,000"/>
            <PaymentSchedule StartDate="25/12/2010" Amount="12,000"/>
          </Rent>
          <RentReview Date="25/12/2010"/>
        </TenureInterest>
)";
  for (int unit = 1; unit <= kUnitsPerProperty; ++unit) {
    // Odd units are let shops and even ones index-linked, so twenty units make ten of each kind.
    text += unit % 2 == 1 ? LetUnit(unit) : IndexLinkedUnit(unit);
  }
  // Closes the Job and Property opened above. The valuation group's category, Retail, is the one
  // that both kinds of unit name in CapitalizationCategory.
  text += R"(        <CapitalValuationMethod YpFrequency="Q" YpOccurence="A">
          <ValuationGroup CapitalizationCategory="Retail" Method="2" OverRentedRate="8">
            <CapRates Index="1" Rate="6.5"/>
            <CapRates Index="2" Rate="7.25"/>
          </ValuationGroup>
          <PurchasersCost Basis="P" Amount="-5.8">Stamp duty and fees</PurchasersCost>
        </CapitalValuationMethod>
        <DCFValuationMethod AnalysisPeriod="0/0/10" DiscountRate="7.5"/>
      </Job>
    </Property>
)";
  return text;
}

// Builds the whole file in memory, with properties numbered from 1; the same count always gives
// the same text.
std::string Document(int properties) {
  // The literal starts directly with the XML declaration, since XML allows nothing before it, not
  // even a line break. Group and Pisces stay open until the properties have been added.
  std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<Pisces Version="1.6.1" With="Benchmark">
  <Group>Large Fund
    <Custom System="VARDEL"><VardelPortfolio ValuationDate="30/06/2012"/></Custom>
)";
  for (int property = 1; property <= properties; ++property) text += Property(property);
  text += "  </Group>\n</Pisces>\n";
  return text;
}

// Counts errors and warnings alike into an integer the caller owns, so the total can still be read
// once the loader that was given the handler is gone. That integer must outlive the handler.
class CountedMessages : public VPISCESLoadHandler {
 public:
  explicit CountedMessages(int& lines) : lines_(lines) {}
  void Clear() override { lines_ = 0; }
  void AddError(const std::string&) override { ++lines_; }
  void AddWarning(const std::string&) override { ++lines_; }

 private:
  int& lines_;
};

// Every property, with every unit of the last.
bool ReadWhole(const VData& data, int properties) {
  const VPropertyList& read = data.Model.Portfolio.Properties;
  // The count is compared first, so the last property is fetched only when the list is as long as
  // expected: for 1000 properties, item 999. The argument must be at least 1.
  return read.GetCount() == properties &&
         read.GetItem(properties - 1)->Units.GetCount() == kUnitsPerProperty;
}

// The file is generated and written once, before the timed loop; each run then opens, loads and
// checks it. A failed import skips the benchmark and returns before any counters are set.
void BM_ImportPISCES161(benchmark::State& state) {
  const int properties = static_cast<int>(state.range(0));
  const file_bench::TemporaryFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("No temporary folder");
    return;
  }
  const std::string document = Document(properties);
  const std::string fileName = folder.File("Fund.pie");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the loop opens it. Binary mode keeps the bytes on disk equal to the document's.
  std::ofstream(fileName, std::ios::binary) << document;
  // Kept across runs, so from the second run on the import meets a filled model. The exact count
  // in ReadWhole would fail if properties piled up.
  VData data;
  int messages = 0;
  const bench_memory::PeakMemory memory;
  for (auto _ : state) {
    // Reset for each run, so that the counter reported at the end covers one import and not the
    // sum of them all.
    messages = 0;
    VSilentProgress progress;
    VPISCESLoader loader(progress, fileName, CreatePISCESReader,
                         std::make_unique<CountedMessages>(messages));
    // A new stream for each run starts at the beginning of the file, and its opening and reading
    // are part of the measured time.
    std::ifstream file(fileName, std::ios::binary);
    if (!loader.Load(file, data) || !ReadWhole(data, properties)) {
      state.SkipWithError("The file was not imported");
      return;
    }
  }
  // The document in memory has the file's bytes, so size and throughput need no reading back from
  // disk.
  file_bench::ReportFile(state, document, memory);
  // Lines the last import listed: none when the generated file reads cleanly.
  state.counters["messages"] = messages;
}

// 1,000 properties of 20 units, and a tenth of that to see how time grows.
BENCHMARK(BM_ImportPISCES161)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brantor
