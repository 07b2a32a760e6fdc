/*
 * Checks the model's current portfolio and selected property, and the observers told when either
 * changes. The fixture selects a property and a virtual portfolio before it registers its
 * observers, so the log holds only what a test itself causes. Each observer writes down the
 * model's state at the moment it is called, which lets one comparison prove who was told, in what
 * order and whether the change was already complete. Separate tests cover a new model, cost groups
 * and the apportionment method.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/container/model.h"

namespace brantor {
namespace {

// Tells the test what the model showed when the observer was told.
class RecordingObserver : public VModelObserver {
 public:
  explicit RecordingObserver(std::function<void()> onChanged) : onChanged_(std::move(onChanged)) {}
  void Changed() override {
    ++calls;
    onChanged_();
  }
  int calls = 0;

 private:
  std::function<void()> onChanged_;
};

// A model with two properties, one of them selected, a virtual portfolio that is current, and
// two observers of each kind that log what they see.
class VModelTest : public ::testing::Test {
 protected:
  // The steps build on each other: the virtual portfolio is created over the master's properties,
  // added to the model, refreshed and only then made current. The observers come last, so that
  // none of this reaches the log.
  VModelTest()
      : first_(model_.Portfolio.Properties.AddProperty()),
        second_(model_.Portfolio.Properties.AddProperty()) {
    first_.Name = "Mill House";
    second_.Name = "Quay Street";
    virtual_ = new VVirtualPortfolio(model_.Portfolio.Properties);
    virtual_->Name = "North";
    // The model owns the virtual portfolio from here on, so the fixture never deletes it.
    model_.VirtualPortfolios.Add(virtual_);
    virtual_->Refresh();
    model_.SetCurrentPortfolio(*virtual_);
    model_.SetSelectedProperty(&second_);
    for (RecordingObserver* observer : {&propertyA_, &propertyB_}) {
      model_.AddPropertyObserver(*observer);
    }
    for (RecordingObserver* observer : {&portfolioA_, &portfolioB_}) {
      model_.AddPortfolioObserver(*observer);
    }
  }

  // What a view bound to the model would show now.
  std::string Shown(const std::string& who) {
    VProperty* selected = model_.GetSelectedProperty();
    return who + ": " + model_.GetCurrentPortfolio().GetTypeName() + " / " +
           (selected != nullptr ? selected->Name : "(none)");
  }

  // Declared first because the two property references below are bound to objects created inside
  // it.
  VModel model_;
  VProperty& first_;
  VProperty& second_;
  VVirtualPortfolio* virtual_;
  std::vector<std::string> log_;
  RecordingObserver propertyA_{[this] { log_.push_back(Shown("property A")); }};
  RecordingObserver propertyB_{[this] { log_.push_back(Shown("property B")); }};
  RecordingObserver portfolioA_{[this] { log_.push_back(Shown("portfolio A")); }};
  RecordingObserver portfolioB_{[this] { log_.push_back(Shown("portfolio B")); }};
};

// The current portfolio is never missing: with none chosen, it is the master portfolio itself.
TEST(VModelCreateTest, ANewModelShowsItsEmptyMasterPortfolio) {
  VModel model;
  EXPECT_EQ(&model.GetCurrentPortfolio(), &model.Portfolio);
  EXPECT_EQ(model.GetSelectedProperty(), nullptr);
  EXPECT_EQ(model.Portfolio.Properties.GetCount(), 0);
  EXPECT_EQ(model.VirtualPortfolios.GetCount(), 0);
  EXPECT_EQ(model.Options.ApportionMethod, TApportionMethod::ERV);
  EXPECT_TRUE(model.TemplateFileName.empty());
}

TEST_F(VModelTest, ClearEmptiesTheModelAndTellsBothKindsOfObserverOnce) {
  model_.Portfolio.Fund = "Pension";
  model_.Portfolio.CapProfiles.Add(new VCapProfile(&model_.Portfolio.CapProfiles));
  model_.GetCostGroups().Add("Service charge");
  model_.Options.ApportionMethod = TApportionMethod::Area;
  model_.Options.UseOldRentGenerator = true;
  model_.ExcelOptions.FileName = "book.xlsx";
  model_.TemplateFileName = "Retail.brt";

  // Everything set above differs from a new model's values, so whatever Clear resets or keeps can
  // be told apart.
  model_.Clear();

  EXPECT_EQ(model_.Portfolio.Properties.GetCount(), 0);
  EXPECT_EQ(model_.Portfolio.CapProfiles.GetCount(), 0);
  EXPECT_TRUE(model_.Portfolio.Fund.empty());
  EXPECT_EQ(model_.VirtualPortfolios.GetCount(), 0);
  EXPECT_EQ(model_.GetCostGroups().Count(), 0);
  EXPECT_EQ(model_.Options.ApportionMethod, TApportionMethod::ERV);
  EXPECT_TRUE(model_.Options.UseOldRentGenerator);  // lasts from one model to the next
  EXPECT_TRUE(model_.ExcelOptions.FileName.empty());
  // The template name is kept, like the rent generator option above, while the apportionment
  // method goes back to ERV.
  EXPECT_EQ(model_.TemplateFileName, "Retail.brt");
  EXPECT_EQ(&model_.GetCurrentPortfolio(), &model_.Portfolio);
  EXPECT_EQ(model_.GetSelectedProperty(), nullptr);
  // Every view rebinds to the emptied model, none is left on the freed virtual portfolio.
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "property A: Master Portfolio / (none)",
                      "property B: Master Portfolio / (none)",
                      "portfolio A: Master Portfolio / (none)",
                      "portfolio B: Master Portfolio / (none)",
                  }));
}

TEST_F(VModelTest, SelectingTellsOnlyThePropertyObserversInOrder) {
  model_.SetSelectedProperty(&first_);
  // Clearing the selection is a change like any other and is announced too.
  model_.SetSelectedProperty(nullptr);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "property A: Virtual Portfolio / Mill House",
                      "property B: Virtual Portfolio / Mill House",
                      "property A: Virtual Portfolio / (none)",
                      "property B: Virtual Portfolio / (none)",
                  }));
}

// The selection survives a change of portfolio: Quay Street is still shown under the master
// portfolio.
TEST_F(VModelTest, ChangingPortfolioTellsOnlyThePortfolioObserversInOrder) {
  model_.SetCurrentPortfolio(model_.Portfolio);
  EXPECT_EQ(log_, (std::vector<std::string>{
                      "portfolio A: Master Portfolio / Quay Street",
                      "portfolio B: Master Portfolio / Quay Street",
                  }));
}

TEST_F(VModelTest, ASelectionFreedElsewhereIsNeverReached) {
  // Removing the property frees it, so second_ must not be used after this. The model has to
  // answer null rather than a stale address.
  model_.Portfolio.Properties.Remove(&second_);
  EXPECT_EQ(model_.GetSelectedProperty(), nullptr);

  // With the current virtual portfolio gone, the model falls back to the master portfolio.
  model_.VirtualPortfolios.Remove(virtual_);
  EXPECT_EQ(&model_.GetCurrentPortfolio(), &model_.Portfolio);
}

TEST_F(VModelTest, TheSelectionFollowsItsObjectsThroughNewIdentities) {
  // Every object gets a new ID, so a selection that held on to the old ID would be lost here.
  VObject::RenewAllIDs();
  EXPECT_EQ(model_.GetSelectedProperty(), &second_);
  EXPECT_EQ(&model_.GetCurrentPortfolio(), virtual_);
}

TEST_F(VModelTest, AnObserverRemovedIsToldNoMore) {
  // The first observer of one kind and the last of the other are removed, and their partners must
  // still be told.
  model_.RemovePropertyObserver(propertyA_);
  model_.RemovePortfolioObserver(portfolioB_);
  model_.SetSelectedProperty(&first_);
  model_.SetCurrentPortfolio(model_.Portfolio);
  EXPECT_EQ(log_, (std::vector<std::string>{"property B: Virtual Portfolio / Mill House",
                                            "portfolio A: Master Portfolio / Mill House"}));
}

TEST(VModelCostGroupsTest, KeepEachNameOnceSortedIgnoringCase) {
  VModel model;
  // The second spelling of the service charge is dropped and the first is kept. A sort that minded
  // case would put insurance last, since capitals come before small letters.
  for (const char* name : {"Service charge", "insurance", "SERVICE CHARGE", "Repairs"}) {
    model.GetCostGroups().Add(name);
  }
  EXPECT_EQ(model.GetCostGroups().Items(),
            (std::vector<std::string>{"insurance", "Repairs", "Service charge"}));
}

TEST(VModelApportionMethodTest, DefaultFallsBackToTheModelsChoiceThenToERV) {
  struct Case {
    TApportionMethod method;
    TApportionMethod option;
    TApportionMethod expected;
  };
  using M = TApportionMethod;
  // The method asked for wins unless it is Default, and then the model's option decides. Default
  // on both sides ends at ERV, so Default itself is never returned.
  const Case cases[] = {
      {M::Area, M::Number, M::Area},      {M::Number, M::Default, M::Number},
      {M::Default, M::ERV, M::ERV},       {M::Default, M::Area, M::Area},
      {M::Default, M::Number, M::Number}, {M::Default, M::Default, M::ERV},
  };
  for (const Case& c : cases) {
    VModel model;
    model.Options.ApportionMethod = c.option;
    EXPECT_EQ(model.GetApportionMethod(c.method), c.expected)
        << EnumToText(c.method) << " with option " << EnumToText(c.option);
  }
}

}  // namespace
}  // namespace brantor
