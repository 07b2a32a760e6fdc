#pragma once

#include <string>
#include <vector>

#include "reports/engine/prepared_report.h"

namespace brantor::testing {

// The texts of one page, in the order they were placed, as a reader sees them.
inline std::vector<std::string> PageTexts(const PreparedReport& report, int page) {
  std::vector<std::string> texts;
  for (const PreparedItem& item : report.pages.at(page).items) {
    if (const auto* text = std::get_if<PreparedText>(&item)) {
      texts.push_back(report.DisplayText(*text));
    }
  }
  return texts;
}

// Every page's texts, page after page.
inline std::vector<std::string> AllTexts(const PreparedReport& report) {
  std::vector<std::string> texts;
  for (int page = 0; page < static_cast<int>(report.pages.size()); ++page) {
    for (std::string& text : PageTexts(report, page)) texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace brantor::testing
