#include "engine/headrent/calc_head_rent.h"

#include "core/model/lines/line_list.h"
#include "core/runtime/error.h"
#include "core/runtime/number_format.h"

namespace brantor {

void VCalcHeadRent::AddPortionLine(VLineList* lines, double portion, double wholeHeadRent) {
  if (lines == nullptr) return;
  AddLine(lines, "Head Rent (" + FormatFloat("0.0000", portion) + ")", -wholeHeadRent);
}

void VCalcHeadRent::AddLine(VLineList* lines, const std::string& text, double amount) {
  if (lines != nullptr) lines->AddAmount(text, amount);
}

void VCalcHeadRent::RaiseUnknownDeduction() {
  // Both calculators share the text: a damaged setting reads the same wherever it is found.
  RaiseError("Unknown VHeadLease.HeadRentDeduction in VCalcProfileHeadRent.Calculate()");
}

}  // namespace brantor
