#pragma once

#include <string>
#include <vector>

namespace brantor {

// One message with a plain-text body and attached files.
struct TMail {
  std::string Recipient;  // may be empty: the user fills it in
  std::string Subject;
  std::string Body;
  std::vector<std::string> Attachments;  // full file names
};

// Hands a message to the user's mail program, which shows it before it goes. A message the user
// discards there counts as sent; any other failure raises EVError saying why.
class VMailSender {
 public:
  virtual ~VMailSender() = default;
  virtual void Send(const TMail& mail) = 0;
};

}  // namespace brantor
