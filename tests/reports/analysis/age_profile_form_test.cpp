#include "reports/analysis/age_profile_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "dialogs/modal_script.h"
#include "reports/analysis/analysis_fixture.h"
#include "reports/command_output.h"
#include "reports/output/report_pdf_command.h"
#include "reports/preview/report_show_command.h"
#include "reports/scripted_prompts.h"
#include "reports/valuation/valuation_report_fixture.h"
#include "support/temp_folder.h"
#include "support/window_picture.h"

namespace brantor {
namespace {

using ::testing::Contains;
using testing::Day;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

int DrawingsPrepared(const PreparedReport& report) {
  int drawings = 0;
  for (const PreparedPage& page : report.pages) {
    for (const PreparedItem& item : page.items) {
      const auto* picture = std::get_if<PreparedPicture>(&item);
      if (picture != nullptr && !picture->drawing.isNull()) ++drawings;
    }
  }
  return drawings;
}

// Three equal rents expiring 3, 7 and 30 years after 1/1/2007, the second with a break after 2.
class AgeProfileFormTest : public ::testing::Test, protected testing::AnalysisModel {
 protected:
  AgeProfileFormTest() : property_(AddProperty("High Street")) {
    AddUnit(property_, "Alpha", 100000, 100000, Day(31, 12, 2009));
    VUnit& beta = AddUnit(property_, "Beta", 100000, 100000, Day(31, 12, 2013));
    SetBreak(beta, Day(31, 12, 2008));
    AddUnit(property_, "Gamma", 100000, 100000, Day(31, 12, 2036));
  }

