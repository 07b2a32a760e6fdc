/*
 * Manages virtual portfolios through one edit dialog and mirrors them in a combo box whose entries
 * hold pointers to the portfolios. The selector is not updated by adding or deleting, so the
 * caller must refill it before reading entries again.
 */
#include "app/virtual_portfolio_manager.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <memory>

#include "core/model/container/model.h"
#include "dialogs/virtual_portfolio_dialog.h"
#include "ui/grid/grid_values.h"

namespace brantor {

void TbrVirtualPortfolioManager::FillList(QComboBox& list) const {
  // Signals are blocked so that the selector's slots do not run on a half-filled list.
  const QSignalBlocker batch(list);
  list.clear();
  list.addItem("(All)", ObjectToVariant(&model_.Portfolio));
  for (VVirtualPortfolio* portfolio : model_.VirtualPortfolios.Items())
    list.addItem(QString::fromStdString(portfolio->Name), ObjectToVariant(portfolio));
}

void TbrVirtualPortfolioManager::UpdateNames(QComboBox& list) const {
  // Entry 0 keeps its fixed "(All)" caption instead of the master portfolio's name.
  for (int index = 1; index < list.count(); ++index)
    list.setItemText(index, QString::fromStdString(PortfolioAt(list, index)->Name));
}

bool TbrVirtualPortfolioManager::Add() {
  auto portfolio = std::make_unique<VVirtualPortfolio>(model_.Portfolio.Properties);
  portfolio->Name = "New Portfolio";
  if (!Edit(*portfolio)) return false;
  // Taken before release() leaves the pointer null; on a cancel above, the unique_ptr frees the
  // unused portfolio.
  VVirtualPortfolio& added = *portfolio;
  model_.VirtualPortfolios.Add(portfolio.release());
  model_.SetCurrentPortfolio(added);
  return true;
}

bool TbrVirtualPortfolioManager::EditCurrent() {
  VVirtualPortfolio* portfolio = CurrentVirtual();
  if (portfolio == nullptr) return false;
  const bool confirmed = Edit(*portfolio);
  portfolio->Refresh();
  return confirmed;
}

bool TbrVirtualPortfolioManager::DeleteCurrent() {
  VVirtualPortfolio* portfolio = CurrentVirtual();
  if (portfolio == nullptr) return false;
  // No observer may be left looking at the portfolio freed below.
  model_.SetCurrentPortfolio(model_.Portfolio);
  model_.VirtualPortfolios.Delete(model_.VirtualPortfolios.IndexOf(portfolio));
  return true;
}

bool TbrVirtualPortfolioManager::Edit(VVirtualPortfolio& portfolio) {
  return TVirtualPortfolioDlgForm::Execute(portfolio, parent_);
}

VCustomPortfolio* TbrVirtualPortfolioManager::PortfolioAt(const QComboBox& list, int index) {
  return static_cast<VCustomPortfolio*>(VariantToObject(list.itemData(index)));
}

// Null when the current portfolio is not a virtual one, which is how EditCurrent and DeleteCurrent
// refuse the master portfolio.
VVirtualPortfolio* TbrVirtualPortfolioManager::CurrentVirtual() const {
  return dynamic_cast<VVirtualPortfolio*>(&model_.GetCurrentPortfolio());
}

}  // namespace brantor
