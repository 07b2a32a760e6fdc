#pragma once

#include "engine/dcf/row.h"

namespace brantor {

class VCustomPortfolio;
class VProperty;

// A line of a property's purchase/sale section: in the property's currency at the top level,
// first captioned with the property's name until the section builder puts the line's caption.
class VPropertyTransactionRow : public VRow {
 public:
  explicit VPropertyTransactionRow(VProperty& property);

  VProperty& Property;
};

// The same for a portfolio's own purchase/sale section.
class VPortfolioTransactionRow : public VRow {
 public:
  explicit VPortfolioTransactionRow(VCustomPortfolio& portfolio);

  VCustomPortfolio& Portfolio;
};

}  // namespace brantor
