/*
 * Converts between capitalisation methods and the item numbers of a fixed three-entry choice list;
 * the numbers in the list and in both switches have to change together.
 */
#include "dialogs/assumptions/exit_method_choice.h"

namespace brantor {

TEnumChoices ExitMethodItems() {
  return {{0, "Term & Reversion"}, {1, "Hardcore"}, {2, "Initial"}};
}

int ExitMethodItem(TCapMethod method) {
  switch (method) {
    case TCapMethod::Hardcore:
      return 1;
    case TCapMethod::InitialYield:
      return 2;
    default:
      return 0;
  }
}

TCapMethod ExitMethodOfItem(int item) {
  switch (item) {
    case 1:
      return TCapMethod::Hardcore;
    case 2:
      return TCapMethod::InitialYield;
    default:
      return TCapMethod::TermReversion;
  }
}

}  // namespace brantor
