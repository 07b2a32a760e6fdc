#include "files/container/password_unzip.h"

#include "files/container/prompts.h"
#include "files/container/zip_archive.h"

namespace brantor {

namespace {

// Asks for another password; false when none other was given.
bool AskAgain(VArchivePassword& password) {
  password.BadPasswordFlag = true;
  const std::string tried = password.Password;
  if (password.OnPassword != nullptr) password.OnPassword->PasswordRequired(password.Password);
  return password.Password != tried;
}

}  // namespace

std::optional<std::string> UnzipAskingForPassword(
    std::string_view archive, VArchivePassword& password, std::string_view kind,
    const std::string& fileName, const std::function<void(const std::string&)>& report) {
  for (;;) {
    VUnzipped unzipped = UnzipFirstEntry(archive, password.Password);
    switch (unzipped.Status) {
      case VUnzipped::TStatus::Extracted:
        return std::move(unzipped.Content);
      case VUnzipped::TStatus::Unreadable:
        // A damaged archive is said so rather than ending the load without a word.
        report("Cannot read the zipped " + std::string(kind) + " file \"" + fileName +
               "\": " + unzipped.Error + ".");
        return std::nullopt;
      case VUnzipped::TStatus::BadPassword:
        if (AskAgain(password)) continue;
        report("Incorrect password for file " + fileName);
        return std::nullopt;
    }
  }
}

}  // namespace brantor
