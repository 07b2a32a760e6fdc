#include "sheets/xlsx/neutral_numbers.h"

#include "core/runtime/error.h"

namespace brantor {

namespace {

// The thread's locale as it stands, with the numeric category of the neutral locale.
locale_t NeutralNumericLocale() {
  const locale_t current = duplocale(uselocale(static_cast<locale_t>(nullptr)));
  if (current == static_cast<locale_t>(nullptr)) RaiseError("Out of memory for a locale");
  const locale_t neutral = newlocale(LC_NUMERIC_MASK, "C", current);
  if (neutral == static_cast<locale_t>(nullptr)) {
    freelocale(current);
    RaiseError("Out of memory for a locale");
  }
  return neutral;
}

}  // namespace

NeutralNumbers::NeutralNumbers()
    : neutral_(NeutralNumericLocale()), previous_(uselocale(neutral_)) {}

NeutralNumbers::~NeutralNumbers() {
  uselocale(previous_);
  freelocale(neutral_);
}

}  // namespace brantor
