#pragma once

#include <stdexcept>
#include <string>

namespace brantor {

// The system's general error: a plain message that names what went wrong.
class EVError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void RaiseError(const std::string& message);

inline void Require(bool condition, const char* message) {
  if (!condition) RaiseError(message);
}

}  // namespace brantor
