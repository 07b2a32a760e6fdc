#pragma once

#include <string>

#include "core/enums/enum_names.h"

namespace brantor {

// What the capitalisation profile dialog shows for a method: the captions of its rates, which
// of them apply, and the implied growth of the shortcut DCF. The exit method list offers Term &
// Reversion, Hardcore and Initial as items 0 to 2.
class TCapRateLayout {
 public:
  // "Term rate:" and the like, for rate 0, 1 or 2 of method.
  static std::string RateLabel(TCapMethod method, int rateIndex);
  // "Exit Term rate:" and the like, for exit rate 0 or 1.
  static std::string ExitRateLabel(TCapMethod exitMethod, int rateIndex);
  // An initial yield has one rate.
  static bool HasSecondRate(TCapMethod method) { return method != TCapMethod::InitialYield; }
  // The shortcut DCF works its third rate out, so it cannot be typed.
  static bool ExcessRateTyped(TCapMethod method) { return method != TCapMethod::ShortcutDCF; }

  // The exit list's item of a stored exit method; a method the list lacks shows its first item.
  static int ExitItem(TCapMethod exitMethod);
  // The stored exit method of an item; no item or an unknown one stores Term & Reversion.
  static TCapMethod ExitMethodOfItem(int item);

  // The implied rental growth, in percent, of an all-risks yield and an equated yield (both in
  // percent) with reviews every five years; 0 where no growth rate gives that return.
  static double ImpliedGrowth(double allRisksYield, double equatedYield);
};

}  // namespace brantor
