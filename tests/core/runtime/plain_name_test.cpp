#include "core/runtime/plain_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brantor {
namespace {

// Every character outside letters, digits, blank, "-" and "_" is refused, not only the few a
// name check once listed: "]" and "=" would break the ini file the name becomes a section of.
TEST(IsPlainName, TakesLettersDigitsBlanksHyphensAndUnderscoresOnly) {
  const std::vector<std::string> plain = {"Base Case", "Q1-2008", "rates_2", "", "ABC xyz 09"};
  const std::vector<std::string> refused = {
      "Q1/2008", "Rates 2.1", "A&B",    "(x)",  "why?",  "back\\", "End]",  "[Start",     "a=b",
      "semi;",   "tab\tx",    "col:on", "st*r", "\"q\"", "<>",     "pipe|", "caf\xc3\xa9"};
  for (const std::string& name : plain) EXPECT_TRUE(IsPlainName(name)) << name;
  for (const std::string& name : refused) EXPECT_FALSE(IsPlainName(name)) << name;
}

}  // namespace
}  // namespace brantor
