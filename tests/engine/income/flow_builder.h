#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/date_time.h"
#include "engine/income/income_flow.h"

namespace brantor::testing {

inline TDateTime D(int day, int month, int year) {
  return EncodeDate(year, month, day);
}

struct LayerData {
  TDateTime date;
  double rent;
  double ypRate = 0;  // percent
  double pvRate = 0;  // percent; 0 takes ypRate
};

// A flow of layers with their rents and rates, in no known currency so that amounts print in
// the plain ",0" pattern.
inline std::unique_ptr<VIncomeFlow> FlowOf(std::initializer_list<LayerData> layers,
                                           const std::string& currencyCode = "") {
  auto flow = std::make_unique<VIncomeFlow>(currencyCode);
  for (const LayerData& data : layers) {
    VIncome& layer = flow->AddLayer();
    layer.Date = data.date;
    layer.Rent = data.rent;
    layer.YPRate = data.ypRate;
    layer.PVRate = data.pvRate != 0 ? data.pvRate : data.ypRate;
  }
  return flow;
}

// The capitalisation lines of a layer as "text: amount".
inline std::vector<std::string> CapitalisationLines(const VIncome& layer) {
  std::vector<std::string> lines;
  for (int i = 0; i < layer.CapitalisationLines.GetCount(); ++i) {
    const VLine line = layer.CapitalisationLines.GetLine(i);
    lines.push_back(std::string(line.Text) + ": " + std::string(line.AmountText));
  }
  return lines;
}

}  // namespace brantor::testing
