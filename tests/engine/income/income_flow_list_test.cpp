#include "engine/income/income_flow_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace brantor {
namespace {

// Flows the list makes in its own memory, flows it is given and copies live side by side, in the
// order added, each with its name, layers and excess flow, until the list goes; the sanitiser
// sees each freed once.
TEST(IncomeFlowListTest, FlowsMadeGivenAndCopiedLiveInOrderUntilTheListGoes) {
  auto list = std::make_unique<VIncomeFlowList>();
  for (int i = 0; i < 40; ++i) {
    VIncomeFlow& made = list->AddFlow("GBP");
    made.Name = "Unit " + std::to_string(i) + " - a caption longer than a short string";
    made.AddLayer().Rent = 1000.0 * i;
    if (i % 10 == 0) {
      made.ExcessFlow = std::make_unique<VIncomeFlow>("GBP");
      made.ExcessFlow->AddLayer().Rent = 1;
    }
  }
  auto given = std::make_unique<VIncomeFlow>("EUR");
  given->Name = "Given from outside, on the heap of its own";
  given->AddLayer().Rent = 7;
  list->Add(std::move(given));
  list->AddCopy(list->GetItem(3));

  ASSERT_EQ(list->GetCount(), 42);
  for (int i = 0; i < 40; ++i) {
    const VIncomeFlow& flow = list->GetItem(i);
    EXPECT_EQ(flow.Name, "Unit " + std::to_string(i) + " - a caption longer than a short string");
    EXPECT_EQ(flow.CurrencyCode, "GBP");
    EXPECT_EQ(flow.GetItem(0).Rent, 1000.0 * i);
    EXPECT_EQ(flow.ExcessFlow != nullptr, i % 10 == 0);
  }
  EXPECT_EQ(list->GetItem(40).CurrencyCode, "EUR");
  EXPECT_EQ(list->GetItem(40).GetItem(0).Rent, 7);
  EXPECT_EQ(list->GetItem(41).Name, list->GetItem(3).Name);
  EXPECT_EQ(list->GetItem(41).GetItem(0).Rent, 3000);
  list.reset();
}

}  // namespace
}  // namespace brantor
