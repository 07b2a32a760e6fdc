/*
 * Works out a percentage head rent in a fixed order: margin, percentage, base rent, then minimum.
 * The same pass can record its working as report lines and as text notes. Either record may be
 * null, and neither affects the result.
 */
#include "core/model/tenures/minimum_rent.h"

#include "core/model/lines/line_list.h"
#include "core/runtime/number_format.h"

namespace brantor {

namespace {

std::string Amount(double value) {
  return FormatFloat(",0", value);
}

}  // namespace

double VMinimumRent::CalcPercentageHeadRent(VLineList* lines, std::vector<std::string>* trace,
                                            double grossRent, double percentage,
                                            double portion) const {
  // Notes are worked out only when a trace keeps them.
  const auto note = [trace](const auto& text) {
    // The text is built at once, so a note capturing head by reference shows its value at that
    // step.
    if (trace != nullptr) trace->push_back(text());
  };
  note([&] { return std::string("*** Head Rent Percentage Calculation ***"); });
  note([&] { return "Portion: " + FormatFloat("0.000%", portion * 100); });
  note([&] { return "Gross Rent: " + Amount(grossRent); });

  // The portion scales these three sums but not grossRent, which must already be the rent of the
  // portion.
  const double margin = portion * Margin.ToDouble();
  const double base = portion * BaseRent.ToDouble();
  const double minimum = portion * Minimum.ToDouble();
  if (margin != 0) note([&] { return "Margin: " + Amount(margin); });
  if (base != 0) note([&] { return "Base Rent: " + Amount(base); });
  if (minimum != 0) note([&] { return "Minimum: " + Amount(minimum); });

  double available = grossRent;
  if (margin > 0 && grossRent > margin) {
    available = grossRent - margin;
    note([&] { return "Margin applied - available rent reduced to " + Amount(available); });
    if (lines != nullptr) {
      lines->AddAmount("Margin (" + lines->FormatAmount(margin) + ") deducted", available);
    }
  }

  // With a gross rent of 100,000, a margin of 20,000 and 10 percent, this gives 8,000; a base rent
  // of 5,000 makes it 13,000, and a minimum of 15,000 then lifts it to 15,000.
  double head = percentage / 100 * available;
  note([&] {
    return "Percentage head rent " + FormatFloat("0.000%", percentage) + " = " + Amount(head);
  });
  if (lines != nullptr) lines->AddAmount("Head Rent @ " + FormatFloat("0.000%", percentage), -head);

  if (base > 0) {
    head = base + head;
    note([&] { return "Base rent added, so head rent is now " + Amount(head); });
    if (lines != nullptr) {
      lines->AddAmount("Base Rent (" + lines->FormatAmount(base) + ") added", -head);
    }
  }
  // Tested after the base rent is added, so the base rent counts towards the minimum. With a
  // minimum of 0 this also raises a negative result to 0.
  if (head < minimum) {
    head = minimum;
    note([&] { return "Head rent set to minimum = " + Amount(head); });
    if (lines != nullptr) lines->AddAmount("Head Rent set to minimum", head);
  }
  return head;
}

}  // namespace brantor
