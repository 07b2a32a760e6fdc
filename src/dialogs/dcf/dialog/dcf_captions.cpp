/*
 * Puts together window titles for the DCF dialogs from one shared prefix, which already ends in "
 * - ". An unnamed portfolio's title therefore stops at its type name, with no dangling separator.
 */
#include "dialogs/dcf/dialog/dcf_captions.h"

#include "core/model/investment/custom_portfolio.h"

namespace brantor {

namespace {
constexpr const char* kDCFCaption = "Discounted Cashflow - ";
}  // namespace

std::string PropertyDCFCaption() {
  return std::string(kDCFCaption) + "Property";
}

std::string PortfolioDCFCaption(const VCustomPortfolio& portfolio) {
  std::string caption = kDCFCaption + portfolio.GetTypeName();
  if (!portfolio.Name.empty()) caption += " - " + portfolio.Name;
  return caption;
}

std::string GroupedDCFCaption(bool portfolio) {
  return std::string("Grouped ") + kDCFCaption + (portfolio ? "Portfolio" : "Property");
}

}  // namespace brantor
