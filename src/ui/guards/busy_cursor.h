#pragma once

namespace brantor {

// The hourglass over the whole program while it lives: the user sees that a long operation
// holds the program even before its progress window can show.
class TBusyCursor {
 public:
  TBusyCursor();
  ~TBusyCursor();
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

}  // namespace brantor
