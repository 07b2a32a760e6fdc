/*
 * Test double that logs property commands as text in call order and merely tallies refreshes and
 * modifications, for a test to read from its public members.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/system/custom_controller.h"

namespace brantor::testing {

// A controller that only records what the views ask of it; it drives no views of its own.
class RecordingController : public TBrantorCustomController {
 public:
  using TBrantorCustomController::TBrantorCustomController;

  // These five leave no trace, so a test cannot tell from the records whether they were called.
  void CreateViews(TControllerHost&) override {}
  void ReleaseViews() override {}
  void ModelChanged() override {}
  void CommitEdits() override {}
  void UpdateTitle() override {}

  void AddProperty() override { calls.push_back("AddProperty"); }
  void DeleteProperty() override { calls.push_back("DeleteProperty"); }
  // The page is part of the entry: EditProperty(2) records "EditProperty 2".
  void EditProperty(int page) override { calls.push_back("EditProperty " + std::to_string(page)); }
  bool CanEditProperties() const override { return true; }
  void RefreshPortfolioView() override { ++portfolioRefreshes; }
  void RefreshViews() override { ++viewRefreshes; }

  // Nothing here clears the list or the counters, so they accumulate over the object's lifetime.
  std::vector<std::string> calls;
  int modified = 0;
  int portfolioRefreshes = 0;
  int viewRefreshes = 0;

 protected:
  void MarkModified() override { ++modified; }
};

}  // namespace brantor::testing
