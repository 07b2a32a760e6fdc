#pragma once

#include <clocale>
#include <string>

namespace brantor::testing {

// Switches the process's numeric locale to one with a decimal comma for the test's lifetime,
// where the machine has one installed, and restores the previous locale afterwards.
class CommaLocale {
 public:
  CommaLocale() {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    previous_ = previous != nullptr ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_NUMERIC, name) != nullptr) {
        installed_ = true;
        return;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, previous_.c_str()); }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Installed() const { return installed_; }

 private:
  std::string previous_;
  bool installed_ = false;
};

}  // namespace brantor::testing
