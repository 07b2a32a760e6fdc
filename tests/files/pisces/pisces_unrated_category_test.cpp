// An import that would value a unit at 0 because its capitalisation category has no rates says so,
// naming the unit and the category, in either version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "pisces_test_files.h"

namespace brantor {
namespace {

// One property whose Unit 1 is on category "Retail", with what the job says of its rates.
std::string Document(const std::string& version, const std::string& rates) {
  return "<Pisces Version=\"" + version + "\"><Property>Kestrel Parade<Job Date=\"01/01/2010\">" +
         "<Unit Index=\"1\" CapitalizationCategory=\"Retail\">Unit 1</Unit>" +
         "<CapitalValuationMethod>" + rates + "</CapitalValuationMethod></Job></Property></Pisces>";
}

TEST(PISCESUnratedCategoryTest, NamesTheUnitAndItsCategory) {
  const char* undefined =
      R"(Kestrel Parade, unit Unit 1: the capitalisation category "Retail" )"
      R"(has no rates in the file; the unit is valued at 0 % until they are set.)";
  const char* zero = R"(Kestrel Parade, unit Unit 1: the capitalisation category "Retail" )"
                     R"(has no rates; the unit is valued at 0 % until they are set.)";
  const struct {
    const char* version;
    const char* rates;
    const char* message;  // none when empty
  } cases[] = {
      {"1.5", "", undefined},
      {"1.5", R"(<CapRates Type="Group" CapCategory="Offices" Initial="7" Reversion="8"/>)",
       undefined},
      {"1.5", R"(<CapRates Type="Group" CapCategory="Retail" Initial="0" Reversion="0"/>)", zero},
      {"1.5", R"(<CapRates Type="Group" CapCategory="Retail" Initial="7" Reversion="0"/>)", ""},
      {"1.6.1", "", undefined},
      {"1.6.1",
       R"(<ValuationGroup CapitalizationCategory="Retail"><CapRates Index="1" Rate="0"/>)"
       R"(</ValuationGroup>)",
       zero},
      {"1.6.1",
       R"(<ValuationGroup CapitalizationCategory="Retail" Method="4"><CapRates Index="1" )"
       R"(Rate="6.5"/></ValuationGroup>)",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.rates);
    VData data;
    std::vector<std::string> lines;
    ASSERT_TRUE(pisces_test::Load(Document(c.version, c.rates), data, lines));
    VUnit& unit = *data.Model.Portfolio.Properties.GetItem(0)->Units.GetItem(0);
    EXPECT_EQ(unit.GetCapProfile().Name, "Retail");
    if (std::string(c.message).empty()) {
      EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{c.message});
    }
  }
}

}  // namespace
}  // namespace brantor
