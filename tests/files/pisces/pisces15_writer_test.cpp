#include "files/pisces/pisces15_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

#include "core/profiles/rent_received.h"
#include "core/runtime/period.h"
#include "core/runtime/text_conversions.h"
#include "files/container/zip_archive.h"
#include "pisces15_export_fixture.h"
#include "support/comma_locale.h"
#include "support/recording_notifier.h"

namespace brantor {
namespace {

using namespace pisces15_export;

class PISCES15WriterTest : public PISCES15ExportFixture {};

// The plain document, and the one entry of a zipped export behind its password.
TEST_F(PISCES15WriterTest, StartsWithTheDeclarationTheHeaderLinesAndTheRoot) {
  VSilentProgress progress;
  ASSERT_TRUE(Export("Data.pie", progress));
  ASSERT_TRUE(Export("Data.CPI", progress, "pw"));
  const VUnzipped entry = UnzipFirstEntry(ReadFile(folder_ / "Data.CPI"), "pw");
  ASSERT_EQ(entry.Status, VUnzipped::TStatus::Extracted);
  for (const std::string& text : {ReadFile(folder_ / "Data.pie"), entry.Content}) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
      ASSERT_FALSE(line.empty());
      EXPECT_EQ(line.back(), '\r') << line;
      lines.push_back(line.substr(0, line.size() - 1));
    }
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[0], R"(<?xml version="1.0" encoding="UTF-8"?>)");
    EXPECT_EQ(lines[1], R"(<!DOCTYPE Pisces SYSTEM "Pisces.dtd")");
    EXPECT_EQ(lines[2].rfind("[<!ELEMENT VardelCapRate ", 0), 0u) << lines[2];
    EXPECT_EQ(lines[18].substr(lines[18].size() - 2), "]>");
    EXPECT_EQ(lines[19],
              R"(<Pisces Version="1.5" Created="04/07/2011 13:05:09" With="Orvane Brantor" )"
              R"(By="Orvane" Purpose="Export">)");
    // Line breaks inside a text are not doubled.
    EXPECT_EQ(text.find("\r\r"), std::string::npos);
  }
  EXPECT_EQ(entry.Content, ReadFile(folder_ / "Data.pie"));
}

