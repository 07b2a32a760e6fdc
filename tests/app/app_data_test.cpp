#include "app/app_data.h"

#include <gtest/gtest.h>

#include <clocale>

#include "core/runtime/date_time.h"
#include "core/runtime/display_text.h"
#include "core/runtime/format_settings.h"

namespace brantor {
namespace {

TEST(AppData, DatesShowDayMonthYearWhateverTheLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  DisplayFormatSettings().ShortDateFormat = "yyyy-mm-dd";
  DisplayFormatSettings().DateSeparator = '.';
  TAppData appData;
  EXPECT_EQ(DisplayDateText(EncodeDate(2010, 3, 5)), "05/03/2010");
  std::setlocale(LC_ALL, before.c_str());
}

TEST(AppData, VersionIsTheProgramsOwn) {
  EXPECT_EQ(TAppData().Version, BRANTOR_PROJECT_VERSION);
}

}  // namespace
}  // namespace brantor
