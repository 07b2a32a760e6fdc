/*
 * Turns the XML of a report template into a ReportTemplate, checking names, ranges and nesting as
 * it goes. The text is parsed into a document first; the reader then walks the root's children,
 * recursing through bands and reading objects as leaves. The first fault goes through Fail, which
 * raises an error, so a caller gets either a whole template or none. Absent attributes mostly keep
 * the defaults of the template's structs.
 */
#include "reports/template/template_reader.h"

#include <algorithm>
#include <array>
#include <pugixml.hpp>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_document.h"

namespace brantor {

namespace {

// Far more than any layout nests; it keeps a hostile file from exhausting the stack.
constexpr int kMaxBandDepth = 16;
// No page or object is larger than a few metres; bigger numbers are typing errors.
constexpr double kMaxLength = 10000;

struct BandKindName {
  const char* name;
  Band::Kind kind;
};

// The names are matched with their exact case. The size is written out, so raising it without
// adding an entry would leave a null name for the search in ReadBand to compare.
constexpr std::array<BandKindName, 10> kBandKinds{{
    {"ReportTitle", Band::Kind::ReportTitle},
    {"PageHeader", Band::Kind::PageHeader},
    {"PageFooter", Band::Kind::PageFooter},
    {"Summary", Band::Kind::Summary},
    {"Data", Band::Kind::Data},
    {"Header", Band::Kind::Header},
    {"Footer", Band::Kind::Footer},
    {"Group", Band::Kind::Group},
    {"Child", Band::Kind::Child},
    {"Manual", Band::Kind::Manual},
}};

struct ObjectKindName {
  const char* name;
  ReportObject::Kind kind;
};

// Here the element's own name selects the kind, whereas a band carries its kind in an attribute.
constexpr std::array<ObjectKindName, 6> kObjectKinds{{
    {"memo", ReportObject::Kind::Memo},
    {"picture", ReportObject::Kind::Picture},
    {"line", ReportObject::Kind::Line},
    {"rectangle", ReportObject::Kind::Rectangle},
    {"gradient", ReportObject::Kind::Gradient},
    {"crosstab", ReportObject::Kind::CrossTab},
}};

// A name in double quotes, for messages.
std::string Quoted(std::string_view name) {
  std::string result = "\"";
  result += name;
  result += '"';
  return result;
}

// Headers, footers and child bands only make sense relative to the band that holds them;
// CheckNesting has the matching rules for nested bands.
bool IsTopLevelKind(Band::Kind kind) {
  return kind != Band::Kind::Header && kind != Band::Kind::Footer && kind != Band::Kind::Child;
}

class Reader {
 public:
  // Neither the text nor the name is copied, so both must outlive the reader.
  Reader(std::string_view xml, const std::string& sourceName) : xml_(xml), source_(sourceName) {}

  ReportTemplate Read() {
    pugi::xml_document doc;
    ParseXMLDocument(doc, xml_, source_);
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "report") Fail(root, "the root element is not \"report\"");
    ReportTemplate result;
    // pugixml gives "" for an attribute that is absent, so a report without a name is accepted.
    result.name = root.attribute("name").value();
    result.showOutline = Flag(root, "outline", false);
    for (const pugi::xml_node child : root.children()) {
      // Comments and stray text between the elements are skipped; only unknown elements are
      // faults.
      if (child.type() != pugi::node_element) continue;
      const std::string_view name = child.name();
      if (name == "page") {
        // A second page element replaces the first one entirely, since Page starts from the
        // defaults each time.
        result.page = Page(child);
      } else if (name == "band") {
        result.bands.push_back(ReadBand(child, 1));
        // The band is read in full before its kind is checked here, so a fault inside it is
        // reported first.
        if (!IsTopLevelKind(result.bands.back().kind)) {
          Fail(child, "a band of this kind belongs inside a data or group band");
        }
      } else {
        Fail(child, "unknown element " + Quoted(name));
      }
    }
    return result;
  }

