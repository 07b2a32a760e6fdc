/*
 * Searches a template's band tree by exact name and keeps a cross-tab's sparse cells together with
 * their extent. Both searches go depth first and return the first match, so the earlier of two
 * namesakes wins. The pointers they return lie inside the template's vectors, so adding or
 * removing bands or objects can leave them dangling.
 */
#include "reports/template/report_template.h"

namespace brantor {

namespace {

Band* FindBandIn(std::vector<Band>& bands, std::string_view name) {
  for (Band& band : bands) {
    if (band.name == name) return &band;
    if (Band* found = FindBandIn(band.bands, name)) return found;
  }
  return nullptr;
}

}  // namespace

void CrossTabCells::SetText(int row, int column, std::string text) {
  if (row < 0 || column < 0) return;
  texts[{row, column}] = std::move(text);
  // The extent only grows: a first text at row 4, column 0 gives 5 rows and 1 column, though rows
  // 0 to 3 hold no text.
  rowCount = std::max(rowCount, row + 1);
  columnCount = std::max(columnCount, column + 1);
}

const std::string* CrossTabCells::Text(int row, int column) const {
  const auto found = texts.find({row, column});
  return found == texts.end() ? nullptr : &found->second;
}

void CrossTabCells::Clear() {
  *this = {};
}

Band* ReportTemplate::FindBand(std::string_view bandName) {
  return FindBandIn(bands, bandName);
}

ReportObject* ReportTemplate::FindObject(std::string_view objectName) {
  ReportObject* found = nullptr;
  ForEachObject([&](ReportObject& object) {
    // The walk cannot stop early, so the null test keeps a later namesake from replacing the first
    // match.
    if (found == nullptr && object.name == objectName) found = &object;
  });
  return found;
}

}  // namespace brantor
