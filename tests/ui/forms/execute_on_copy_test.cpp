/*
 * Exercises ExecuteOnCopy, which runs a callback on a copy and gives the copy's contents back to
 * the original only when the callback returns true. Copyable values, types that offer only Assign,
 * and a copy supplied by the caller are each covered.
 */
#include "ui/forms/execute_on_copy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace brantor {
namespace {

// As model objects are: no copies, only Assign.
struct TNamed {
  TNamed() = default;
  TNamed(const TNamed&) = delete;
  TNamed& operator=(const TNamed&) = delete;
  void Assign(const TNamed& source) {
    Name = source.Name;
    ++assigned;
  }
  std::string Name;
  int assigned = 0;
};

TEST(ExecuteOnCopy, TheDialogEditsACopyThatOnlyOkGivesBack) {
  for (const bool ok : {false, true}) {
    std::string name = "before";
    const bool result = ExecuteOnCopy(name, [&](std::string& copy) {
      EXPECT_NE(&copy, &name);
      copy = "after";
      return ok;
    });
    EXPECT_EQ(result, ok);
    EXPECT_EQ(name, ok ? "after" : "before");
  }
}

TEST(ExecuteOnCopy, ObjectsWithoutCopiesAreCopiedInAndOutThroughAssign) {
  for (const bool ok : {false, true}) {
    TNamed object;
    object.Name = "before";
    ExecuteOnCopy(object, [&](TNamed& copy) {
      EXPECT_EQ(copy.Name, "before");
      copy.Name = "after";
      return ok;
    });
    EXPECT_EQ(object.Name, ok ? "after" : "before");
    // Only assignments into the original count here: filling the copy raises the copy's own
    // counter. OK therefore gives 1 and Cancel 0.
    EXPECT_EQ(object.assigned, ok ? 1 : 0);
  }
}

TEST(ExecuteOnCopy, TakesTheCallersOwnCopy) {
  TNamed object;
  auto copy = std::make_unique<TNamed>();
  copy->Name = "made by the owner";
  // The callback changes nothing, so the name can only come from the copy passed in, which must
  // not be overwritten from the object first.
  ExecuteOnCopy(object, std::move(copy), [](TNamed&) { return true; });
  EXPECT_EQ(object.Name, "made by the owner");
}

}  // namespace
}  // namespace brantor
