#pragma once

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace brantor::testing {

// Gives the process a German desktop's locale, with its decimal comma, for the test's lifetime,
// where the machine has one installed: the C library's locale, every category, and the C++
// global locale. Restores both afterwards.
class CommaLocale {
 public:
  CommaLocale() {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    previous_ = previous != nullptr ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"}) {
      try {
        // A named global locale is the C library's locale too.
        std::locale::global(std::locale(name));
        installed_ = true;
        return;
      } catch (const std::runtime_error&) {
      }
    }
  }
  ~CommaLocale() {
    std::locale::global(previousGlobal_);
    std::setlocale(LC_ALL, previous_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Installed() const { return installed_; }

 private:
  std::string previous_;
  std::locale previousGlobal_;
  bool installed_ = false;
};

}  // namespace brantor::testing
