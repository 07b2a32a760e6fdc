#pragma once

namespace brantor {

// One step of unattended work: a calculation, a report written to a file, a save.
class TbrCommand {
 public:
  virtual ~TbrCommand() = default;
  // True when done and the work may go on.
  virtual bool Execute() = 0;
};

}  // namespace brantor
