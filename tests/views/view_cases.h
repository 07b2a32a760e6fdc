/*
 * Lets a test loop over kViews and build each view afresh over a model of its own, with the widget
 * owned by the returned pointer alone since its parent is null.
 */
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "core/model/container/model.h"
#include "views/cap_rates_view.h"
#include "views/cost_view.h"
#include "views/growth_view.h"
#include "views/portfolio_view.h"
#include "views/tenure_view.h"
#include "views/unit_view.h"

namespace brantor::testing {

// Every view the navigation bar shows over the selected property, made over a model.
struct ViewCase {
  // Also a key: the Enter test in view_selection_test.cpp looks it up in its set of names, so a
  // renamed "Units" would be tested as a view where Enter stays put.
  const char* view;
  std::function<std::unique_ptr<QWidget>(VModel&)> make;
};

// Order matters: the unit deletion test takes kViews[1] as the Units view.
inline const ViewCase kViews[] = {
    {"Portfolio",
     [](VModel& model) { return std::make_unique<TPortfolioViewForm>(nullptr, model); }},
    {"Units", [](VModel& model) { return std::make_unique<TUnitViewForm>(nullptr, model); }},
    {"Costs", [](VModel& model) { return std::make_unique<TCostViewForm>(nullptr, model); }},
    {"Tenure", [](VModel& model) { return std::make_unique<TTenureViewForm>(nullptr, model); }},
    {"Capitalisation Rates",
     [](VModel& model) { return std::make_unique<TCapRatesViewForm>(nullptr, model); }},
    {"Growth & Inflation",
     [](VModel& model) {
       return std::make_unique<TGrowthViewForm>(nullptr, model,
                                                std::make_unique<TGrowthContext>(model));
     }},
    {"Indexation",
     [](VModel& model) {
       // Same form as the entry above; the context and this fourth argument set it apart.
       return std::make_unique<TGrowthViewForm>(
           nullptr, model, std::make_unique<TIndexationContext>(model), "Indexation");
     }},
};

}  // namespace brantor::testing
