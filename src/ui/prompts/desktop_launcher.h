#pragma once

#include <string>

#include "ui/prompts/document_opener.h"
#include "ui/prompts/mail_sender.h"

namespace brantor {

// Opens documents and writes mail through the desktop's own helpers ("xdg-open" and
// "xdg-email" unless other programs are named, as tests do).
class TDesktopLauncher : public VDocumentOpener, public VMailSender {
 public:
  explicit TDesktopLauncher(std::string opener = "xdg-open", std::string mailer = "xdg-email");

  void Open(const std::string& fileOrAddress) override;
  void Send(const TMail& mail) override;

 private:
  std::string opener_;
  std::string mailer_;
};

}  // namespace brantor
