// Started on a desktop whose locale writes a decimal comma, the program's application object
// gives the C library back the neutral numbers, which the file libraries read and write with.
#include <gtest/gtest.h>

#include <locale.h>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace brantor {
namespace {

constexpr const char* kChild = "BRANTOR_COMMA_DESKTOP_CHILD";
constexpr const char* kDesktopLocale = "de_DE.UTF-8";

bool Installed(const char* name) {
  const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
  if (locale == nullptr) return false;
  freelocale(locale);
  return true;
}

// What the child checks, under the application object the test executable made at its start.
void ExpectNeutralNumbersUnderTheDesktopsLocale() {
  // The application object took the desktop's locale for everything else.
  EXPECT_EQ(std::string(std::setlocale(LC_MONETARY, nullptr)).rfind("de_DE", 0), 0u);
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  char written[16];
  std::snprintf(written, sizeof written, "%g", 1.5);
  EXPECT_STREQ(written, "1.5");
  const char* text = "2.25";
  char* end = nullptr;
  EXPECT_EQ(std::strtod(text, &end), 2.25);
  EXPECT_EQ(*end, '\0');
}

// The application object is made once per process, so the test starts this executable again
// under the desktop's locale and runs itself there.
TEST(StartUpLocale, TheCLibraryKeepsThePointUnderACommaDesktop) {
  if (std::getenv(kChild) != nullptr) {
    ExpectNeutralNumbersUnderTheDesktopsLocale();
    return;
  }
  if (!Installed(kDesktopLocale)) GTEST_SKIP() << kDesktopLocale << " is not installed";
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", kDesktopLocale);
  environment.insert("LANG", kDesktopLocale);
  environment.insert(kChild, "1");
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  child.start(QCoreApplication::applicationFilePath(),
              {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace brantor
