#include "ui/prompts/desktop_launcher.h"

#include <QProcess>
#include <QStringList>

#include "core/runtime/error.h"

namespace brantor {

namespace {

constexpr int kTimeoutMs = 30000;

// Runs program to its end: the helpers hand the work to a desktop program and return at once.
void Run(const std::string& program, const QStringList& arguments, const std::string& what) {
  QProcess process;
  process.start(QString::fromStdString(program), arguments);
  if (!process.waitForStarted(kTimeoutMs))
    RaiseError("Unable to " + what + ": \"" + program + "\" could not be started.");
  if (!process.waitForFinished(kTimeoutMs))
    RaiseError("Unable to " + what + ": \"" + program + "\" did not answer.");
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    const std::string detail =
        QString::fromLocal8Bit(process.readAllStandardError()).trimmed().toStdString();
    RaiseError("Unable to " + what + (detail.empty() ? std::string(".") : ": " + detail));
  }
}

}  // namespace

TDesktopLauncher::TDesktopLauncher(std::string opener, std::string mailer)
    : opener_(std::move(opener)), mailer_(std::move(mailer)) {}

void TDesktopLauncher::Open(const std::string& fileOrAddress) {
  Run(opener_, {QString::fromStdString(fileOrAddress)}, "open \"" + fileOrAddress + "\"");
}

void TDesktopLauncher::Send(const TMail& mail) {
  QStringList arguments{"--utf8", "--subject", QString::fromStdString(mail.Subject), "--body",
                        QString::fromStdString(mail.Body)};
  for (const std::string& attachment : mail.Attachments)
    arguments << "--attach" << QString::fromStdString(attachment);
  if (!mail.Recipient.empty()) arguments << QString::fromStdString(mail.Recipient);
  Run(mailer_, arguments, "send the mail");
}

}  // namespace brantor
