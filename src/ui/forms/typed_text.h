#pragma once

#include <QWidget>
#include <concepts>
#include <utility>

#include "ui/guards/slot_guard.h"

namespace brantor {

// Reads what was typed into window's fields and open cell editors before the window acts on its
// figures, modal or not: every figure is stored; the first text that cannot be taken is refused
// once with the warning naming it, the focus put back on it with the text as typed, and false
// returned so that the action does not happen. Only leaving a window drops its typed text, and
// leaving reads nothing. A field given is passed over: the user is in it, still typing.
bool ReadTypedText(QWidget& window, const QWidget* field = nullptr);

// Runs act, with what the signal gives, once the typed text of window is read.
template <class Act>
struct TActing {
  template <class... Arguments>
  requires std::invocable<const Act&, Arguments...>
  void operator()(Arguments&&... arguments) const {
    if (ReadTypedText(*Window)) Run(std::forward<Arguments>(arguments)...);
  }

  QWidget* Window;
  Act Run;
};

// Connects signal to act, run guarded once the typed text of window is read, not at all when
// some of it was refused: every button, key and command by which window acts on its figures.
template <class Sender, class Signal, class Act>
QMetaObject::Connection ConnectActing(const Sender* sender, Signal signal, QWidget* window,
                                      Act act) {
  return ConnectGuarded(sender, signal, window, TActing<Act>{window, std::move(act)});
}

}  // namespace brantor