// A validating reader refuses an element its document type does not declare: every extension
// the writer puts in a file, the exclusion of a property or unit and the portfolio's date among
// them, is declared in the file's own subset.
TEST_F(PISCES15WriterTest, EveryExtensionWrittenIsDeclared) {
  data_.Model.Portfolio.Date = EncodeDate(2010, 3, 15);
  VProperty& mill = *data_.Model.Portfolio.Properties.GetItem(1);
  mill.Include = false;
  mill.Units.GetItem(0)->Include = false;
  const pugi::xml_document doc = Exported();
  CountedIdentities identities;
  VSilentProgress progress;
  VPISCESSaver saver(progress, clock_);
  std::string declared;
  for (const std::string& line :
       VPISCES15Writer(saver.Document, progress, figures_, identities).GetHeaderLines()) {
    declared += line + "\n";
  }
  std::set<std::string> written;
  for (const pugi::xpath_node& node : doc.select_nodes("//Custom/*")) {
    written.insert(node.node().name());
  }
  for (const char* name : {"OrvaneInclusion", "VardelPortfolio", "VardelProperty"}) {
    EXPECT_TRUE(written.contains(name)) << name;
  }
  for (const std::string& name : written) {
    EXPECT_NE(declared.find("<!ELEMENT " + name + " "), std::string::npos) << name;
    for (const pugi::xpath_node& node : doc.select_nodes(("//" + name + "/@*").c_str())) {
      EXPECT_NE(declared.find("<!ATTLIST " + name + " " + node.attribute().name() + " "),
                std::string::npos)
          << name << " " << node.attribute().name();
    }
  }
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
      // Every dated break, one that neither party holds alone binding both alike.
      {"count(//Unit[1]/Job/Interest/Break)", "3"},
      {"string(//Unit[1]/Job/Interest/Break[1]/@WhoseOption)", "0"},
      {"string(//Unit[1]/Job/Interest/Break[2]/@WhoseOption)", "1"},
      {"string(//Unit[1]/Job/Interest/Break[2]/@Active)", "TRUE"},
      {"string(//Unit[1]/Job/Interest/Break[3]/@WhoseOption)", "3"},
      {"string(//Unit[1]/Job/Interest/Break[3]/@Active)", "FALSE"},
      // Capital costs before income costs, each under the unit it applies to or the property.
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/CapitalAdjustment/text())", "Refit"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/CapitalAdjustment/@Amount)", "-500.000"},
      {"string(/Pisces/Group/Property[1]/Job/Unit[1]/RevenueAdjustment/text())", "Signage"},
      {"count(/Pisces/Group/Property[1]/Job/Unit[2]/CapitalAdjustment)", "0"},
      {"count(/Pisces/Group/Property[1]/Job/CapitalAdjustment)", "1"},
      {"string(/Pisces/Group/Property[1]/Job/CapitalAdjustment/text())", "Roof"},
      {"string(/Pisces/Group/Property[1]/Job/RevenueAdjustment/@Amount)", "-1200.000"},
      {"string(/Pisces/Group/Property[1]/Job/RevenueAdjustment/@StartDate)", "01/04/2011"},
      {"string(/Pisces/Group/Property[1]/Job/CapitalAdjustment/@StartDate)", "01/01/2011"},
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
      // A receipt leaves as a positive amount.
      {"string(/Pisces/Group/Property[1]/Job/RevenueAdjustment[text()='Licence income']/@Amount)",
       "750.000"},
      // The note as typed, but for XML reading every line end as LF.
      {"string(//Unit[1]/Job/Interest/Note/text())", "Rent ]]> passing\nSecond line\nThird"},
      // One Job per property and one per unit.
      {"count(//Job)", "5"},
      {"count(/Pisces/Group/Property[1]//Job)", "3"},
      // The portfolio's recurring costs under one OtherAsset of the group, with the opposite
      // sign; the one that does not recur is left out.
      {"count(/Pisces/Group/OtherAsset)", "1"},
      {"string(/Pisces/Group/OtherAsset/text())", "Portfolio Costs Forecasting"},
      {"count(/Pisces/Group/OtherAsset/RevenueAdjustment)", "6"},
      {"count(//RevenueAdjustment[text()='Set-up fee'])", "0"},
      {"count(/Pisces/Group/RevenueAdjustment)", "0"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[1]/text())", "Audit"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[1]/@Frequency)", "A"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[1]/@Amount)", "-1200.000"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[1]/@StartDate)", "01/04/2010"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[1]/@EndDate)", "31/03/2015"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[1]/@Basis)", "1"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[2]/@Frequency)", "Q"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[2]/@Amount)", "-450.500"},
      {"count(/Pisces/Group/OtherAsset/RevenueAdjustment[2]/@EndDate)", "0"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[3]/@Frequency)", "S"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[4]/@Frequency)", "M"},
      // Weekly has no code: the attribute stays, empty.
      {"count(/Pisces/Group/OtherAsset/RevenueAdjustment[5]/@Frequency)", "1"},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[5]/@Frequency)", ""},
      {"string(/Pisces/Group/OtherAsset/RevenueAdjustment[6]/@Amount)", "300.000"},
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
  testing::RecordingNotifier notifier;
  const pugi::xml_document doc = Exported();
  EXPECT_EQ(pugi::xpath_query("count(//Property)").evaluate_number(doc), 3);
  EXPECT_EQ(notifier.errors, std::vector<std::string>{"Broken: no rents"});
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
    // Another program opens it with the password only.
    const auto opens = [this](const std::string& password) {
      const std::string check = "unzip -qq -t -P " + password + " '" +
                                (folder_ / "Data.CPI").string() + "' >/dev/null 2>&1";
      return std::system(check.c_str()) == 0;
    };
    EXPECT_FALSE(opens("wrong"));
    EXPECT_TRUE(opens("pw"));
  }
}

