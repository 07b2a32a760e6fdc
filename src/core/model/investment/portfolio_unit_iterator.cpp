/*
 * Walks a portfolio's units by running one property's unit walk after another, passing over
 * properties that are not included or have no included unit. A propertyIndex_ of -1 stands both
 * for a walk not yet started and for a finished one, so First must come before Next has any
 * effect.
 */
#include "core/model/investment/portfolio_unit_iterator.h"

#include "core/model/investment/custom_portfolio.h"
#include "core/model/investment/property_list.h"
#include "core/runtime/error.h"

namespace brantor {

void VPortfolioUnitIterator::First() {
  propertyIndex_ = -1;
  NextProperty();
}

void VPortfolioUnitIterator::Next() {
  if (IsDone()) return;
  propertyIterator_->Next();
  if (propertyIterator_->IsDone()) NextProperty();
}

VUnit& VPortfolioUnitIterator::GetUnit() const {
  if (propertyIterator_ == nullptr)
    RaiseError("No current property in VPortfolioUnitIterator.GetUnit");
  return propertyIterator_->GetUnit();
}

void VPortfolioUnitIterator::NextProperty() {
  const VPropertyList& properties = portfolio_.GetProperties();
  while (++propertyIndex_ < properties.GetCount()) {
    // Opening may find no included unit; moving on then means an unfinished walk has a current
    // unit.
    if (properties.GetItem(propertyIndex_)->Include && OpenProperty()) return;
  }
  propertyIndex_ = -1;
}

bool VPortfolioUnitIterator::OpenProperty() {
  propertyIterator_ = portfolio_.GetProperties().GetItem(propertyIndex_)->CreateUnitIterator();
  propertyIterator_->First();
  return !propertyIterator_->IsDone();
}

}  // namespace brantor
