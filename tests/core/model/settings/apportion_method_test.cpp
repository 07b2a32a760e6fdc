/*
 * Checks, case by case, how an apportionment method is resolved: the caller's own choice wins,
 * Default defers to the model's options, and Default in both places ends at ERV.
 */
#include <gtest/gtest.h>

#include "core/model/settings/model_options.h"

namespace brantor {
namespace {

struct ApportionCase {
  TApportionMethod own;
  TApportionMethod model;
  TApportionMethod used;
};

TEST(ApportionMethodTest, DefaultFallsBackToTheModelsMethodThenToERV) {
  using M = TApportionMethod;
  const ApportionCase cases[] = {
      {M::Area, M::Number, M::Area},    {M::Default, M::Number, M::Number},
      {M::Default, M::Area, M::Area},   {M::Default, M::ERV, M::ERV},
      {M::Default, M::Default, M::ERV}, {M::Number, M::Default, M::Number},
  };
  for (const ApportionCase& c : cases) {
    VModelOptions options;
    // Set in each case, so no result rests on what new options start with.
    options.ApportionMethod = c.model;
    EXPECT_EQ(options.GetApportionMethod(c.own), c.used)
        << EnumToText(c.own) << " under " << EnumToText(c.model);
  }
}

}  // namespace
}  // namespace brantor
