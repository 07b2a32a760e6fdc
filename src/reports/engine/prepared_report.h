#pragma once

#include <QImage>
#include <QPicture>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "reports/template/report_template.h"

namespace brantor {

// A prepared report: pages of placed primitives, in millimetres from the page's top left.

struct MmRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct PreparedText {
  MmRect rect;
  std::string text;  // may hold kTotalPagesMark where the document's page count belongs
  ReportFont font;
  HorizontalAlign align = HorizontalAlign::Left;
  bool wordWrap = true;
  int rotation = 0;
  std::uint32_t colour = 0;
  std::optional<std::uint32_t> fill;
  std::optional<std::uint32_t> frame;
  double frameWidth = 0.2;
  bool awaitsTotalPages = false;
};

struct PreparedLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint32_t colour = 0;
  double width = 0.2;
};

struct PreparedBox {
  MmRect rect;
  std::optional<std::uint32_t> fill;
  std::optional<std::uint32_t> frame;
  double frameWidth = 0.2;
};

struct PreparedGradient {
  MmRect rect;
  std::uint32_t begin = 0xFFFFFF;
  std::uint32_t end = 0xFFFFFF;
  bool vertical = false;
};

struct PreparedPicture {
  MmRect rect;
  QImage image;  // shared, not copied, between the pages that show it
  bool keepAspectRatio = true;
  QPicture drawing;  // when set, drawn over the whole rect in place of the image
};

using PreparedItem =
    std::variant<PreparedText, PreparedLine, PreparedBox, PreparedGradient, PreparedPicture>;

struct PreparedPage {
  double width = 210;
  double height = 297;
  std::vector<PreparedItem> items;
};

struct OutlineEntry {
  std::string title;
  int level = 0;  // 0 for the top
  int page = 0;   // counted from 0
  double y = 0;   // mm from the page's top
};

// Where a text was found: the page (from 0), the text item on it and the characters of its shown
// text that matched, counted in UTF-16 units.
struct TextHit {
  int page = 0;
  std::size_t item = 0;
  int start = 0;
  int length = 0;
};

class PreparedReport {
 public:
  // Stands in a prepared text for the page count, known only when the last page is made.
  static constexpr char kTotalPagesMark = '\x1F';

  std::vector<PreparedPage> pages;
  std::vector<OutlineEntry> outline;
  // Where the body of the last page ends and where the items of its footer begin, so that a
  // report prepared after it can go on on that page.
  double lastBodyEnd = 0;
  std::size_t lastFooterItem = 0;
  bool cancelled = false;  // the user stopped the preparation: there is nothing to output

  void Clear();
  // The text as shown: the page count of the whole document in place of the mark.
  std::string DisplayText(const PreparedText& text) const;
  // The first place at or after from (its page, item and start) where a text contains part,
  // ignoring case; the texts of a page in the order they were placed, the pages in turn.
  std::optional<TextHit> FindText(std::string_view part, const TextHit& from) const;
};

}  // namespace brantor
