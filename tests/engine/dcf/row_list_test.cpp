#include "engine/dcf/row_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/dcf/custom_row.h"

namespace brantor {
namespace {

using Events = std::vector<std::string>;

// A row that says when it goes.
class LoggedRow : public VCustomRow {
 public:
  LoggedRow(std::string name, Events& events) : name_(std::move(name)), events_(events) {}
  ~LoggedRow() override { events_.push_back("free " + name_); }
  void Layout(const VDCFColumns& /*columns*/, int /*firstIndex*/) override {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  Events& events_;
};

// Each row is seen while it is still whole, in list order, and freed before the next is seen.
TEST(RowListTest, ClearingWithAVisitSeesEachRowJustBeforeItIsFreed) {
  Events events;
  {
    VCustomRowList rows(true);
    for (const char* name : {"a", "b", "c"}) rows.Add(std::make_unique<LoggedRow>(name, events));
    rows.Clear(
        [&](VCustomRow& row) { events.push_back("see " + static_cast<LoggedRow&>(row).Name()); });
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(events, (Events{"see a", "free a", "see b", "free b", "see c", "free c"}));
  }
  EXPECT_EQ(events.size(), 6u);
}

// A list that only refers to its rows sees them all and leaves them to their owner.
TEST(RowListTest, ClearingAReferringListWithAVisitFreesNothing) {
  Events events;
  LoggedRow owned("a", events);
  VCustomRowList rows(false);
  rows.Add(owned);
  rows.Clear([&](VCustomRow& row) { EXPECT_EQ(&row, &owned); });
  EXPECT_EQ(rows.GetCount(), 0);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace brantor
