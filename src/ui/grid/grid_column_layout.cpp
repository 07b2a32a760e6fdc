/*
 * Carries the order, visibility and widths of a grid's columns between its header, a list of
 * entries and an ini file. CaptureColumns must come first: it makes the entries, and the other
 * methods only look them up or update them. A layout is restored by Load then ApplyToView, and
 * kept by ReadFromView then Save. Two numberings meet here: a column's declared number, which is
 * the header's logical index, and its visual place, which is what an entry's Index holds.
 */
#include "ui/grid/grid_column_layout.h"

#include <QHeaderView>
#include <algorithm>

#include "core/runtime/error.h"
#include "core/runtime/text_compare.h"
#include "core/settings/ini_file.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_view.h"

namespace brantor {

namespace {

constexpr const char* kColumns = ":Columns:";

// The columns' declared numbers in the order the grid shows them.
std::vector<int> VisualOrder(const TGridView& view) {
  // count() includes hidden sections, so a hidden column keeps its place in the order.
  const QHeaderView& header = *view.horizontalHeader();
  std::vector<int> order;
  for (int visual = 0; visual < header.count(); ++visual)
    order.push_back(header.logicalIndex(visual));
  return order;
}

std::string NameOf(const TGridView& view, int column) {
  return view.Source()->Column(column).Name;
}

}  // namespace

void TGridColumnLayout::CaptureColumns(const TGridView& view) {
  columns_.clear();
  if (view.Source() == nullptr) return;
  const std::vector<int> order = VisualOrder(view);
  for (int visual = 0; visual < static_cast<int>(order.size()); ++visual)
    columns_.push_back(
        {.Name = NameOf(view, order[visual]), .Index = visual, .DefaultIndex = visual});
}

// The pointer leads into columns_, so the next CaptureColumns invalidates it.
TGridColumnEntry* TGridColumnLayout::FindColumn(const std::string& name) {
  const auto found =
      std::find_if(columns_.begin(), columns_.end(),
                   [&](const TGridColumnEntry& entry) { return SameText(entry.Name, name); });
  return found == columns_.end() ? nullptr : &*found;
}

void TGridColumnLayout::ReadFromView(const TGridView& view) {
  if (view.Source() == nullptr) return;
  const QHeaderView& header = *view.horizontalHeader();
  const std::vector<int> order = VisualOrder(view);
  for (int visual = 0; visual < static_cast<int>(order.size()); ++visual) {
    TGridColumnEntry* entry = FindColumn(NameOf(view, order[visual]));
    // Fails for a column added to the grid since the capture; the columns before it have been read
    // into their entries by then.
    Require(entry != nullptr, "Could not find column!");
    entry->Index = visual;
    entry->Visible = !header.isSectionHidden(order[visual]);
    // A width the grid fitted is fitted again next time, to the font and data of then.
    entry->Width = view.ColumnSizedByUser(order[visual]) ? header.sectionSize(order[visual]) : 0;
  }
}

void TGridColumnLayout::ApplyToView(TGridView& view) const {
  const TGridDataSource* source = view.Source();
  if (source == nullptr) return;
  QHeaderView& header = *view.horizontalHeader();
  const int count = header.count();
  // Sorted by place, ties in list order: applying one entry at a time in list order moves
  // columns already placed and loses the saved order for some permutations.
  std::vector<const TGridColumnEntry*> byIndex;
  for (const TGridColumnEntry& entry : columns_) byIndex.push_back(&entry);
  std::stable_sort(byIndex.begin(), byIndex.end(), [&](const auto* a, const auto* b) {
    // With four columns an Index of 9 counts as 3 and ties with an entry saved at 3.
    return std::clamp(a->Index, 0, count - 1) < std::clamp(b->Index, 0, count - 1);
  });
  std::vector<int> order;
  for (const TGridColumnEntry* entry : byIndex) {
    const int column = source->ColumnNamed(entry->Name);
    // A name the source does not have gives -1 and is dropped; of two entries for one column the
    // first sets place, visibility and width.
    if (column < 0 || std::find(order.begin(), order.end(), column) != order.end()) continue;
    order.push_back(column);
    header.setSectionHidden(column, !entry->Visible);
    if (entry->Width > 0) header.resizeSection(column, entry->Width);
  }
  // The moves below need every column listed. With columns A, B, C and entries placing C before A
  // only, the order becomes C, A, B.
  for (int column : VisualOrder(view))
    if (std::find(order.begin(), order.end(), column) == order.end()) order.push_back(column);
  // Filling the places from the left moves only columns not yet placed.
  for (int visual = 0; visual < static_cast<int>(order.size()); ++visual)
    header.moveSection(header.visualIndex(order[visual]), visual);
}

// Widths stay as they are, and the grid follows only at the next ApplyToView.
void TGridColumnLayout::ResetColumns() {
  for (TGridColumnEntry& entry : columns_) {
    entry.Index = entry.DefaultIndex;
    entry.Visible = true;
  }
}

void TGridColumnLayout::Load(const IniFile& ini, const std::string& viewName) {
  const std::string prefix = viewName + kColumns;
  for (const std::string& section : ini.ReadSections()) {
    // For a view named Sales the prefix is Sales:Columns: and the section sales:columns:Price
    // leaves Price to look up.
    if (section.size() < prefix.size() || !SameText(section.substr(0, prefix.size()), prefix))
      continue;
    TGridColumnEntry* entry = FindColumn(section.substr(prefix.size()));
    if (entry == nullptr) continue;
    // A missing Index falls back to the designed place, while a missing Visible or Width keeps the
    // entry's current one. ApplyToView bounds the Index.
    entry->Index = ini.ReadInteger(section, "Index", entry->DefaultIndex);
    entry->Visible = ini.ReadBool(section, "Visible", entry->Visible);
    entry->Width = std::max(0, ini.ReadInteger(section, "Width", entry->Width));
  }
}

// Entries still in their designed place are written too, so Load finds their Index even after the
// designed order changes.
void TGridColumnLayout::Save(IniFile& ini, const std::string& viewName) const {
  for (const TGridColumnEntry& entry : columns_) {
    const std::string section = viewName + kColumns + entry.Name;
    ini.WriteInteger(section, "Index", entry.Index);
    ini.WriteBool(section, "Visible", entry.Visible);
    if (entry.Width > 0) ini.WriteInteger(section, "Width", entry.Width);
  }
}

}  // namespace brantor
