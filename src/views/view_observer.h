#pragma once

#include <functional>

#include "core/model/container/model_observer.h"

namespace brantor {

class VModel;

// A view's observer of the model's current portfolio or selected property: registered while it
// lives, so a view that goes before the model is never called.
class TViewObserver : public VModelObserver {
 public:
  enum class TKind { Portfolio, Property };

  TViewObserver(VModel& model, TKind kind, std::function<void()> changed);
  ~TViewObserver() override;
  TViewObserver(const TViewObserver&) = delete;
  TViewObserver& operator=(const TViewObserver&) = delete;

  void Changed() override { changed_(); }

 private:
  VModel& model_;
  TKind kind_;
  std::function<void()> changed_;
};

}  // namespace brantor
