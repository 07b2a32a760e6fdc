#pragma once

namespace brantor::testing {

// Makes one system call of the save fail (or end the process) while armed, to see what a full
// disk, a failed flush or a failed rename leave behind.
enum class TFailingCall { None, Write, Flush, Rename, ExitAtRename };
void ArmFailingCall(TFailingCall call, int error);

class FailingCall {
 public:
  FailingCall(TFailingCall call, int error) { ArmFailingCall(call, error); }
  ~FailingCall() { ArmFailingCall(TFailingCall::None, 0); }
  FailingCall(const FailingCall&) = delete;
  FailingCall& operator=(const FailingCall&) = delete;
};

}  // namespace brantor::testing
