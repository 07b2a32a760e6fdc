#pragma once

#include <string>

namespace brantor {

enum class TSaveAnswer { Yes, No, Cancel };

// The message boxes of the program; the application shows them, tests script the answers.
class VMessageBoxes {
 public:
  virtual ~VMessageBoxes() = default;
  // Yes, No and Cancel, Cancel the default.
  virtual TSaveAnswer AskSaveChanges(const std::string& text) = 0;
  // Yes and No.
  virtual bool Confirm(const std::string& text) = 0;
  virtual void Error(const std::string& text) = 0;
  // A warning with OK, such as "Invalid date.".
  virtual void Warning(const std::string& text) = 0;
  virtual void Information(const std::string& text) = 0;
};

}  // namespace brantor
