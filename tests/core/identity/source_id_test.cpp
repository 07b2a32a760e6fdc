/*
 * Checks that a source ID starts as its object's own ID, can be assigned to name another object,
 * and follows that object when all IDs are renewed.
 */
#include "core/identity/source_id.h"

#include <gtest/gtest.h>

namespace brantor {
namespace {

struct Copyable : VObject {
  VSourceID SourceID{*this};
};

TEST(VSourceIDTest, ACopyNamesItsOriginalAndRenewingIdentitiesKeepsThatSo) {
  Copyable original;
  Copyable copy;
  EXPECT_EQ(original.SourceID, original.GetID());
  EXPECT_FALSE(copy.SourceID == original.SourceID);

  copy.SourceID.Assign(original.SourceID);
  EXPECT_EQ(copy.SourceID, original.SourceID);

  VObject::RenewAllIDs();
  EXPECT_EQ(original.SourceID, original.GetID());
  EXPECT_EQ(copy.SourceID, original.GetID());
  EXPECT_FALSE(copy.SourceID == copy.GetID());
}

}  // namespace
}  // namespace brantor
