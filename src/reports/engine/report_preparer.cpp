/*
 * Turns a template and its datasets into pages of placed items in one forward pass. Lay evaluates
 * a band against the current records and builds its items relative to the band's own corner; Place
 * then finds room for them and moves them to the running height y_. RunData repeats this for the
 * records of a data band, with its groups, footers and inner sections. The page state (pageOpen_,
 * pageHasBody_, y_, bottom_) is shared by these steps, so a page must be open before anything is
 * measured against it or placed.
 */
#include "reports/engine/report_preparer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "reports/engine/cross_tab_layout.h"
#include "reports/engine/text_layout.h"
#include "reports/template/text_template.h"

namespace brantor {

namespace {

// Gives the first band of the kind, or null when the template has none; further top-level bands of
// that kind are not found this way.
Band* FindTopBand(ReportTemplate& report, Band::Kind kind) {
  for (Band& band : report.bands) {
    if (band.kind == kind) return &band;
  }
  return nullptr;
}

Band* FindInnerBand(Band& band, Band::Kind kind) {
  for (Band& inner : band.bands) {
    if (inner.kind == kind) return &inner;
  }
  return nullptr;
}

// A line is held as two end points and has to be moved at both; the other primitives all carry a
// rect, and moving its corner is enough.
void Offset(PreparedItem& item, double dx, double dy) {
  std::visit(
      [&](auto& primitive) {
        if constexpr (std::is_same_v<std::decay_t<decltype(primitive)>, PreparedLine>) {
          primitive.x1 += dx;
          primitive.x2 += dx;
          primitive.y1 += dy;
          primitive.y2 += dy;
        } else {
          primitive.rect.x += dx;
          primitive.rect.y += dy;
        }
      },
      item);
}

}  // namespace

ReportPreparer::ReportPreparer(Report& report, PreparedReport& output)
    : report_(report), template_(report.Template()), output_(output) {
  // These point into template_, so its list of bands must not change while the preparer is in use.
  pageHeader_ = FindTopBand(template_, Band::Kind::PageHeader);
  pageFooter_ = FindTopBand(template_, Band::Kind::PageFooter);
}

void ReportPreparer::Run(bool continuing) {
  const ReportProgressEvents& progress = report_.progress;
  if (progress.start) progress.start();
  try {
    LayOutReport(continuing);
  } catch (...) {
    if (progress.stop) progress.stop();
    // Passed on after stop has been called, so that Report::Prepare still sees Cancelled and its
    // caller any other error.
    throw;
  }
  if (progress.stop) progress.stop();
}

void ReportPreparer::LayOutReport(bool continuing) {
  if (continuing && !output_.pages.empty()) {
    ReopenLastPage();
  } else {
    // Also taken by a continuing run that has no pages yet to go on from.
    EnsurePage();
  }
  // Opening the page has already placed the page header, so the title comes below it. The title
  // and the summary are shown in a manual build too; only the data part is replaced.
  ShowIf(FindTopBand(template_, Band::Kind::ReportTitle), 0);
  if (report_.onManualBuild) {
    report_.onManualBuild(*this);
  } else {
    for (Band& band : template_.bands) {
      if (band.kind == Band::Kind::Data || band.kind == Band::Kind::Group) {
        RunSection(band, nullptr, 0);
      }
    }
  }
  ShowIf(FindTopBand(template_, Band::Kind::Summary), 0);
  // The last page gets its footer here, and the place where its body ends is recorded for a run
  // that continues it.
  ClosePage();
}

void ReportPreparer::ShowBand(std::string_view name) {
  Band* band = template_.FindBand(name);
  if (band == nullptr) RaiseError("Band not found: " + std::string(name));
  // Shows the band and its child bands once, without walking any records: moving the datasets is
  // left to the code that builds the report.
  Show(*band, 0);
}

void ReportPreparer::NewPage() {
  // The old page is closed before the new one is added, because its footer is laid out now and
  // Page is the number of pages so far. The headings of the running data bands follow below the
  // new page header.
  ClosePage();
  OpenPage();
  PlaceHeadings();
}

ReportValue ReportPreparer::Field(std::string_view dataset, std::string_view field) {
  ReportDataset* found = report_.FindDataset(dataset);
  if (found == nullptr) RaiseError("Dataset not found: " + std::string(dataset));
  return found->Field(field);
}

ReportValue ReportPreparer::Variable(std::string_view name) {
  // These three names win over report variables of the same name. Page counts from 1 over the
  // whole document, pages of earlier runs included.
  if (SameText(name, "Page")) return static_cast<double>(output_.pages.size());
  // The count is not known yet, so a mark goes into the text and PreparedReport::DisplayText
  // replaces it later.
  if (SameText(name, "TotalPages")) return std::string(1, PreparedReport::kTotalPagesMark);
  if (SameText(name, "Line")) return static_cast<double>(line_);
  ReportValue value;
  if (!report_.FindVariable(name, value)) RaiseError("Variable not found: " + std::string(name));
  return value;
}

ReportValue ReportPreparer::Call(std::string_view function,
                                 std::span<const ReportValue> arguments) {
  const ReportFunction* found = report_.Functions().Find(function);
  if (found == nullptr) RaiseError("Function not found: " + std::string(function));
  return (*found)(arguments);
}

bool ReportPreparer::IsShown(bool visible, const std::optional<Expression>& visibleIf) {
  // The expression is evaluated only for something visible, so a hidden band or object may name
  // fields that cannot be read.
  return visible && (!visibleIf || IsTrue(Evaluate(*visibleIf, *this)));
}

ReportPreparer::LaidOutBand ReportPreparer::Lay(Band& band) {
  LaidOutBand result;
  result.shown = IsShown(band.visible, band.visibleIf);
  if (!result.shown) return result;
  // The template's height is the least a shown band takes; memos that grow, and what they push
  // down, can only add to it.
  result.height = band.height;
  std::vector<LaidOutObject> laidObjects;
  for (ReportObject& object : band.objects) {
    // Runs before the visibility test, so that the callback can hide the object. It changes the
    // template's own object, so a change stays for the next records until the callback undoes it.
    if (report_.onBeforePrint) report_.onBeforePrint(object);
    if (!IsShown(object.visible, object.visibleIf)) continue;
    // The range of items an object produced, kept so that MoveBelowGrowth can move them together.
    // It is empty for a cross-tab or a picture that is not found.
    const std::size_t first = result.items.size();
    const double growth = LayObject(object, result);
    laidObjects.push_back({&object, first, result.items.size(), growth});
  }
  MoveBelowGrowth(laidObjects, result);
  // Expanded now, while the record the band shows is still current.
  if (band.outline) result.outline = ExpandText(*band.outline, *this, {});
  return result;
}

// What a memo that grew covers moves down by as much as the memo grew, and so does what lies
// below that, so that a text that needs more lines than its box is never drawn over.
void ReportPreparer::MoveBelowGrowth(std::vector<LaidOutObject>& objects, LaidOutBand& laidOut) {
  // Sorted from the top down, so that the shift of what lies above is final before it is passed
  // on. For example, a memo at 0 of height 5 grows by 7 and a memo at 5 of height 5 grows by 3:
  // the second shifts by 7, and an object at 10 below both by the larger of 7 and 7 + 3, which is
  // 10.
  std::stable_sort(
      objects.begin(), objects.end(),
      [](const LaidOutObject& a, const LaidOutObject& b) { return a.object->y < b.object->y; });
  for (std::size_t below = 0; below < objects.size(); ++below) {
    const ReportObject& lower = *objects[below].object;
    double shift = 0;
    for (std::size_t above = 0; above < below; ++above) {
      const LaidOutObject& upper = objects[above];
      const ReportObject& object = *upper.object;
      const double pushed = upper.shift + upper.growth;
      // Compared by template positions: an object whose box reaches below the top of the other
      // does not push it, so a memo inside a taller box stays where it was drawn.
      if (pushed <= 0 || object.y + object.height > lower.y) continue;
      // The two must share some width; columns that merely touch at an edge do not push each
      // other.
      if (object.x < lower.x + lower.width && lower.x < object.x + object.width) {
        shift = std::max(shift, pushed);
      }
    }
    if (shift <= 0) continue;
    objects[below].shift = shift;
    for (std::size_t item = objects[below].firstItem; item < objects[below].endItem; ++item) {
      Offset(laidOut.items[item], 0, shift);
    }
    // The band grows to hold the moved object: at 5 with height 5, shifted by 7 and not grown
    // itself, it ends at 17.
    laidOut.height =
        std::max(laidOut.height, lower.y + shift + lower.height + objects[below].growth);
  }
}

// Appends the object's items to the band and returns how much taller than its template box it
// became, which can be other than 0 only for a memo.
double ReportPreparer::LayObject(ReportObject& object, LaidOutBand& laidOut) {
  const MmRect rect{object.x, object.y, object.width, object.height};
  switch (object.kind) {
    case ReportObject::Kind::Memo: {
      PreparedText text{rect,
                        ExpandText(object.text, *this, object.format),
                        object.font,
                        object.align,
                        object.wordWrap,
                        object.rotation,
                        object.textColour,
                        object.fillColour,
                        object.frameColour,
                        object.frameWidth};
      // Lets DisplayText return texts without the mark unchanged.
      text.awaitsTotalPages = text.text.find(PreparedReport::kTotalPagesMark) != std::string::npos;
      // Stretching only enlarges: a box of 5 whose text needs 12 becomes 12, a growth of 7, while
      // a shorter text keeps the 5. Rotated text keeps its box.
      if (object.stretch && object.rotation == 0) {
        text.rect.height = std::max(
            text.rect.height, TextHeightMm(object.font, text.text, object.width, object.wordWrap));
      }
      const double growth = text.rect.height - object.height;
      laidOut.height = std::max(laidOut.height, object.y + text.rect.height);
      laidOut.items.emplace_back(std::move(text));
      return growth;
    }
    case ReportObject::Kind::Picture:
      if (const QPicture* drawing = report_.FindDrawing(object.name)) {
        laidOut.items.emplace_back(PreparedPicture{rect, QImage(), false, *drawing});
      } else if (const QImage* picture = Picture(object)) {
        laidOut.items.emplace_back(
            PreparedPicture{rect, *picture, object.keepAspectRatio, QPicture()});
      }
      break;
    case ReportObject::Kind::Line:
      // Runs from the top left to the bottom right of the object's box, so a width of 0 gives a
      // vertical line and a height of 0 a horizontal one.
      laidOut.items.emplace_back(PreparedLine{object.x, object.y, object.x + object.width,
                                              object.y + object.height,
                                              object.frameColour.value_or(0), object.frameWidth});
      break;
    case ReportObject::Kind::Rectangle:
      laidOut.items.emplace_back(
          PreparedBox{rect, object.fillColour, object.frameColour, object.frameWidth});
      break;
    case ReportObject::Kind::Gradient:
      laidOut.items.emplace_back(
          PreparedGradient{rect, object.beginColour, object.endColour, object.vertical});
      break;
    case ReportObject::Kind::CrossTab:
      // Only noted here: a table may run over several pages, so Place puts it down once the band
      // itself has its place.
      laidOut.crossTabs.push_back(&object);
      break;
  }
  return 0;
}

// A picture set by code wins over the object's file; a file that does not read shows nothing.
const QImage* ReportPreparer::Picture(const ReportObject& object) {
  if (const QImage* picture = report_.FindPicture(object.name)) return picture;
  if (object.pictureFile.empty()) return nullptr;
  // Files are kept by the name the template gives, so a picture repeated for many records is read
  // once. A file that failed is kept as a null image and not tried again.
  auto found = pictureFiles_.find(object.pictureFile);
  if (found == pictureFiles_.end()) {
    const std::filesystem::path file(object.pictureFile);
    const std::filesystem::path path =
        file.is_absolute() ? file : std::filesystem::path(report_.TemplateFolder()) / file;
    found = pictureFiles_.emplace(object.pictureFile, QImage(QString::fromStdString(path.string())))
                .first;
  }
  return found->second.isNull() ? nullptr : &found->second;
}

void ReportPreparer::Place(const Band& band, LaidOutBand laidOut, int level) {
  if (!laidOut.shown) return;
  EnsurePage();
  // A band set to start a new page does so only when the page already has a body, so the first
  // such band does not leave an empty page before it.
  if ((band.startNewPage && pageHasBody_) || !Fits(laidOut.height)) NewPage();
  if (band.outline) {
    // Recorded after any page break, so that the entry leads to where the band really lands; the
    // page is counted from 0.
    output_.outline.push_back(
        {std::move(laidOut.outline), level, static_cast<int>(output_.pages.size()) - 1, y_});
  }
  PlaceAt(laidOut, y_);
  // Moved past the whole band first, so its cross-tabs start below its other objects.
  y_ += laidOut.height;
  pageHasBody_ = true;
  for (const ReportObject* crossTab : laidOut.crossTabs) PlaceCrossTab(*crossTab);
}

// Turns band positions into page positions and moves the items out of laidOut. It leaves y_ and
// pageHasBody_ alone, so headers, footers and repeated headings do not count as body.
void ReportPreparer::PlaceAt(LaidOutBand& laidOut, double top) {
  std::vector<PreparedItem>& items = output_.pages.back().items;
  for (PreparedItem& item : laidOut.items) {
    Offset(item, template_.page.leftMargin, top);
    items.push_back(std::move(item));
  }
}

void ReportPreparer::Show(Band& band, int level) {
  LaidOutBand laidOut = Lay(band);
  // Kept because laidOut is given away in the next step. A band that is not shown takes its child
  // bands with it.
  const bool shown = laidOut.shown;
  Place(band, std::move(laidOut), level);
  if (!shown) return;
  for (Band& child : band.bands) {
    if (child.kind == Band::Kind::Child) Show(child, level);
  }
}

void ReportPreparer::ShowIf(Band* band, int level) {
  if (band != nullptr) Show(*band, level);
}

void ReportPreparer::EnsurePage() {
  if (!pageOpen_) OpenPage();
}

void ReportPreparer::OpenPage() {
  output_.pages.push_back({template_.page.width, template_.page.height, {}});
  pageOpen_ = true;
  pageHasBody_ = false;
  y_ = template_.page.topMargin;
  // The body ends above the footer: a page of 297 with a bottom margin of 10 and a footer of 15
  // has its bottom_ at 272.
  bottom_ = template_.page.height - template_.page.bottomMargin;
  if (pageFooter_ != nullptr && pageFooter_->visible) bottom_ -= pageFooter_->height;
  if (report_.progress.page) report_.progress.page(static_cast<int>(output_.pages.size()));
  // Leaves by exception through whatever is running; Run still calls stop, and Report::Prepare
  // drops the pages.
  if (report_.progress.cancelled && report_.progress.cancelled()) throw Cancelled{};
  // Comes last, since the header is placed at y_ and moves it on.
  PlacePageHeader();
}

// The last page gives up its footer, placed again when it closes, and shows this report's page
// header below the body of the report before, unless the page is of another size or has no room
// for the header and the first band after it.
void ReportPreparer::ReopenLastPage() {
  PreparedPage& page = output_.pages.back();
  page.items.erase(page.items.begin() + static_cast<std::ptrdiff_t>(output_.lastFooterItem),
                   page.items.end());
  // Marks the page as open with a body, so that the NewPage below closes it properly and gives it
  // a footer again.
  pageOpen_ = true;
  pageHasBody_ = true;
  y_ = output_.lastBodyEnd;
  bottom_ = template_.page.height - template_.page.bottomMargin;
  if (pageFooter_ != nullptr && pageFooter_->visible) bottom_ -= pageFooter_->height;
  // Worked out from template heights, before anything is laid out: a header of 20 and a first band
  // of 6 need 26.
  double needed = pageHeader_ != nullptr && pageHeader_->visible ? pageHeader_->height : 0;
  const auto body =
      std::find_if(template_.bands.begin(), template_.bands.end(), [](const Band& band) {
        return band.kind == Band::Kind::Data || band.kind == Band::Kind::Group;
      });
  if (body != template_.bands.end()) needed += body->height;
  if (page.width != template_.page.width || page.height != template_.page.height || !Fits(needed)) {
    NewPage();
    return;
  }
  PlacePageHeader();
}

void ReportPreparer::PlacePageHeader() {
  if (pageHeader_ == nullptr) return;
  LaidOutBand header = Lay(*pageHeader_);
  if (!header.shown) return;
  PlaceAt(header, y_);
  y_ += header.height;
}

void ReportPreparer::PlaceHeadings() {
  // Laid out afresh, outermost first, so their texts follow the current records. Place is not
  // used, because it could start a new page and so come back here; child bands of a heading are
  // not repeated.
  for (Band* heading : headings_) {
    LaidOutBand laidOut = Lay(*heading);
    if (!laidOut.shown) continue;
    PlaceAt(laidOut, y_);
    y_ += laidOut.height;
  }
}

void ReportPreparer::ClosePage() {
  if (!pageOpen_) return;
  pageOpen_ = false;
  // Both are taken before the footer is added, so that a continuing run can cut the footer off and
  // go on at the end of the body.
  output_.lastBodyEnd = y_;
  output_.lastFooterItem = output_.pages.back().items.size();
  if (pageFooter_ == nullptr) return;
  LaidOutBand footer = Lay(*pageFooter_);
  if (footer.shown) {
    // Set from the bottom margin upwards by its laid-out height, wherever the body ended.
    PlaceAt(footer, template_.page.height - template_.page.bottomMargin - footer.height);
  }
}

void ReportPreparer::RunSection(Band& band, ReportDataset* master, int level) {
  // Collects the nested groups from the outermost inwards down to the data band they enclose; at
  // each step a data band is preferred to a further group. Groups without a data band inside show
  // nothing, and neither do those around a hidden one.
  std::vector<Band*> groups;
  Band* data = &band;
  while (data != nullptr && data->kind == Band::Kind::Group) {
    groups.push_back(data);
    Band* inner = FindInnerBand(*data, Band::Kind::Data);
    data = inner != nullptr ? inner : FindInnerBand(*data, Band::Kind::Group);
  }
  if (data != nullptr && data->visible) RunData(groups, *data, master, level);
}

std::vector<ReportValue> ReportPreparer::GroupValues(const std::vector<Band*>& groups) {
  std::vector<ReportValue> values;
  values.reserve(groups.size());
  for (const Band* group : groups) values.push_back(Evaluate(group->condition, *this));
  return values;
}

// Footers are laid out while their last record is current and placed once the next record
// shows that their group has ended, so a forward-only dataset is never read backwards.
void ReportPreparer::RunData(const std::vector<Band*>& groups, Band& data, ReportDataset* master,
                             int level) {
  ReportDataset* dataset = report_.FindDataset(data.dataset);
  if (dataset == nullptr) RaiseError("Dataset not found: " + data.dataset);
  const std::size_t depth = groups.size();
  std::vector<Band*> footers;  // innermost group's first, the data band's last
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    footers.push_back(FindInnerBand(**group, Band::Kind::Footer));
  }
  footers.push_back(FindInnerBand(data, Band::Kind::Footer));
  const bool hasFooters = std::any_of(footers.begin(), footers.end(),
                                      [](const Band* footer) { return footer != nullptr; });
  std::vector<LaidOutBand> closing(footers.size());
  // Places the first count footers, from the innermost group outwards, as they were last laid out.
  const auto placeClosing = [&](std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (footers[i] != nullptr) Place(*footers[i], std::move(closing[i]), level);
    }
  };

  // A detail band walks only the records of its master's current record.
  const bool linked = master != nullptr && !data.masterField.empty();
  // Read once before the walk: the same key selects the first and the following detail records.
  const ReportValue key = linked ? master->Field(data.masterField) : ReportValue();
  std::vector<ReportValue> previous;
  Band* header = FindInnerBand(data, Band::Kind::Header);
  int line = 0;
  if (linked) {
    dataset->FirstWhere(data.detailField, key);
  } else {
    dataset->First();
  }
  while (!dataset->Eof()) {
    std::vector<ReportValue> values = GroupValues(groups);
    // The outermost group whose value differs, or depth when none does. With two groups, a change
    // in the inner one gives 1: one footer is placed and one group band shown again. A change in
    // the outer one gives 0 and renews both, even if the inner value is the same. The first record
    // also has 0, which opens every group.
    std::size_t changed = 0;
    if (line > 0) {
      while (changed < depth && CompareValues(values[changed], previous[changed]) == 0) ++changed;
      placeClosing(depth - changed);
    } else if (header != nullptr) {
      // Shown with the first record, so an empty dataset gives no header.
      ShowHeading(*header, data, level);
    }
    for (std::size_t i = changed; i < depth; ++i) Show(*groups[i], level + static_cast<int>(i));
    // Counted before the band is shown, so Line is 1 for the first record.
    line_ = ++line;
    Show(data, level + static_cast<int>(depth));
    for (Band& inner : data.bands) {
      if (inner.kind == Band::Kind::Data || inner.kind == Band::Kind::Group) {
        RunSection(inner, dataset, level + static_cast<int>(depth) + 1);
      }
    }
    // The inner sections have counted their own lines in line_; this band's number is put back for
    // its footers.
    line_ = line;
    // Any record may turn out to be the last of its group, so all footers are laid out after each
    // one, replacing the layout made for the record before.
    if (hasFooters) {
      for (std::size_t i = 0; i < footers.size(); ++i) {
        if (footers[i] != nullptr) closing[i] = Lay(*footers[i]);
      }
    }
    previous = std::move(values);
    if (linked) {
      dataset->NextWhere(data.detailField, key);
    } else {
      dataset->Next();
    }
  }
  if (line > 0) placeClosing(footers.size());
  // Matches the push in ShowHeading, which happened only if there was a record. It follows the
  // closing footers, so a footer that moves to a new page still has the heading above it.
  if (line > 0 && header != nullptr) headings_.pop_back();
}

