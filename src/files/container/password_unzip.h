#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brantor {

class VPasswordPrompt;

// What a loader of zipped files keeps of the passwords an archive asks for.
struct VArchivePassword {
  // Tried first; after an unzip, the one that opened the archive.
  std::string Password;
  // Set when the archive refused a password.
  bool BadPasswordFlag = false;
  // Not owned; without it a refused password ends the unzip.
  VPasswordPrompt* OnPassword = nullptr;
};

// The archive's first entry, asking for another password while the archive refuses the one
// tried; or nothing after telling report why not. kind names the file in messages ("model",
// "PISCES"), fileName is its full name.
std::optional<std::string> UnzipAskingForPassword(
    std::string_view archive, VArchivePassword& password, std::string_view kind,
    const std::string& fileName, const std::function<void(const std::string&)>& report);

}  // namespace brantor