 private:
  [[noreturn]] void Fail(const pugi::xml_node node, const std::string& what) const {
    const auto offset = std::clamp<std::ptrdiff_t>(node.offset_debug(), 0, xml_.size());
    const auto line = 1 + std::count(xml_.begin(), xml_.begin() + offset, '\n');
    RaiseError("Error reading " + source_ + ": " + what + " at line " + std::to_string(line));
  }

  // A length or other number; missing gives fallback.
  double Number(const pugi::xml_node node, const char* name, double fallback, double low,
                double high) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    double value = 0;
    // The range test is written as a negated "inside" so that a NaN, for which both comparisons
    // are false, is refused as well.
    if (!TryTextToFloat(attribute.value(), value) || !(value >= low && value <= high)) {
      Fail(node,
           Quoted(name) + " is not a number from " + FloatText(low) + " to " + FloatText(high));
    }
    return value;
  }

  // Drops any fraction, so the bounds handed to Number should be whole for its message to be
  // right.
  static std::string FloatText(double value) { return std::to_string(static_cast<long>(value)); }

  double Length(const pugi::xml_node node, const char* name, double fallback = 0) const {
    return Number(node, name, fallback, 0, kMaxLength);
  }

  // Case is ignored, but "1", "yes" or an empty value is a fault and does not fall back to the
  // default.
  bool Flag(const pugi::xml_node node, const char* name, bool fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const std::string_view text = attribute.value();
    if (SameText(text, "true")) return true;
    if (SameText(text, "false")) return false;
    Fail(node, Quoted(name) + " is neither true nor false");
  }

  // A missing attribute reads as "" and fails, so callers with a default test for the attribute
  // first. "#C0DCC0" gives 0xC0DCC0.
  std::uint32_t Colour(const pugi::xml_node node, const char* name) const {
    const std::string_view text = node.attribute(name).value();
    const bool hex =
        text.size() == 7 && text[0] == '#' && std::all_of(text.begin() + 1, text.end(), [](char c) {
          // isxdigit is undefined for negative values, which a plain char may hold for non-ASCII
          // bytes, hence the cast.
          return std::isxdigit(static_cast<unsigned char>(c));
        });
    if (!hex) Fail(node, Quoted(name) + " is not a colour written #RRGGBB");
    // The check above has left exactly six hexadecimal digits, so stoul can neither throw nor
    // overflow 32 bits.
    return static_cast<std::uint32_t>(std::stoul(std::string(text.substr(1)), nullptr, 16));
  }

  // No value means no fill or frame at all, which has to stay distinct from black, 0x000000.
  std::optional<std::uint32_t> OptionalColour(const pugi::xml_node node, const char* name) const {
    if (!node.attribute(name)) return std::nullopt;
    return Colour(node, name);
  }

  // Parse errors of expressions name the file and line as well.
  template <typename Parse>
  auto Parsed(const pugi::xml_node node, Parse parse) const {
    try {
      return parse();
    } catch (const EVError& error) {
      // The line reported is that of the element, not of the attribute inside it. Errors of other
      // types pass through unchanged.
      Fail(node, error.what());
    }
  }

