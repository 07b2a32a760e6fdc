/*
 * Keeps the model's selection and tells observers when it changes. The current portfolio and the
 * selected property are held as references resolved on each read, so a freed object reads back as
 * the master portfolio or as nullptr. The setters store before they notify, so an observer that
 * asks the model at once gets the new value.
 */
#include "core/model/container/model.h"

#include <vector>

namespace brantor {

// Portfolio is declared before currentPortfolio_, so it is already constructed when the reference
// is bound to it.
VModel::VModel() : VirtualPortfolios(nullptr, true), currentPortfolio_(Portfolio) {}

void VModel::Clear() {
  Portfolio.Clear();
  // The master portfolio's clear keeps them for a merge; a new model must not carry the
  // figures and settings of the one before.
  Portfolio.Valuation.reset();
  Portfolio.ValuationSettings.SetDefaults();
  Options.SetDefaults();
  ExcelOptions.Clear();
  CostGroups.Clear();
  VirtualPortfolios.Clear();
  // Repointed before the notifications below, so observers read the master portfolio and not a
  // virtual one just removed.
  currentPortfolio_.SetObject(Portfolio);
  selectedProperty_.Clear();
  NotifyPropertyObservers();
  NotifyPortfolioObservers();
}

VCustomPortfolio& VModel::GetCurrentPortfolio() {
  VCustomPortfolio* current = currentPortfolio_.GetObject();
  return current != nullptr ? *current : Portfolio;
}

void VModel::SetCurrentPortfolio(VCustomPortfolio& portfolio) {
  currentPortfolio_.SetObject(portfolio);
  NotifyPortfolioObservers();
}

VProperty* VModel::GetSelectedProperty() {
  return selectedProperty_.GetObject();
}

void VModel::SetSelectedProperty(VProperty* property) {
  if (property != nullptr) {
    selectedProperty_.SetObject(*property);
  } else {
    selectedProperty_.Clear();
  }
  NotifyPropertyObservers();
}

void VModel::AddPropertyObserver(VModelObserver& observer) {
  propertyObservers_.push_back(&observer);
}

void VModel::AddPortfolioObserver(VModelObserver& observer) {
  portfolioObservers_.push_back(&observer);
}

void VModel::RemovePropertyObserver(VModelObserver& observer) {
  // Drops every entry of the observer: one added twice is told twice, yet a single removal is
  // enough.
  std::erase(propertyObservers_, &observer);
}

void VModel::RemovePortfolioObserver(VModelObserver& observer) {
  std::erase(portfolioObservers_, &observer);
}

void VModel::NotifyPropertyObservers() {
  Notify(propertyObservers_);
}

void VModel::NotifyPortfolioObservers() {
  Notify(portfolioObservers_);
}

void VModel::Notify(const std::vector<VModelObserver*>& observers) {
  // By index: an observer may register another while it is told.
  for (std::size_t i = 0; i < observers.size(); ++i) observers[i]->Changed();
}

}  // namespace brantor
