#include "ui/prompts/desktop_launcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/expect_error.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// A stand-in for the desktop's helpers that writes its arguments, one a line, and exits with
// the given code.
std::string FakeHelper(const testing::TempFolder& folder, const std::string& name, int exitCode) {
  const std::string script = folder.PathOf(name);
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << script
                        << ".args\"\necho 'no mail client' >&2\nexit " << exitCode << "\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

std::string Arguments(const std::string& script) {
  std::ifstream file(script + ".args");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(DesktopLauncher, HandsDocumentsAndMailToTheDesktopsHelpers) {
  testing::TempFolder folder;
  const std::string opener = FakeHelper(folder, "open", 0);
  const std::string mailer = FakeHelper(folder, "mail", 0);
  TDesktopLauncher launcher(opener, mailer);
  launcher.Open("/tmp/DCF 1.xlsx");
  EXPECT_EQ(Arguments(opener), "/tmp/DCF 1.xlsx\n");
  launcher.Send({.Recipient = "fund@example.com",
                 .Subject = "Valuation",
                 .Body = "Attached.",
                 .Attachments = {"/tmp/a.pdf", "/tmp/b.brm"}});
  EXPECT_EQ(Arguments(mailer),
            "--utf8\n--subject\nValuation\n--body\nAttached.\n--attach\n/tmp/a.pdf\n--attach\n"
            "/tmp/b.brm\nfund@example.com\n");
}

// The desktop's own "xdg-email" builds the mailto link and hands it to a hook on the path,
// which keeps it. Whatever the line ends of the body, each break is one CR LF in the link.
TEST(DesktopLauncher, EachLineBreakOfTheBodyIsOneCrLfInTheMailtoLink) {
  if (std::system("command -v xdg-email >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xdg-email is not installed";
  }
  testing::TempFolder folder;
  const std::string hook = folder.PathOf("xdg-email-hook.sh");
  std::ofstream(hook) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << hook << ".link\"\n";
  std::filesystem::permissions(hook, std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH");
  setenv("PATH", (folder.Path().string() + ":" + oldPath).c_str(), 1);
  struct Case {
    const char* ends;
    std::string body;
  };
  const Case cases[] = {
      {"LF", "\n\nModel.\nFree"},
      {"CR LF", "\r\n\r\nModel.\r\nFree"},
      {"CR", "\r\rModel.\rFree"},
  };
  TDesktopLauncher launcher;
  for (const Case& c : cases) {
    // Each row reads the link of its own message, not the row's before.
    std::filesystem::remove(hook + ".link");
    launcher.Send({.Subject = "Model", .Body = c.body});
    std::ifstream file(hook + ".link");
    std::stringstream link;
    link << file.rdbuf();
    EXPECT_EQ(link.str(), "mailto:?subject=Model&body=%0D%0A%0D%0AModel.%0D%0AFree") << c.ends;
  }
  setenv("PATH", oldPath.c_str(), 1);
}

// The helpers' own output on failure runs to many lines meant for whoever set up the desktop:
// the user is told in one sentence what failed, with the file.
TEST(DesktopLauncher, AFailingHelperIsOneSentenceNamingTheFile) {
  testing::TempFolder folder;
  const std::string opener = folder.PathOf("open");
  std::ofstream(opener) << "#!/bin/sh\nfor i in $(seq 25); do echo \"gio: line $i\" >&2; done\n"
                           "exit 4\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  TDesktopLauncher launcher(opener, folder.PathOf("missing"));
  testing::ExpectError([&] { launcher.Open("/tmp/Unit Analysis.xlsx"); },
                       "No program on this desktop could open \"/tmp/Unit Analysis.xlsx\".");
  testing::ExpectError([&] { launcher.Send({}); }, "No mail program could be started.");
}

}  // namespace
}  // namespace brantor
