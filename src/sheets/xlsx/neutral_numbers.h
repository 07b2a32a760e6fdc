#pragma once

#include <locale.h>

namespace brantor {

// While it lives, the C library's number conversions on this thread write and read "." as the
// decimal point, whatever locale the process has: the workbook library formats its numbers with
// them, and the workbook format reads only ".". Other threads, and the thread's other locale
// categories, are left as they are.
class NeutralNumbers {
 public:
  NeutralNumbers();
  ~NeutralNumbers();
  NeutralNumbers(const NeutralNumbers&) = delete;
  NeutralNumbers& operator=(const NeutralNumbers&) = delete;

 private:
  locale_t neutral_;
  locale_t previous_;
};

}  // namespace brantor