  std::optional<Expression> OptionalExpression(const pugi::xml_node node, const char* name) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    // Only an absent attribute means "no expression"; one that is present but empty still goes to
    // the parser.
    if (!attribute) return std::nullopt;
    return Parsed(node, [&] { return ParseExpression(attribute.value()); });
  }

  PageSetup Page(const pugi::xml_node node) const {
    PageSetup page;
    page.width = Number(node, "width", page.width, 10, kMaxLength);
    page.height = Number(node, "height", page.height, 10, kMaxLength);
    page.leftMargin = Length(node, "left", page.leftMargin);
    page.topMargin = Length(node, "top", page.topMargin);
    page.rightMargin = Length(node, "right", page.rightMargin);
    page.bottomMargin = Length(node, "bottom", page.bottomMargin);
    // Defaults take part in this check: a page 20 wide that gives no side margins fails, because
    // 10 + 10 already uses it up.
    if (page.leftMargin + page.rightMargin >= page.width ||
        page.topMargin + page.bottomMargin >= page.height) {
      Fail(node, "the margins leave no room on the page");
    }
    return page;
  }

  Band ReadBand(const pugi::xml_node node, int depth) const {
    // Top-level bands are read at depth 1, so 16 levels are accepted and the 17th fails before it
    // can recurse further.
    if (depth > kMaxBandDepth) Fail(node, "bands nested too deeply");
    Band band;
    const std::string_view kind = node.attribute("kind").value();
    const auto found = std::find_if(kBandKinds.begin(), kBandKinds.end(),
                                    [&](const BandKindName& k) { return kind == k.name; });
    // A band without a kind ends here too, with an empty name in the message; the struct's default
    // kind is not used for it.
    if (found == kBandKinds.end()) Fail(node, "unknown band kind " + Quoted(kind));
    band.kind = found->kind;
    band.name = node.attribute("name").value();
    band.height = Length(node, "height");
    band.visible = Flag(node, "visible", true);
    band.visibleIf = OptionalExpression(node, "visible-if");
    band.startNewPage = Flag(node, "start-new-page", false);
    if (const pugi::xml_attribute outline = node.attribute("outline")) {
      band.outline = Parsed(node, [&] { return ParseTextTemplate(outline.value()); });
    }
    band.dataset = node.attribute("dataset").value();
    band.masterField = node.attribute("master-field").value();
    band.detailField = node.attribute("detail-field").value();
    // Only the dataset is required. The master and detail fields may be empty and are stored
    // without being checked against each other.
    if (band.kind == Band::Kind::Data && band.dataset.empty())
      Fail(node, "a data band names no dataset");
    if (band.kind == Band::Kind::Group) {
      // The condition is read for group bands alone; on another kind the attribute is ignored,
      // even if it would not parse.
      const std::optional<Expression> condition = OptionalExpression(node, "condition");
      if (!condition) Fail(node, "a group band has no condition");
      band.condition = *condition;
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::string_view(child.name()) == "band") {
        // The parent's kind must be set before this loop, because CheckNesting compares it with
        // that of the child just read.
        band.bands.push_back(ReadBand(child, depth + 1));
        CheckNesting(child, band, band.bands.back());
      } else {
        // Every element other than "band" is taken for an object, and ReadObject refuses the names
        // it does not know.
        band.objects.push_back(ReadObject(child));
      }
    }
    return band;
  }

  void CheckNesting(const pugi::xml_node node, const Band& parent, const Band& child) const {
    const bool holder = parent.kind == Band::Kind::Data || parent.kind == Band::Kind::Group;
    const bool nestable = child.kind == Band::Kind::Header || child.kind == Band::Kind::Footer ||
                          child.kind == Band::Kind::Data || child.kind == Band::Kind::Group;
    // A child band may follow a band of any kind, so it is accepted before the stricter rules.
    // Other nested bands need a data or group band as parent and must themselves be a header,
    // footer, data or group band: a footer in a data band passes, a page header in one fails.
    if (child.kind == Band::Kind::Child) return;
    if (!holder || !nestable) Fail(node, "a band of this kind cannot be nested here");
    if (parent.kind == Band::Kind::Group && child.kind == Band::Kind::Header) {
      Fail(node, "a group band is its own header");
    }
  }

  // Position, visibility, fill and frame are read for every kind, and the switch adds what belongs
  // to one kind. Attributes of another kind, such as "file" on a memo, are ignored without an
  // error.
  ReportObject ReadObject(const pugi::xml_node node) const {
    const std::string_view element = node.name();
    const auto found = std::find_if(kObjectKinds.begin(), kObjectKinds.end(),
                                    [&](const ObjectKindName& k) { return element == k.name; });
    if (found == kObjectKinds.end()) Fail(node, "unknown element " + Quoted(element));
    ReportObject object;
    object.kind = found->kind;
    object.name = node.attribute("name").value();
    object.x = Length(node, "x");
    object.y = Length(node, "y");
    object.width = Length(node, "width");
    object.height = Length(node, "height");
    object.visible = Flag(node, "visible", true);
    object.visibleIf = OptionalExpression(node, "visible-if");
    object.fillColour = OptionalColour(node, "fill");
    object.frameColour = OptionalColour(node, "frame");
    object.frameWidth = Number(node, "frame-width", object.frameWidth, 0, 100);
    switch (object.kind) {
      case ReportObject::Kind::Memo:
        ReadMemo(node, object);
        break;
      case ReportObject::Kind::Picture:
        object.pictureFile = node.attribute("file").value();
        object.keepAspectRatio = Flag(node, "keep-aspect", true);
        break;
      case ReportObject::Kind::Gradient:
        // Colour fails on a missing attribute, so the test is what lets the default gradient
        // colours stand.
        if (node.attribute("begin-colour")) object.beginColour = Colour(node, "begin-colour");
        if (node.attribute("end-colour")) object.endColour = Colour(node, "end-colour");
        object.vertical = Flag(node, "vertical", false);
        break;
      case ReportObject::Kind::CrossTab:
        object.cellWidth = Number(node, "cell-width", object.cellWidth, 1, kMaxLength);
        object.cellHeight = Number(node, "cell-height", object.cellHeight, 1, kMaxLength);
        // The cast drops a fraction, so "1.9" gives 1 header row; the range of 0 to 100 keeps the
        // conversion within int.
        object.fixedRows = static_cast<int>(Number(node, "fixed-rows", object.fixedRows, 0, 100));
        object.fixedColumns =
            static_cast<int>(Number(node, "fixed-columns", object.fixedColumns, 0, 100));
        ReadFont(node, object.font);
        break;
      // Lines and rectangles need nothing beyond the common attributes.
      default:
        break;
    }
    return object;
  }

  // The family and size already in font serve as defaults, but the three styles are switched off
  // unless their attributes say otherwise.
  void ReadFont(const pugi::xml_node node, ReportFont& font) const {
    if (node.attribute("font")) font.family = node.attribute("font").value();
    font.size = Number(node, "size", font.size, 1, 500);
    font.bold = Flag(node, "bold", false);
    font.italic = Flag(node, "italic", false);
    font.underline = Flag(node, "underline", false);
  }

  void ReadMemo(const pugi::xml_node node, ReportObject& memo) const {
    // child_value gives the element's first run of text, or "" when it has none, which makes a
    // template without pieces.
    memo.text = Parsed(node, [&] { return ParseTextTemplate(node.child_value()); });
    memo.format = node.attribute("format").value();
    ReadFont(node, memo.font);
    const std::string_view align = node.attribute("align").value();
    if (align == "centre") {
      memo.align = HorizontalAlign::Centre;
    } else if (align == "right") {
      memo.align = HorizontalAlign::Right;
    } else if (!align.empty() && align != "left") {
      Fail(node, "\"align\" is none of left, centre and right");
    }
    memo.wordWrap = Flag(node, "wrap", true);
    memo.stretch = Flag(node, "stretch", false);
    const double rotation = Number(node, "rotation", 0, 0, 270);
    // The range alone would let 45 through. Comparing doubles exactly is sound here, as these four
    // whole numbers have exact representations.
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270) {
      Fail(node, "\"rotation\" is none of 0, 90, 180 and 270");
    }
    memo.rotation = static_cast<int>(rotation);
    if (node.attribute("colour")) memo.textColour = Colour(node, "colour");
  }

  std::string_view xml_;
  const std::string& source_;
};

}  // namespace

ReportTemplate ReadReportTemplate(std::string_view xml, const std::string& sourceName) {
  // The reader lasts only for this expression, so its references to the arguments cannot outlive
  // them.
  return Reader(xml, sourceName).Read();
}

}  // namespace brantor