TEST_F(PISCES15WriterTest, ACancelledExportLeavesTheTargetAsItWas) {
  const std::string before = "an earlier export\n";
  int files = 0;
  for (const char* name : {"Data.pie", "Data.CPI"}) {
    std::ofstream(folder_ / name, std::ios::binary) << before;
    CancelAfterFirst progress;
    EXPECT_FALSE(Export(name, progress, "pw"));
    EXPECT_EQ(ReadFile(folder_ / name), before) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), ++files) << name;
  }
}

// A writer that gives up halfway, as one meeting a model it cannot write.
class GivingUpWriter : public VPISCESWriter {
 public:
  explicit GivingUpWriter(pugi::xml_document& document) : document_(document) {}
  bool Write(VData&) override {
    document_.document_element().append_child("Property");
    RaiseError("The model could not be written");
  }
  std::string GetVersion() const override { return "1.5"; }

 private:
  pugi::xml_document& document_;
};

// Failing while writing, or while putting the file in place, leaves the folder as it was: an
// earlier export keeps its bytes, no temporary file stays behind, and the user is told why.
TEST_F(PISCES15WriterTest, AFailedExportLeavesTheTargetAsItWas) {
  const std::string before = "an earlier export\n";
  std::ofstream(folder_ / "Data.pie", std::ios::binary) << before;
  std::filesystem::create_directories(folder_ / "Busy.pie" / "inside");
  testing::RecordingNotifier notifier;
  VSilentProgress progress;
  VPISCESSaver saver(progress, clock_);
  GivingUpWriter writer(saver.Document);
  EXPECT_FALSE(saver.Save((folder_ / "Data.pie").string(), data_, "", writer));
  EXPECT_EQ(ReadFile(folder_ / "Data.pie"), before);
  // The whole document is written, but a folder holds the file's name.
  EXPECT_FALSE(Export("Busy.pie", progress));
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "Busy.pie" / "inside"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);
  ASSERT_EQ(notifier.errors.size(), 2u);
  EXPECT_EQ(notifier.errors[0], "The model could not be written");
  EXPECT_NE(notifier.errors[1].find((folder_ / "Busy.pie").string()), std::string::npos)
      << notifier.errors[1];
}

