/*
 * Holds the operations on finished pages: emptying them, giving a text as the reader sees it, and
 * searching. FindText searches what DisplayText returns, so a page count can be found by its
 * digits.
 */
#include "reports/engine/prepared_report.h"

#include <QString>
#include <algorithm>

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
  // Counted at the time of the call, so pages appended later change what earlier texts show.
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

std::optional<TextHit> PreparedReport::FindText(std::string_view part, const TextHit& from) const {
  if (part.empty()) return std::nullopt;
  const QString wanted = QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
  for (int page = std::max(from.page, 0); page < static_cast<int>(pages.size()); ++page) {
    const std::vector<PreparedItem>& items = pages[page].items;
    // The item and start of from apply on its own page and item; later ones are searched from
    // their beginning. To find the next hit, a caller passes the last one with start moved on.
    const bool first = page == from.page;
    for (std::size_t item = first ? from.item : 0; item < items.size(); ++item) {
      const auto* text = std::get_if<PreparedText>(&items[item]);
      if (text == nullptr) continue;
      const int start = first && item == from.item ? from.start : 0;
      const int found =
          QString::fromStdString(DisplayText(*text)).indexOf(wanted, start, Qt::CaseInsensitive);
      if (found >= 0) return TextHit{page, item, found, static_cast<int>(wanted.size())};
    }
  }
  return std::nullopt;
}

}  // namespace brantor
