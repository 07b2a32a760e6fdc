/*
 * Checks how VModelReader fills a VData from an XML model, depending on the version passed to it
 * and on values that are absent, zero or out of range. Most tests hand a fragment of property XML
 * to ReadProperty, which wraps it in a one-property document, parses it and reads it into the
 * caller's VData; OnlyProperty and OnlyUnit then fetch the objects to compare. The scenario-name
 * test builds its own document, because its input is an attribute of Portfolio itself.
 * Table-driven tests use a new VData per row, so nothing read for one row carries over to the
 * next.
 */
#include <gtest/gtest.h>

#include "core/model/container/data.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/progress.h"
#include "core/xml/xml_document.h"
#include "files/model/model_reader.h"

namespace brantor {
namespace {

// A document of version with one property whose inner XML is property.
void ReadProperty(int version, const std::string& property, VData& data) {
  // The fragment is pasted in as it stands, so it must be well-formed XML. It may hold several
  // sibling elements, or be empty, which leaves a bare Property element. The same version goes
  // into the attribute and to VModelReader, so the two agree.
  const std::string text = "<ORVANEBRANTOR Version=\"" + std::to_string(version) +
                           "\"><Model><Portfolio><Property>" + property +
                           "</Property></Portfolio></Model></ORVANEBRANTOR>";
  pugi::xml_document doc;
  ParseXMLDocument(doc, text, "model");
  VSilentProgress progress;
  VModelReader(doc.document_element(), version, progress).Read(data);
}

// Dereferences item 0 without looking at the count, so call it after a read that produced a
// property. The reference is usable while data lives.
VProperty& OnlyProperty(VData& data) {
  return *data.Model.Portfolio.Properties.GetItem(0);
}

// Needs a Unit element in the fragment that was read.
VUnit& OnlyUnit(VData& data) {
  return *OnlyProperty(data).Units.GetItem(0);
}

struct ScopeCase {
  int version;
  std::string unit;
  TIndexationScope expected;
};

// Version 2 derives the scope from LeaseType: "Index Linked" gives DCF and "Normal" gives nothing.
// Version 13 reads the child element instead, where LeaseType no longer counts and both "True" and
// "true" switch an item on.
TEST(ModelDocumentVersions, IndexationScopeComesFromItsElementOrOnceFromTheLeaseType) {
  const ScopeCase cases[] = {
      {2, R"(<Unit LeaseType="Index Linked"/>)", {TIndexationScopeItem::DCF}},
      {2, R"(<Unit LeaseType="Normal"/>)", {}},
      // Older documents have no element of their own: one written there is not read.
      {2, R"(<Unit LeaseType="Normal"><IndexationScope Valuation="True"/></Unit>)", {}},
      {13, R"(<Unit LeaseType="Index Linked"/>)", {}},
      {13,
       R"(<Unit><IndexationScope Valuation="True" DCF="true"/></Unit>)",
       {TIndexationScopeItem::Valuation, TIndexationScopeItem::DCF}},
  };
  for (const ScopeCase& c : cases) {
    VData data;
    ReadProperty(c.version, c.unit, data);
    EXPECT_EQ(OnlyUnit(data).IndexationScope, c.expected) << c.version << " " << c.unit;
  }
}

// The XML is the same in both rows and names no exit method. Version 6 takes the exit method from
// Method, giving Hardcore, while version 7 gives TermReversion. ExitRate1 is read either way.
TEST(ModelDocumentVersions, OlderCapProfilesExitByTheirOwnMethod) {
  const struct {
    int version;
    TCapMethod exit;
  } cases[] = {{6, TCapMethod::Hardcore}, {7, TCapMethod::TermReversion}};
  for (const auto& c : cases) {
    VData data;
    ReadProperty(c.version, R"(<CapProfile Method="Hardcore" ExitRate1="7.5"/>)", data);
    const VCapProfile& profile = *OnlyProperty(data).CapProfiles.GetItem(0);
    EXPECT_EQ(profile.ExitMethod, c.exit) << c.version;
    EXPECT_EQ(profile.ExitRate1.Value, 7.5) << c.version;
  }
}

// Legacy growth and exit-rate overrides, and the same DCF element as the DCF settings.
constexpr char kLegacyProperty[] =
    R"(<DCF OverrideGrowth="TRUE" StartDate="2008-01-01" ExitDate="2018-01-01" Interval="3">)"
    R"(<RentalGrowth StartYear="2008"><Rate Value="3"/><Rate Value="2.5"/></RentalGrowth></DCF>)"
    R"(<ExitValuationSettings OverrideProfiles="TRUE" CapMethod="hardcore" Rate1="7")"
    R"( Rate2="8"/>)";

// In version 5 the growth override sits inside DCF and the exit rates in ExitValuationSettings,
// yet both must arrive in GlobalAssumptions. The lower-case "hardcore" must still match its enum
// value.
TEST(ModelDocumentVersions, AVersion5PropertyKeepsItsOverridesInTheLegacyElements) {
  VData data;
  ReadProperty(5, kLegacyProperty, data);
  const VProperty& property = OnlyProperty(data);
  const VGlobalAssumptions& assumptions = property.GlobalAssumptions;
  EXPECT_TRUE(assumptions.Growth.Apply);
  EXPECT_EQ(assumptions.Growth.GrowthProfile.StartYear, 2008);
  EXPECT_EQ(assumptions.Growth.GrowthProfile.GetRate(0), 3);
  EXPECT_EQ(assumptions.Growth.GrowthProfile.GetRate(1), 2.5);
  // Two Rate elements were written, so index 2 has none and reads as 0.
  EXPECT_EQ(assumptions.Growth.GrowthProfile.GetRate(2), 0);
  EXPECT_TRUE(assumptions.ExitRates.Apply);
  EXPECT_EQ(assumptions.ExitRates.ExitMethod, TCapMethod::Hardcore);
  EXPECT_EQ(assumptions.ExitRates.ExitRate1, 7);
  EXPECT_EQ(assumptions.ExitRates.ExitRate2, 8);
  EXPECT_EQ(property.DCF->StartDate, EncodeDate(2008, 1, 1));
  EXPECT_EQ(property.DCF->ExitDate, EncodeDate(2018, 1, 1));
  EXPECT_EQ(property.DCF->Interval, 3);
}

// The legacy elements are present again but must be ignored: the first growth rate is 0, not the 3
// written in them. The FinalVoid values show that GlobalAssumptions itself was read.
TEST(ModelDocumentVersions, AVersion8PropertyReadsOnlyItsGlobalAssumptions) {
  VData data;
  ReadProperty(8,
               std::string(kLegacyProperty) + R"(<GlobalAssumptions><FinalVoid Apply="TRUE")"
                                              R"( FinalVoidPeriod="9"/></GlobalAssumptions>)",
               data);
  const VGlobalAssumptions& assumptions = OnlyProperty(data).GlobalAssumptions;
  EXPECT_FALSE(assumptions.Growth.Apply);
  EXPECT_EQ(assumptions.Growth.GrowthProfile.GetRate(0), 0);
  EXPECT_FALSE(assumptions.ExitRates.Apply);
  EXPECT_TRUE(assumptions.FinalVoid.Apply);
  EXPECT_EQ(assumptions.FinalVoid.FinalVoidPeriod, 9);
}

// At version 8 the name is a region, matched without regard to case; "Welsh" and empty text both
// fall back to "English Traditional". From the version 9 row on, the text is kept exactly as
// written.
TEST(ModelDocumentVersions, OlderDocumentsNameQuarterDaysByRegion) {
  const struct {
    int version;
    const char* written;
    const char* read;
  } cases[] = {
      {8, "scottish", "Scottish Traditional"},
      {8, "IRISH", "Irish"},
      {8, "Welsh", "English Traditional"},
      {8, "", "English Traditional"},
      {9, "scottish", "scottish"},
      {13, "", ""},
  };
  for (const auto& c : cases) {
    VData data;
    ReadProperty(c.version,
                 std::string(R"(<Unit><RentReceived QuarterDaysProfileName=")") + c.written +
                     R"("/></Unit>)",
                 data);
    EXPECT_EQ(OnlyUnit(data).RentReceived.QuarterDaysProfileName, c.read)
        << c.version << " " << c.written;
  }
}

TEST(ModelDocumentDefaults, MissingAndZeroValuesReadAsTheirDefaults) {
  VData data;
  std::string rates;
  // Rate i + 1 sits at index i. Of the 25 written, 20 are kept, so index 19 holds 20 and the
  // values 21 to 25 are dropped.
  for (int i = 1; i <= 25; ++i) rates += R"(<Rate Value=")" + std::to_string(i) + R"("/>)";
  ReadProperty(13,
               R"(<Unit><RentReceived Frequency="0" DayOfMonth="0" MonthOfYear="0"/></Unit>)"
               R"(<GrowthProfile>)" +
                   rates + R"(</GrowthProfile>)",
               data);
  const VProperty& property = OnlyProperty(data);
  const VUnit& unit = *property.Units.GetItem(0);
  EXPECT_TRUE(unit.Include);
  EXPECT_EQ(unit.RentReceived.Frequency, 1);
  EXPECT_EQ(unit.RentReceived.DayOfMonth, 1);
  EXPECT_EQ(unit.RentReceived.MonthOfYear, 1);
  const VRateProfile& growth = *property.GrowthProfiles.GetItem(0);
  // Asserted rather than expected, so that index 19 is not read from a shorter profile.
  ASSERT_EQ(growth.GetCount(), 20);
  EXPECT_EQ(growth.GetRate(0), 1);
  EXPECT_EQ(growth.GetRate(19), 20);
  EXPECT_EQ(property.EquityShare, 100);
  EXPECT_EQ(property.Date, Today());
}

TEST(ModelDocumentDefaults, ABlankScenarioNameIsTheDefaultScenario) {
  const struct {
    const char* attribute;
    const char* read;
  } cases[] = {{R"(ExchangeRates="  ")", "Default"},
               {R"(ExchangeRates="Budget")", "Budget"},
               {"", "Default"}};
  for (const auto& c : cases) {
    const std::string text = std::string(R"(<ORVANEBRANTOR Version="13"><Model><Portfolio )") +
                             c.attribute + "/></Model></ORVANEBRANTOR>";
    pugi::xml_document doc;
    ParseXMLDocument(doc, text, "model");
    VData data;
    // A starting value that matches no expected result proves that the reader assigns the field
    // even when the attribute is absent.
    data.Model.Portfolio.ExchangeRates = "Before";
    VSilentProgress progress;
    VModelReader(doc.document_element(), 13, progress).Read(data);
    EXPECT_EQ(data.Model.Portfolio.ExchangeRates, c.read) << c.attribute;
  }
}

// An Interval of 0 or -5 becomes 1, while 1000000 or a missing one becomes 12. An exit in 2120,
// exactly 100 years after the start, is kept; one in 2121 is replaced by 2025. A start in 9990 is
// refused together with its exit, so both dates come from the defaults.
TEST(ModelDocumentDefaults, ADamagedOrMissingDCFGetsSettingsADCFCanBeBuiltWith) {
  const VDCFSettings defaults = VDCFSettings::FromToday();
  const struct {
    const char* dcf;
    TDateTime start;
    TDateTime exit;
    int interval;
  } cases[] = {
      {"", defaults.StartDate, defaults.ExitDate, 12},
      // An old document's DCF element holds no settings.
      {R"(<DCF OverrideGrowth="FALSE"/>)", defaults.StartDate, defaults.ExitDate, 12},
      {R"(<DCF StartDate="2020-01-01" ExitDate="2030-01-01" Interval="6"/>)",
       EncodeDate(2020, 1, 1), EncodeDate(2030, 1, 1), 6},
      // The default term of five years replaces an exit before the start or past 100 years.
      {R"(<DCF StartDate="2020-01-01" ExitDate="2019-01-01" Interval="0"/>)",
       EncodeDate(2020, 1, 1), EncodeDate(2025, 1, 1), 1},
      {R"(<DCF StartDate="2020-01-01" ExitDate="2121-01-01" Interval="1000000"/>)",
       EncodeDate(2020, 1, 1), EncodeDate(2025, 1, 1), 12},
      {R"(<DCF StartDate="2020-01-01" ExitDate="2120-01-01" Interval="-5"/>)",
       EncodeDate(2020, 1, 1), EncodeDate(2120, 1, 1), 1},
      {R"(<DCF StartDate="9990-01-01" ExitDate="9995-01-01"/>)", defaults.StartDate,
       defaults.ExitDate, 12},
  };
  for (const auto& c : cases) {
    VData data;
    ReadProperty(13, c.dcf, data);
    // The property has a DCF object even in the first row, where the document holds no DCF
    // element.
    const VCustomDCF& dcf = *OnlyProperty(data).DCF;
    EXPECT_EQ(dcf.StartDate, c.start) << c.dcf;
    EXPECT_EQ(dcf.ExitDate, c.exit) << c.dcf;
    EXPECT_EQ(dcf.Interval, c.interval) << c.dcf;
  }
}

}  // namespace
}  // namespace brantor
