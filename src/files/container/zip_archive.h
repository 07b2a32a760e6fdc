#pragma once

#include <string>
#include <string_view>

namespace brantor {

// A zip archive of one entry, built and read wholly in memory so that a protected model's plain
// text never reaches a file. Passwords use the traditional zip encryption; empty means none.

// The archive holding content as entryName, deflated and, with a password, encrypted. Raises
// EVError with the zip library's reason when it cannot be built.
std::string ZipSingleEntry(std::string_view entryName, std::string_view content,
                           const std::string& password);

struct VUnzipped {
  enum class TStatus { Extracted, BadPassword, Unreadable };
  TStatus Status = TStatus::Unreadable;
  std::string Content;  // the entry, when extracted
  std::string Error;    // why an unreadable archive could not be read
};

// The archive's first file entry, decrypted with password. The traditional scheme checks a
// password against one byte only, so a damaged entry behind a password that passed that check
// counts as a wrong password: a wrong password never yields content.
VUnzipped UnzipFirstEntry(std::string_view archive, const std::string& password);

}  // namespace brantor
