#pragma once

#include <memory>

#include "core/runtime/progress.h"

namespace brantor {

// Makes the progress window of one long operation; the caller owns it and frees it on every
// path out of the operation.
class VProgressFactory {
 public:
  virtual ~VProgressFactory() = default;
  virtual std::unique_ptr<VProgress> CreateProgress() const = 0;
};

}  // namespace brantor
