/*
 * Builds PISCES XML text from plain structs, so that a test states only the values it cares about.
 * PISCESDocument joins one PropertyElement per property, which writes a UnitElement for each unit
 * and then the valuation groups; UnitElement puts in a GrowthElement, empty when the unit has no
 * growth. Nothing is escaped, so names, references and the other texts must be free of markup
 * characters.
 */
#pragma once

// Small PISCES 1.6.1 files of let shops, written for the data-source tests.
#include <string>
#include <utility>
#include <vector>

namespace brantor::data_source_test {

// group should name a FileGroup of the same property, or the unit refers to a group the document
// does not hold. review has no default text: left empty, it is written as an empty date.
struct FileUnit {
  std::string name, ref;
  int rent = 0;
  int erv = 0;
  std::string review;            // dd/mm/yyyy
  std::string group = "Retail";  // the valuation group whose rates value it
  std::string growth = "";       // a yearly growth rate from 2013, in percent, when given
};

// A valuation group of a property: its term and reversion rates, in percent.
struct FileGroup {
  std::string name;
  // Rates are kept as text so that they reach the file exactly as typed, with no number formatting
  // between.
  std::string rate1 = "6.5";
  std::string rate2 = "7.25";
};

struct FileProperty {
  using Categories = std::vector<std::pair<std::string, std::string>>;  // type, class

  // The default is one group called "Retail" with the standard rates, which matches FileUnit's
  // default group, so simple tests can leave both out.
  FileProperty(std::string propertyName, std::string propertyRef, std::vector<FileUnit> itsUnits,
               Categories itsCategories = {}, std::vector<FileGroup> itsGroups = {{"Retail"}})
      : name(std::move(propertyName)),
        ref(std::move(propertyRef)),
        units(std::move(itsUnits)),
        categories(std::move(itsCategories)),
        groups(std::move(itsGroups)) {}

  std::string name, ref;
  std::vector<FileUnit> units;
  Categories categories;
  std::vector<FileGroup> groups;
};

// The category is the unit's own index, so each unit with growth has a separate profile: the
// second unit writes Category="2".
inline std::string GrowthElement(const FileUnit& unit, int index) {
  if (unit.growth.empty()) return "";
  return R"(            <DCFValuationMethod>
              <GrowthProfile Category=")" +
         std::to_string(index) + R"("><GrowthRate Rate=")" + unit.growth +
         R"(" Date="01/01/2013"/></GrowthProfile>
            </DCFValuationMethod>
)";
}

// A shop of the property's freehold, let from 2005 to 2024 at a rent paid quarterly, valued at
// its group's rates.
inline std::string UnitElement(const FileUnit& unit, int index) {
  // TenureInterestIndex="1" points at the single freehold that PropertyElement writes with
  // Index="1"; the two must change together.
  return R"(        <Unit Index=")" + std::to_string(index) + R"(" NetERVUsed=")" +
         std::to_string(unit.erv) + R"(" CapitalizationCategory=")" + unit.group + R"(">)" +
         unit.name +
         R"(
          <Job>
            <Interest Reference=")" +
         unit.ref + R"(" LeaseStartDate="01/01/2005" LeaseExpiryDate="31/12/2024"
                      ReviewFrequency="5">
              <Tenant TradeName="Tenant of )" +
         unit.name + R"("/>
              <RentReview Date=")" +
         unit.review + R"("/>
              <Rent AdvanceOrArrears="1" Periodicity="4">
                <PaymentSchedule StartDate="01/01/2005" Amount=")" +
         std::to_string(unit.rent) + R"("/>
              </Rent>
            </Interest>
)" + GrowthElement(unit, index) +
         R"(          </Job>
          <IncomeApportionment TenureInterestIndex="1"/>
        </Unit>
)";
}

inline std::string PropertyElement(const FileProperty& property) {
  std::string text =
      R"(    <Property Currency="GBP" Reference=")" + property.ref + R"(">)" + property.name + "\n";
  for (const auto& [type, value] : property.categories) {
    text += R"(      <Category Type=")" + type + R"(" Class=")" + value + R"("/>)" + "\n";
  }
  text += R"(      <Job Type="1" Date="30/06/2010">
        <TenureInterest Index="1" Title="1" Description="Freehold"/>
)";
  for (std::size_t i = 0; i < property.units.size(); ++i) {
    // Indexes in the file count from 1, so units[0] becomes Index="1".
    text += UnitElement(property.units[i], static_cast<int>(i) + 1);
  }
  text += R"(        <CapitalValuationMethod YpFrequency="Q" YpOccurence="A">
)";
  for (const FileGroup& group : property.groups) {
    // Index 1 carries the term rate and index 2 the reversion rate.
    text += R"(          <ValuationGroup CapitalizationCategory=")" + group.name + R"(" Method="2">
            <CapRates Index="1" Rate=")" +
            group.rate1 + R"("/>
            <CapRates Index="2" Rate=")" +
            group.rate2 + R"("/>
          </ValuationGroup>
)";
  }
  text += R"(        </CapitalValuationMethod>
        <DCFValuationMethod AnalysisPeriod="0/0/10" DiscountRate="7.5"/>
      </Job>
    </Property>
)";
  return text;
}

inline std::string PISCESDocument(const std::vector<FileProperty>& properties) {
  std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<Pisces Version="1.6.1" With="Hand written">
  <Group>Fund
    <Custom System="VARDEL"><VardelPortfolio ValuationDate="30/06/2010"/></Custom>
)";
  // Properties appear in the order given, all within the one group, whose closing tag follows the
  // loop.
  for (const FileProperty& property : properties) text += PropertyElement(property);
  return text + "  </Group>\n</Pisces>\n";
}

}  // namespace brantor::data_source_test
