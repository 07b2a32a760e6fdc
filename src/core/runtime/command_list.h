#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brantor {

// One operation offered to the user as an extra menu command.
class TgxCommand {
 public:
  virtual ~TgxCommand() = default;
  virtual void Execute() = 0;
};

// Captions, each with the command it runs; the list owns its commands.
class TgxCommandList {
 public:
  void Add(std::string caption, std::unique_ptr<TgxCommand> command);

  int GetCount() const { return static_cast<int>(entries_.size()); }
  const std::string& GetName(int index) const;
  TgxCommand& GetCommand(int index) const;

 private:
  std::vector<std::pair<std::string, std::unique_ptr<TgxCommand>>> entries_;
};

}  // namespace brantor