// A heading goes to the next page with the first record when the two do not fit together, and
// is shown again at the top of every further page that its records and footers reach.
void ReportPreparer::ShowHeading(Band& header, const Band& data, int level) {
  EnsurePage();
  // Judged by the template heights of both bands, since the record is not laid out yet.
  if (!Fits(header.height + data.height)) NewPage();
  Show(header, level);
  // Added after it is shown: if showing it starts a new page, the heading must not be repeated
  // there as well.
  headings_.push_back(&header);
}

void ReportPreparer::PlaceCrossTab(const ReportObject& crossTab) {
  const CrossTabCells& cells = crossTab.cells;
  if (cells.rowCount == 0) return;
  const PageSetup& page = template_.page;
  const CrossTabLayout layout(crossTab,
                              page.width - page.leftMargin - page.rightMargin - crossTab.x);
  const int fixedColumns = layout.FixedColumns();
  const int fixedRows = std::min(crossTab.fixedRows, cells.rowCount);
  int first = fixedColumns;
  // Tables too wide for the page are cut into slices of value columns, each on a new page with the
  // header columns repeated. With 1 header column, 10 columns in all and 4 value columns to a
  // page, the slices hold columns 1 to 4, 5 to 8 and 9. A table of header columns alone still
  // passes once.
  do {
    if (first > fixedColumns) NewPage();
    std::vector<int> columns;
    for (int column = 0; column < fixedColumns; ++column) columns.push_back(column);
    const int end = std::min(first + layout.ValueColumnsPerPage(), cells.columnCount);
    for (int column = first; column < end; ++column) columns.push_back(column);
    for (int row = 0; row < cells.rowCount; ++row) {
      // The header rows after the first are not tested: the test at row 0 has already measured
      // them together.
      const bool startsRun = row == 0 || row >= fixedRows;
      if (startsRun && !Fits(KeptWithRow(crossTab, layout, row))) {
        NewPage();
        // The header rows are repeated on the new page, except at row 0, where they are about to
        // be placed anyway.
        for (int header = 0; header < fixedRows && row > 0; ++header) {
          PlaceCrossTabRow(crossTab, layout, header, columns);
        }
      }
      PlaceCrossTabRow(crossTab, layout, row, columns);
    }
    first = end;
  } while (first < cells.columnCount);
}

