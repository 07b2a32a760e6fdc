#pragma once

#include <string>

namespace brantor {

// What the model file layer asks the user while loading; the application answers with dialogs,
// tests with scripted fakes.

class VPasswordPrompt {
 public:
  virtual ~VPasswordPrompt() = default;
  // Asks for the password of a protected model: true on OK with the typed text in password,
  // false on Cancel with password unchanged.
  virtual bool PasswordRequired(std::string& password) = 0;
};

class VNewerVersionPrompt {
 public:
  virtual ~VNewerVersionPrompt() = default;
  // Tells the user the file is of a later format version than this program reads.
  virtual void NewerVersion(int version) = 0;
};

}  // namespace brantor
