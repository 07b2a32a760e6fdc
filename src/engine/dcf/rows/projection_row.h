#pragma once

#include "engine/dcf/value_row.h"

namespace brantor {

class VCustomPortfolio;
class VProperty;

// A value per period column of a property's projection, in the property's currency.
class VPropertyProjectionRow : public VValueRow {
 public:
  VPropertyProjectionRow(int count, VProperty& property);

  VProperty& Property;
};

// The same for a portfolio, in the portfolio's currency.
class VPortfolioProjectionRow : public VValueRow {
 public:
  VPortfolioProjectionRow(int count, VCustomPortfolio& portfolio);

  VCustomPortfolio& Portfolio;
};

}  // namespace brantor