// Whether row is a heading: one of the table's header rows, or a row of captions without values.
bool ReportPreparer::IsHeadingRow(const ReportObject& crossTab, const CrossTabLayout& layout,
                                  int row) {
  if (row < crossTab.fixedRows) return true;
  const CrossTabCells& cells = crossTab.cells;
  for (int column = layout.FixedColumns(); column < cells.columnCount; ++column) {
    const std::string* text = cells.Text(row, column);
    // A missing cell and an empty text both count as no value.
    if (text != nullptr && !text->empty()) return false;
  }
  return true;
}

// A heading is never left alone at the foot of a page: it goes with the rows below it down to the
// first row of values. That run is kept whole at its first row, and only where a page can hold
// it; otherwise a row needs only its own height.
double ReportPreparer::KeptWithRow(const ReportObject& crossTab, const CrossTabLayout& layout,
                                   int row) const {
  const double alone = layout.RowHeight(row);
  // A row after a heading was already measured with that heading, so the run is not tested again.
  if (row > 0 && IsHeadingRow(crossTab, layout, row - 1)) return alone;
  // For headings of 5 and 5 above a row of values of 4, the first heading asks for 14. A row of
  // values stops the sum at once and asks for its own height.
  double height = 0;
  for (int kept = row; kept < crossTab.cells.rowCount; ++kept) {
    height += layout.RowHeight(kept);
    if (!IsHeadingRow(crossTab, layout, kept)) break;
  }
  // Compares with the whole body height from the top margin, not with what is left on this page.
  return height <= bottom_ - template_.page.topMargin ? height : alone;
}

