/*
 * Registers the observer with the model for the portfolio or the property, by kind, and removes it
 * from the same one on destruction, so the model must outlive it.
 */
#include "views/view_observer.h"

#include "core/model/container/model.h"

namespace brantor {

TViewObserver::TViewObserver(VModel& model, TKind kind, std::function<void()> changed)
    : model_(model), kind_(kind), changed_(std::move(changed)) {
  if (kind_ == TKind::Portfolio)
    model_.AddPortfolioObserver(*this);
  else
    model_.AddPropertyObserver(*this);
}

TViewObserver::~TViewObserver() {
  if (kind_ == TKind::Portfolio)
    model_.RemovePortfolioObserver(*this);
  else
    model_.RemovePropertyObserver(*this);
}

}  // namespace brantor
