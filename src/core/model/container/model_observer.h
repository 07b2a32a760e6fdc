#pragma once

namespace brantor {

// A view told, synchronously, that the model's current portfolio or selected property changed;
// it reads the new one from the model.
class VModelObserver {
 public:
  virtual ~VModelObserver() = default;
  virtual void Changed() = 0;
};

}  // namespace brantor
