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
  const auto note = [trace](std::string text) {
    if (trace != nullptr) trace->push_back(std::move(text));
  };
  note("*** Head Rent Percentage Calculation ***");
  note("Portion: " + FormatFloat("0.000%", portion * 100));
  note("Gross Rent: " + Amount(grossRent));

  const double margin = portion * Margin.ToDouble();
  const double base = portion * BaseRent.ToDouble();
  const double minimum = portion * Minimum.ToDouble();
  if (margin != 0) note("Margin: " + Amount(margin));
  if (base != 0) note("Base Rent: " + Amount(base));
  if (minimum != 0) note("Minimum: " + Amount(minimum));

  double available = grossRent;
  if (margin > 0 && grossRent > margin) {
    available = grossRent - margin;
    note("Margin applied - available rent reduced to " + Amount(available));
    if (lines != nullptr) {
      lines->AddAmount("Margin (" + lines->FormatAmount(margin) + ") deducted", available);
    }
  }

  double head = percentage / 100 * available;
  note("Percentage head rent " + FormatFloat("0.000%", percentage) + " = " + Amount(head));
  if (lines != nullptr) lines->AddAmount("Head Rent @ " + FormatFloat("0.000%", percentage), -head);

  if (base > 0) {
    head = base + head;
    note("Base rent added, so head rent is now " + Amount(head));
    if (lines != nullptr) {
      lines->AddAmount("Base Rent (" + lines->FormatAmount(base) + ") added", -head);
    }
  }
  if (head < minimum) {
    head = minimum;
    note("Head rent set to minimum = " + Amount(head));
    if (lines != nullptr) lines->AddAmount("Head Rent set to minimum", head);
  }
  return head;
}

}  // namespace brantor
