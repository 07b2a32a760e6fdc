#include "engine/rents/create_rent_generator.h"

#include <gtest/gtest.h>

#include "core/model/settings/model_options.h"
#include "core/profiles/rental_profile.h"
#include "engine/rents/rent_generator.h"
#include "engine/rents/rent_generator2.h"

namespace brantor {
namespace {

TEST(CreateRentGeneratorTest, TheModelOptionsChooseTheMethod) {
  VModelOptions options;
  const VRentalProfile profile;
  EXPECT_NE(dynamic_cast<VRentGenerator2*>(CreateRentGenerator(options, profile).get()), nullptr);
  options.UseOldRentGenerator = true;
  EXPECT_NE(dynamic_cast<VRentGenerator*>(CreateRentGenerator(options, profile).get()), nullptr);
}

}  // namespace
}  // namespace brantor
