#pragma once

#include <memory>
#include <vector>

#include "app/macro/command.h"

namespace brantor {

// Told after each step of a macro, and asked whether to go on.
class TbrMacroProgress {
 public:
  virtual ~TbrMacroProgress() = default;
  // index: the command just finished, from 0.
  virtual void StepDone(int index) = 0;
  virtual bool GetCancelled() = 0;
};

class TbrMacroSilentProgress : public TbrMacroProgress {
 public:
  void StepDone(int) override {}
  bool GetCancelled() override { return false; }
};

// Commands run in the order added, up to the first that fails or the first cancel.
class TbrMacro : public TbrCommand {
 public:
  // progress is not owned.
  explicit TbrMacro(TbrMacroProgress& progress) : progress_(progress) {}

  // The macro owns command from now on.
  void Add(std::unique_ptr<TbrCommand> command) { commands_.push_back(std::move(command)); }
  void Clear() { commands_.clear(); }
  int GetCount() const { return static_cast<int>(commands_.size()); }
  // True when every command ran and no cancel came, also after the last one.
  bool Execute() override;

 private:
  std::vector<std::unique_ptr<TbrCommand>> commands_;
  TbrMacroProgress& progress_;
};

}  // namespace brantor
