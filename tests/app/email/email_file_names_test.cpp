/*
 * Checks how a property's name or a model's path becomes the name of the model file sent by mail,
 * and when "Untitled" takes its place.
 */
#include "app/email/email_file_names.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

// Characters are dropped, not replaced, and inner spaces stay: "A/B: C.\D" gives "AB CD".
TEST(EmailFileNamesTest, PropertyNamesLoseWhatAFileNameCannotHold) {
  const struct {
    const char* property;
    const char* file;
  } cases[] = {
      {"Unit 4, High St.", "Unit 4 High St.brm"},
      {"A/B: C.\\D", "AB CD.brm"},
      {"a*b?c\"d<e>f|g", "abcdefg.brm"},
      {"Tab\there", "Tabhere.brm"},
      {"./:,", "Untitled.brm"},
      {"  ", "Untitled.brm"},
      {"", "Untitled.brm"},
      {"Caf\xC3\xA9 Row", "Caf\xC3\xA9 Row.brm"},
  };
  for (const auto& c : cases) EXPECT_EQ(PropertyMailFileName(c.property), c.file) << c.property;
}

TEST(EmailFileNamesTest, TheModelGoesUnderItsFileNameOrUntitled) {
  EXPECT_EQ(ModelMailFileName("/home/valuer/Models/Fund 2008.brm"), "Fund 2008.brm");
  EXPECT_EQ(ModelMailFileName(""), "Untitled.brm");
}

}  // namespace
}  // namespace brantor