  VProperty& property_;
  testing::CapturingCommand command_;
  TAgeProfileForm form_{testing::SourceTreeReports()};
};

TEST_F(AgeProfileFormTest, BandsShareTheExpiringRentIgnoringBreaksAndWithThem) {
  form_.ShowPropertyAgeProfile(property_, command_);
  ASSERT_EQ(form_.IgnoringBreaks().size(), 3u);
  EXPECT_EQ(form_.IgnoringBreaks()[0].Label, "0 to 5 years");
  EXPECT_EQ(form_.IgnoringBreaks()[1].Label, "5 to 10 years");
  EXPECT_EQ(form_.IgnoringBreaks()[2].Label, "Over 25 years");
  for (const TPieSlice& slice : form_.IgnoringBreaks()) EXPECT_NEAR(slice.Percent, 100.0 / 3, 1e-9);
  ASSERT_EQ(form_.WithBreaks().size(), 2u);
  EXPECT_NEAR(form_.WithBreaks()[0].Percent, 200.0 / 3, 1e-9);
  EXPECT_EQ(command_.runs, 1);
  EXPECT_THAT(command_.texts, Contains("Property Income Age Profile"));
  EXPECT_THAT(command_.texts, Contains("01/01/2007"));
  EXPECT_EQ(DrawingsPrepared(form_.GetReport().Prepared()), 2);
  EXPECT_THAT(command_.texts, Not(Contains("No unit has a lease to profile.")));
}

// Beside High Street's three rents of 100,000 pounds, a euro property three quarters held lets
// for 200,000 euros to 31/12/2013, at 0.8 pounds a euro: it brings 200,000 x 0.75 x 0.8 =
// 120,000 pounds of the 420,000. Ignoring breaks, 0 to 5 years holds Alpha's 100,000 (23.81 %),
// 5 to 10 years Beta's 100,000 and the euro 120,000 (220 / 420 = 52.38 %) and over 25 years
// Gamma's 100,000 (23.81 %); at breaks Beta moves to the first band, 200 / 420 = 47.62 %,
// leaving 120 / 420 = 28.57 % in the second.
TEST_F(AgeProfileFormTest, APortfolioCountsEachRentAsHeldAndInItsCurrency) {
  Portfolio.ExchangeRates = std::string(VCustomPortfolio::LocalScenarioName());
  Portfolio.LocalExchangeRates.SetRate("EUR", "GBP", 0.8);
  VProperty& quai = AddProperty("Quai", "EUR");
  quai.EquityShare = 75;
  AddUnit(quai, "Delta", 200000, 200000, Day(31, 12, 2013));
  form_.ShowPortfolioAgeProfile(Portfolio, command_);
  const auto percents = [](const std::vector<TPieSlice>& slices) {
    std::vector<double> shown;
    for (const TPieSlice& slice : slices) shown.push_back(std::round(slice.Percent * 100) / 100);
    return shown;
  };
  EXPECT_THAT(percents(form_.IgnoringBreaks()), ElementsAre(23.81, 52.38, 23.81));
  EXPECT_THAT(percents(form_.WithBreaks()), ElementsAre(47.62, 28.57, 23.81));
}

// The pies are text and shapes in the PDF, not pictures.
TEST_F(AgeProfileFormTest, PdfShowsTheBandsAndTheirSharesAsVectorPies) {
  if (!testing::HavePoppler()) GTEST_SKIP() << "pdftotext is not installed";
  testing::TempFolder folder;
  const std::string file = folder.PathOf("age.pdf");
  ReportPdfCommand pdf(file);
  form_.ShowPortfolioAgeProfile(Portfolio, pdf);

  // Without the ligatures a font may set, so that "Profile" reads as typed.
  const std::string text =
      testing::CommandOutput("pdftotext '" + file + "' - | sed 's/\xEF\xAC\x81/fi/g'");
  for (const char* expected : {"Portfolio Income Age Profile", "Fund Portfolio", "0 to 5 years",
                               "5 to 10 years", "Over 25 years", "33.33%", "66.67%"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  const std::string images = testing::CommandOutput("pdfimages -list '" + file + "'");
  EXPECT_THAT(images, Not(HasSubstr("image ")));
}

// Names are matched exactly: "picture1" gets no chart, and a template without either object
// prints all the same.
TEST_F(AgeProfileFormTest, OnlyObjectsNamedExactlyGetTheirChart) {
  testing::TempFolder folder;
  const TReportSources installed = testing::SourceTreeReports();
  std::ifstream in(installed.Folder + "AgeProfile.xml");
  std::stringstream xml;
  xml << in.rdbuf();
  std::string edited = xml.str();
  edited.replace(edited.find("\"Picture1\""), 10, "\"picture1\"");
  std::ofstream(folder.PathOf("AgeProfile.xml")) << edited;

  TAgeProfileForm form({folder.PathOf(""), "", 0xFFFFFF, 0xFFFFFF, {}});
  form.ShowPropertyAgeProfile(property_, command_);
  EXPECT_EQ(command_.runs, 1);
  EXPECT_EQ(DrawingsPrepared(form.GetReport().Prepared()), 1);
  EXPECT_EQ(form.GetReport().FindDrawing("picture1"), nullptr);

  std::string bare = xml.str();
  for (const char* name : {"Picture1", "Picture2"}) {
    const std::size_t at = bare.find(std::string("<picture name=\"") + name);
    bare.erase(at, bare.find("/>", at) + 2 - at);
  }
  std::ofstream(folder.PathOf("AgeProfile.xml"), std::ios::trunc) << bare;
  TAgeProfileForm withoutCharts({folder.PathOf(""), "", 0xFFFFFF, 0xFFFFFF, {}});
  withoutCharts.ShowPropertyAgeProfile(property_, command_);
  EXPECT_EQ(command_.runs, 2);
  EXPECT_EQ(DrawingsPrepared(withoutCharts.GetReport().Prepared()), 0);
  EXPECT_THAT(command_.texts, Contains("Lease Expiry Profile Ignoring Breaks"));
}

// No rent to share out: the report says why in place of two empty pies, for a property whose
// units are all left out and for a portfolio, as File > New makes it, of one property without
// units.
TEST_F(AgeProfileFormTest, WithoutALeaseToProfileTheReportSaysSo) {
  for (VUnit* unit : property_.Units.Items()) unit->Include = false;
  VPortfolio fresh;
  fresh.Name = "New Portfolio";
  fresh.Properties.AddProperty();
  const std::function<void()> runs[] = {[&] { form_.ShowPropertyAgeProfile(property_, command_); },
                                        [&] { form_.ShowPortfolioAgeProfile(fresh, command_); }};
  for (const auto& run : runs) {
    run();
    EXPECT_TRUE(form_.IgnoringBreaks().empty());
    EXPECT_TRUE(form_.WithBreaks().empty());
    EXPECT_EQ(command_.pages, 1);
    EXPECT_THAT(command_.texts, Contains("No unit has a lease to profile."));
    EXPECT_THAT(command_.texts, Not(Contains("Lease Expiry Profile Ignoring Breaks")));
    EXPECT_EQ(DrawingsPrepared(form_.GetReport().Prepared()), 0);
  }
  EXPECT_EQ(command_.runs, 2);
}

// The pies as the user sees them in the preview; the picture stays beside the test program.
TEST_F(AgeProfileFormTest, PreviewPicture) {
  testing::ScriptedPrompts prompts;
  bool saved = false;
  testing::ModalScript script({[&](QDialog& preview) {
    preview.resize(1000, 1200);
    saved = testing::SaveWindowPicture(preview, "age_profile_preview.png");
    preview.findChild<QAction*>("FileClose")->trigger();
  }});
  ReportShowCommand show(prompts, prompts);
  form_.ShowPropertyAgeProfile(property_, show);
  EXPECT_TRUE(saved);
  EXPECT_EQ(script.unscripted, 0);
}

}  // namespace
}  // namespace brantor
