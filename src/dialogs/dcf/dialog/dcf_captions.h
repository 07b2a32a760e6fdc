#pragma once

#include <string>

namespace brantor {

class VCustomPortfolio;

// "Discounted Cashflow - Property".
std::string PropertyDCFCaption();
// "Discounted Cashflow - " and the portfolio's type name, then " - " and its name when it has one.
std::string PortfolioDCFCaption(const VCustomPortfolio& portfolio);
// "Grouped Discounted Cashflow - Property" or "... - Portfolio".
std::string GroupedDCFCaption(bool portfolio);

}  // namespace brantor
