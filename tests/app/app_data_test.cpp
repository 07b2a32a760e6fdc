#include "app/app_data.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/runtime/date_time.h"
#include "core/runtime/display_text.h"
#include "core/runtime/format_settings.h"
#include "core/runtime/number_format.h"

namespace brantor {
namespace {

// Under a German locale, with the display settings as that locale writes them, dates and
// figures still show the one way. Figures round half away from zero.
TEST(AppData, DatesAndFiguresShowTheSameWhateverTheLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  DisplayFormatSettings() = FormatSettings{',', '.', '.', "yyyy-mm-dd"};
  TAppData appData;
  EXPECT_EQ(DisplayDateText(EncodeDate(2010, 3, 5)), "05/03/2010");
  const struct {
    const char* pattern;
    double value;
    const char* expected;
  } cases[] = {
      {",0", 1234567.5, "1,234,568"}, {"0", 2.5, "3"},           {"0.00", 0.125, "0.13"},
      {"0.000%", 6.5, "6.500%"},      {"0.000%", 10, "10.000%"}, {"£,0;-£,0", -1234.4, "-£1,234"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.pattern, c.value, DisplayFormatSettings()), c.expected) << c.pattern;
  std::setlocale(LC_ALL, before.c_str());
}

TEST(AppData, VersionIsTheProgramsOwn) {
  EXPECT_EQ(TAppData().Version, BRANTOR_PROJECT_VERSION);
}

}  // namespace
}  // namespace brantor
