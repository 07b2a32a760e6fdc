#pragma once

#include <string>
#include <vector>

#include "core/enums/enum_names.h"
#include "core/identity/object_list.h"
#include "core/identity/reference.h"
#include "core/model/container/model_observer.h"
#include "core/model/container/snapshot_manager.h"
#include "core/model/investment/portfolio.h"
#include "core/model/investment/virtual_portfolio.h"
#include "core/model/settings/excel_options.h"
#include "core/model/settings/model_options.h"
#include "core/runtime/sorted_text_list.h"

namespace brantor {

// The whole model the user works on: the master portfolio with its properties, the virtual
// portfolios, the options, plus the selection the views show. Views observe the selection.
class VModel {
 public:
  VModel();
  VModel(const VModel&) = delete;
  VModel& operator=(const VModel&) = delete;

  // Empties the model for a new one: no properties, profiles, cost groups or virtual
  // portfolios, no portfolio valuation, default options and valuation settings, the master
  // portfolio current and nothing selected. Both kinds
  // of observer are told, since a view may still show a portfolio that is gone.
  void Clear();

  // The master portfolio, or the virtual portfolio chosen, while it exists.
  VCustomPortfolio& GetCurrentPortfolio();
  void SetCurrentPortfolio(VCustomPortfolio& portfolio);
  // The property chosen, or nullptr when none is or it no longer exists.
  VProperty* GetSelectedProperty();
  void SetSelectedProperty(VProperty* property);

  // Observers are not owned; one that goes before the model removes itself first.
  void AddPropertyObserver(VModelObserver& observer);
  void AddPortfolioObserver(VModelObserver& observer);
  void RemovePropertyObserver(VModelObserver& observer);
  void RemovePortfolioObserver(VModelObserver& observer);
  void NotifyPropertyObservers();
  void NotifyPortfolioObservers();

  // The distinct cost-group names offered when costs are edited; callers add to it.
  SortedTextList& GetCostGroups() { return CostGroups; }
  // method itself, or for Default the model's choice, or ERV when that is Default too.
  TApportionMethod GetApportionMethod(TApportionMethod method) const {
    return Options.GetApportionMethod(method);
  }

  VSnapshotManager SnapshotManager;
  VPortfolio Portfolio;
  // Declared after Portfolio so that they go before the properties they select.
  VObjectListOf<VVirtualPortfolio> VirtualPortfolios;
  SortedTextList CostGroups;
  // The template the model was started from.
  std::string TemplateFileName;
  VModelOptions Options;
  VExcelOptions ExcelOptions;

 private:
  static void Notify(const std::vector<VModelObserver*>& observers);

  // Held by identity, so that a portfolio or property freed elsewhere is never reached.
  VRef<VCustomPortfolio> currentPortfolio_;
  VRef<VProperty> selectedProperty_;
  std::vector<VModelObserver*> propertyObservers_;
  std::vector<VModelObserver*> portfolioObservers_;
};

}  // namespace brantor
