#include "reports/engine/prepared_report.h"

#include "core/runtime/text_compare.h"

namespace brantor {

void PreparedReport::Clear() {
  pages.clear();
  outline.clear();
  lastBodyEnd = 0;
  lastFooterItem = 0;
  cancelled = false;
}

std::string PreparedReport::DisplayText(const PreparedText& text) const {
  if (!text.awaitsTotalPages) return text.text;
  std::string result;
  const std::string total = std::to_string(pages.size());
  for (const char c : text.text) {
    if (c == kTotalPagesMark) {
      result += total;
    } else {
      result += c;
    }
  }
  return result;
}

int PreparedReport::FindText(std::string_view part, int fromPage) const {
  for (int page = std::max(fromPage, 0); page < static_cast<int>(pages.size()); ++page) {
    for (const PreparedItem& item : pages[page].items) {
      const auto* text = std::get_if<PreparedText>(&item);
      if (text != nullptr && ContainsText(DisplayText(*text), part)) return page;
    }
  }
  return -1;
}

}  // namespace brantor