// A cell is its frame, filled in the header rows and columns, and its text set in from it.
void ReportPreparer::PlaceCrossTabRow(const ReportObject& crossTab, const CrossTabLayout& layout,
                                      int row, const std::vector<int>& columns) {
  // Written straight to the page in page positions, without a test for room, which the caller has
  // made.
  std::vector<PreparedItem>& items = output_.pages.back().items;
  const double height = layout.RowHeight(row);
  double x = template_.page.leftMargin + crossTab.x;
  for (const int column : columns) {
    const MmRect cell{x, y_, layout.Width(column), height};
    const bool header = row < crossTab.fixedRows || column < layout.FixedColumns();
    items.emplace_back(PreparedBox{cell, header ? crossTab.fillColour : std::nullopt,
                                   crossTab.frameColour.value_or(0x808080), crossTab.frameWidth});
    const std::string* text = crossTab.cells.Text(row, column);
    // An empty cell keeps its frame but gets no text item.
    if (text != nullptr && !text->empty()) {
      PreparedText placed;
      placed.rect = layout.TextRect(row, column, cell);
      placed.text = *text;
      placed.font = crossTab.font;
      placed.align = layout.Align(column);
      // Only header columns wrap, as in CrossTabLayout, which measures wrapped heights for them
      // and makes value columns wide enough for one line.
      placed.wordWrap = column < layout.FixedColumns();
      placed.colour = crossTab.textColour;
      items.emplace_back(std::move(placed));
    }
    x += cell.width;
  }
  y_ += height;
  pageHasBody_ = true;
}

}  // namespace brantor
