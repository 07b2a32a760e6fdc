#pragma once

#include <string>
#include <vector>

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
  // A question with a button for each choice, the first the default and the last taken by Escape
  // or by closing the box: the index of the choice taken.
  virtual int Choose(const std::string& text, const std::vector<std::string>& choices) = 0;
  virtual void Error(const std::string& text) = 0;
  // A warning with OK, such as "Invalid date.".
  virtual void Warning(const std::string& text) = 0;
  virtual void Information(const std::string& text) = 0;
};

}  // namespace brantor
