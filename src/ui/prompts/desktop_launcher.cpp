#include "ui/prompts/desktop_launcher.h"

#include <QProcess>
#include <QStringList>

#include "core/runtime/error.h"

namespace brantor {

namespace {

constexpr int kTimeoutMs = 30000;

// Runs program to its end: the helpers hand the work to a desktop program and return at once.
// What they print on failure is meant for those who set up a desktop, not for the user, who is
// told failure alone.
void Run(const std::string& program, const QStringList& arguments, const std::string& failure) {
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForStarted(kTimeoutMs) || !process.waitForFinished(kTimeoutMs) ||
      process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    RaiseError(failure);
  }
}

// The mail helper ends each line of the body with CR LF itself, so a CR the body brings would
// come twice.
QString WithLineFeeds(const std::string& text) {
  QString lines = QString::fromStdString(text);
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return lines;
}

}  // namespace

TDesktopLauncher::TDesktopLauncher(std::string opener, std::string mailer)
    : opener_(std::move(opener)), mailer_(std::move(mailer)) {}

void TDesktopLauncher::Open(const std::string& fileOrAddress) {
  Run(opener_, {QString::fromStdString(fileOrAddress)},
      "No program on this desktop could open \"" + fileOrAddress + "\".");
}

void TDesktopLauncher::Send(const TMail& mail) {
  QStringList arguments{"--utf8", "--subject", QString::fromStdString(mail.Subject), "--body",
                        WithLineFeeds(mail.Body)};
  for (const std::string& attachment : mail.Attachments)
    arguments << "--attach" << QString::fromStdString(attachment);
  if (!mail.Recipient.empty()) arguments << QString::fromStdString(mail.Recipient);
  Run(mailer_, arguments, "No mail program could be started.");
}

}  // namespace brantor
