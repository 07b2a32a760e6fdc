#include "ui/prompts/desktop_launcher.h"

#include <gtest/gtest.h>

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