TEST_F(PISCES15WriterTest, NumbersAndDatesIgnoreTheLocale) {
  testing::CommaLocale locale;
  if (!locale.Installed()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  data_.Model.Portfolio.Properties.GetItem(0)->EquityShare = 12.5;
  const pugi::xml_document doc = Exported();
  const struct {
    const char* xpath;
    const char* expected;
  } cases[] = {
      {"string(//Property[1]/EquityShare/@Percentage)", "12.500"},
      {"string(//Property[1]/Job/CapitalValuationMethod/CapitalValue/@GrossValue)", "1234567.891"},
      {"string(//Property[1]/Job/CapitalValuationMethod/CapRates[3]/@Initial)", "6.125"},
      {"string(//Property[1]/Job/CapitalValuationMethod/RunningYield[2]/@Date)", "24/06/2013"},
      {"string(//Property[1]/Job/DCFValuationMethod/@IRR)", "8.125"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pugi::xpath_query(c.xpath).evaluate_string(doc), c.expected) << c.xpath;
  }
}

// XML 1.0 cannot hold most control characters, written or escaped, so other programs would
// reject the file: they are left out; tabs and line breaks stay.
TEST_F(PISCES15WriterTest, LeavesOutWhatXMLCannotHold) {
  VProperty& property = *data_.Model.Portfolio.Properties.GetItem(0);
  property.Name = "Abbey\x01 Parade\x1F";
  property.Notes = "Bell\x07\tTab\nNext\x0Bline";
  property.Units.GetItem(0)->Tenant = "Baker\x0C Ltd";
  const pugi::xml_document doc = Exported();
  const struct {
    const char* xpath;
    const char* expected;
  } cases[] = {
      {"string(/Pisces/Group/Property[1]/Address/@SecondaryAddressableObject)", "Abbey Parade"},
      {"string(/Pisces/Group/Property[1]/Note/text())", "Bell\tTab\nNextline"},
      {"string(//Unit[1]/Job/Interest/@TenantName)", "Baker Ltd"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pugi::xpath_query(c.xpath).evaluate_string(doc), c.expected) << c.xpath;
  }
}

// Exported() has xmllint check each file; these are the shapes the others do not write.
TEST_F(PISCES15WriterTest, XmllintAcceptsEveryShapeOfDocument) {
  if (std::system("command -v xmllint >/dev/null") != 0) GTEST_SKIP() << "xmllint missing";
  data_.Model.Portfolio.Costs.Clear();
  for (const int properties : {1, 0}) {
    while (data_.Model.Portfolio.Properties.GetCount() > properties) {
      data_.Model.Portfolio.Properties.Delete(data_.Model.Portfolio.Properties.GetCount() - 1);
    }
    const pugi::xml_document doc = Exported("Shape" + std::to_string(properties) + ".pie");
    EXPECT_EQ(pugi::xpath_query("count(/Pisces/Property)").evaluate_number(doc), properties);
  }
}

// The payment day, and for quarterly rents the month, of the valuation date's year; a day the
// month lacks becomes its last day.
TEST(PISCES15QuarterDates, FromTheValuationDate) {
  const struct {
    TRentRecurrence recurrence;
    int day, month;
    TDateTime valuation, expected;
  } cases[] = {
      {TRentRecurrence::Quarterly, 25, 3, EncodeDate(2010, 7, 10), EncodeDate(2010, 3, 25)},
      // 31 June does not exist; nor does 31 February, on the way there.
      {TRentRecurrence::Quarterly, 31, 6, EncodeDate(2010, 2, 15), EncodeDate(2010, 6, 30)},
      {TRentRecurrence::Monthly, 25, 3, EncodeDate(2010, 7, 10), EncodeDate(2010, 7, 25)},
      {TRentRecurrence::Monthly, 30, 1, EncodeDate(2010, 2, 15), EncodeDate(2010, 2, 28)},
      {TRentRecurrence::Monthly, 29, 1, EncodeDate(2012, 2, 15), EncodeDate(2012, 2, 29)},
      {TRentRecurrence::Yearly, 25, 3, EncodeDate(2010, 7, 10), EncodeDate(2010, 7, 10)},
      {TRentRecurrence::QuarterDays, 25, 3, EncodeDate(2010, 7, 10), EncodeDate(2010, 7, 10)},
      {TRentRecurrence::Quarterly, 25, 3, kEmptyDate, kEmptyDate},
  };
  for (const auto& c : cases) {
    VRentReceived rentReceived;
    rentReceived.Recurrence = c.recurrence;
    rentReceived.DayOfMonth = c.day;
    rentReceived.MonthOfYear = c.month;
    EXPECT_EQ(VPISCES15Writer::QuarterOneDate(rentReceived, c.valuation), c.expected)
        << DateToDMYText(c.valuation) << " " << c.day << "/" << c.month;
  }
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
      // 29/02/2012 + 1 y = 28/02/2013 (clamped), + 1 m = 28/03/2013, + 1 day = 29/03/2013.
      {EncodeDate(2012, 2, 29), EncodeDate(2013, 3, 29), "1/1/1"},
      // 29/02/2012 + 4 y = 29/02/2016: no clamping in a leap year.
      {EncodeDate(2012, 2, 29), EncodeDate(2016, 2, 29), "0/0/4"},
  };
  for (const auto& c : cases) {
    const std::string text = VPISCES15Writer::AnalysisPeriodText(c.valuation, c.exit);
    EXPECT_EQ(text, c.expected);
    // Read back as a reader adds it: years, then months, then days.
    VPeriod period;
    ASSERT_TRUE(TryDMYTextToPeriod(text, period)) << text;
    EXPECT_EQ(IncDay(IncMonth(IncYear(c.valuation, period.Years), period.Months), period.Days),
              c.exit)
        << text;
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
