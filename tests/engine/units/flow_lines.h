#pragma once

#include <string>
#include <vector>

#include "core/runtime/date_format.h"
#include "core/runtime/format_settings.h"
#include "engine/income/income_flow.h"

namespace brantor::testing {

inline void AppendLines(const VLineList& lines, std::vector<std::string>& texts) {
  for (int i = 0; i < lines.GetCount(); ++i) {
    const VLine line = lines.GetLine(i);
    texts.push_back("  " + std::string(line.Text) + ": " + std::string(line.AmountText));
  }
}

// Every layer of flow as its event and date, then its rent lines and capitalisation lines as
// "text: amount", indented.
inline std::vector<std::string> FlowLines(const VIncomeFlow& flow) {
  std::vector<std::string> texts;
  for (int i = 0; i < flow.GetCount(); ++i) {
    const VIncome& layer = flow.GetItem(i);
    texts.push_back(layer.Event + " " +
                    FormatDateTime("dd/mm/yyyy", layer.Date, FileFormatSettings()));
    AppendLines(layer.RentLines, texts);
    AppendLines(layer.CapitalisationLines, texts);
  }
  return texts;
}

}  // namespace brantor::testing
