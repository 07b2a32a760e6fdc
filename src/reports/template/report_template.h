#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "reports/template/expression.h"
#include "reports/template/text_template.h"

namespace brantor {

// Lengths are millimetres from the top left of the band (objects) or page (margins); colours
// are 0xRRGGBB; font sizes are points.

struct ReportFont {
  std::string family = "Arial";
  double size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

enum class HorizontalAlign { Left, Centre, Right };

// The cells of a cross-tab, filled by code: rows and columns counted from 0, the first
// fixedRows rows and fixedColumns columns being headers repeated on every page they span.
struct CrossTabCells {
  std::map<std::pair<int, int>, std::string> texts;
  int rowCount = 0;
  int columnCount = 0;

  void SetText(int row, int column, std::string text);
  const std::string* Text(int row, int column) const;
  void Clear();
};

struct ReportObject {
  enum class Kind { Memo, Picture, Line, Rectangle, Gradient, CrossTab };
  Kind kind = Kind::Memo;
  std::string name;
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  bool visible = true;
  std::optional<Expression> visibleIf;

  // Memo.
  TextTemplate text;
  std::string format;  // number pattern for numeric expressions
  ReportFont font;
  HorizontalAlign align = HorizontalAlign::Left;
  bool wordWrap = true;
  bool stretch = false;  // grows downwards to hold its text
  int rotation = 0;      // degrees anticlockwise: 0, 90, 180 or 270
  std::uint32_t textColour = 0x000000;

  // Frame and fill of memos and rectangles; the line's colour for lines.
  std::optional<std::uint32_t> fillColour;
  std::optional<std::uint32_t> frameColour;
  double frameWidth = 0.2;

  // Gradient: from beginColour to endColour, left to right unless vertical.
  std::uint32_t beginColour = 0xFFFFFF;
  std::uint32_t endColour = 0xC0DCC0;
  bool vertical = false;

  // Picture: a file read when the report is prepared, unless code set a picture of its own.
  std::string pictureFile;
  bool keepAspectRatio = true;

  // Cross-tab: cell size and the header rows and columns.
  double cellWidth = 25;
  double cellHeight = 5;
  int fixedRows = 1;
  int fixedColumns = 1;
  CrossTabCells cells;
};

struct Band {
  enum class Kind {
    ReportTitle,
    PageHeader,
    PageFooter,
    Summary,
    Data,    // a row per record of its dataset
    Header,  // before the first record of its data band
    Footer,  // after the last record of its data band, or ends its group
    Group,   // starts when its condition changes; holds its footer and its data band
    Child,   // follows the band that holds it
    Manual,  // shown only by code building the report
  };
  Kind kind = Kind::Data;
  std::string name;
  double height = 0;
  bool visible = true;
  std::optional<Expression> visibleIf;
  bool startNewPage = false;
  std::optional<TextTemplate> outline;  // an outline entry each time the band is shown

  std::string dataset;      // Data
  std::string masterField;  // Data nested in Data: a record belongs to the master record
  std::string detailField;  // whose masterField equals its detailField
  Expression condition;     // Group

  std::vector<ReportObject> objects;
  std::vector<Band> bands;  // Header, Footer, Child, nested Data and Group bands
};

struct PageSetup {
  double width = 210;
  double height = 297;
  double leftMargin = 10;
  double topMargin = 10;
  double rightMargin = 10;
  double bottomMargin = 10;
};

struct ReportTemplate {
  std::string name;
  PageSetup page;
  bool showOutline = false;
  std::vector<Band> bands;

  // Found by exact name among every band and object at any depth; nullptr when there is none.
  Band* FindBand(std::string_view name);
  ReportObject* FindObject(std::string_view name);
  // Calls visit for every object of every band.
  template <typename Visit>
  void ForEachObject(Visit visit);
};

template <typename Visit>
void VisitObjects(std::vector<Band>& bands, Visit& visit) {
  for (Band& band : bands) {
    for (ReportObject& object : band.objects) visit(object);
    VisitObjects(band.bands, visit);
  }
}

template <typename Visit>
void ReportTemplate::ForEachObject(Visit visit) {
  VisitObjects(bands, visit);
}

}  // namespace brantor
