#pragma once

#include <QObject>
#include <concepts>
#include <functional>
#include <utility>

namespace brantor {

class VMessageBoxes;

// Counts the guarded commands under way in the process. While one runs it may pump events (a
// progress window does), and the main window must not close under it.
class TBusyScope {
 public:
  TBusyScope();
  ~TBusyScope();
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

  static bool Busy();
};

// Runs a command inside a busy scope; an exception that escapes it is shown as an error box
// instead of ending the program. False when one did.
bool RunGuarded(VMessageBoxes& messageBoxes, const std::function<void()>& command);
// The same, shown through the system's message boxes, or a plain box when no system lives.
bool Guarded(const std::function<void()>& command);
// Shows the exception being handled as an error box; only inside a catch block.
void ShowCurrentError(VMessageBoxes& messageBoxes);

// Connects signal to slot so that slot runs guarded: Qt does not let an exception leave a slot.
template <class Sender, class Signal, class Slot>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, const QObject* context,
                                       Slot slot) {
  return QObject::connect(
      sender, signal, context,
      [slot = std::move(slot)](
          auto&&... arguments) -> void requires std::invocable<Slot&, decltype(arguments)...> {
        Guarded([&] { slot(std::forward<decltype(arguments)>(arguments)...); });
      });
}

}  // namespace brantor
