#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/runtime/error.h"

namespace brantor::testing {

// Runs call and expects it to raise EVError with exactly message.
template <typename Call>
void ExpectError(Call&& call, const std::string& message) {
  try {
    call();
    ADD_FAILURE() << "\"" << message << "\" not raised";
  } catch (const EVError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

}  // namespace brantor::testing
