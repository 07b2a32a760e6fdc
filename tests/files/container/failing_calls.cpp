#include "files/container/failing_calls.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace brantor::testing {

namespace {
TFailingCall armed = TFailingCall::None;
int armedError = 0;

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool Fails(TFailingCall call) {
  if (armed != call) return false;
  errno = armedError;
  return true;
}
}  // namespace

void ArmFailingCall(TFailingCall call, int error) {
  armed = call;
  armedError = error;
}

}  // namespace brantor::testing

using brantor::testing::TFailingCall;

// Stand in for the C library's calls in this test program; disarmed they pass straight on.
extern "C" ssize_t write(int fd, const void* buffer, size_t size) {
  // The standard streams stay untouched, so the test's own output still appears.
  if (fd > 2 && brantor::testing::Fails(TFailingCall::Write)) return -1;
  static const auto next = brantor::testing::Next<ssize_t (*)(int, const void*, size_t)>("write");
  return next(fd, buffer, size);
}

extern "C" int fsync(int fd) {
  if (brantor::testing::Fails(TFailingCall::Flush)) return -1;
  static const auto next = brantor::testing::Next<int (*)(int)>("fsync");
  return next(fd);
}

extern "C" int rename(const char* from, const char* to) {
  if (brantor::testing::Fails(TFailingCall::ExitAtRename)) ::_exit(0);
  if (brantor::testing::Fails(TFailingCall::Rename)) return -1;
  static const auto next = brantor::testing::Next<int (*)(const char*, const char*)>("rename");
  return next(from, to);
}
