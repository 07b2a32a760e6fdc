/*
 * Matches detail rows to the properties of a master sheet and words the refusal when a match is
 * ambiguous. Properties are added with their rows, given identities where the sheet has them, and
 * indexed by Ref once the Refs are final; only then can Find answer by Ref. Both indexes hold
 * positions in entries_, which points at properties owned elsewhere. Rows that Find reports as
 * shared can be collected in TUnplacedRows, which groups them for one message.
 */
#include "sheets/import/detail_placement.h"

#include <algorithm>

#include "core/model/investment/property.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

// "row 2", "rows 2-4, 7".
std::string RowList(const std::vector<int>& rows) {
  std::string text = rows.size() == 1 ? "row " : "rows ";
  for (std::size_t i = 0; i < rows.size();) {
    // Runs close up only in ascending rows: for 2, 3, 4, 7 last stops at index 2, "2-4" is written
    // and the loop goes on at 7.
    std::size_t last = i;
    while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) ++last;
    if (i > 0) text += ", ";
    text += std::to_string(rows[i]);
    if (last > i) text += "-" + std::to_string(rows[last]);
    i = last + 1;
  }
  return text;
}

}  // namespace

void TMasterProperties::Clear() {
  entries_.clear();
  byIdentity_.clear();
  byRef_.clear();
}

void TMasterProperties::Add(VProperty& property, int row) {
  entries_.push_back({&property, row});
}

void TMasterProperties::SetIdentity(const VProperty& property, const TGUID& id) {
  // Searches back from the newest entry, so a call straight after Add matches at once; a property
  // that was never added is ignored.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    if (entries_[i].Property != &property) continue;
    // Of two properties given one identity, the first keeps it, as the model does.
    byIdentity_.emplace(GUIDToText(id), i);
    return;
  }
}

void TMasterProperties::Index() {
  // Starting afresh lets Index run again after Refs change, without listing a property twice.
  byRef_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    byRef_[LowerCaseText(entries_[i].Property->Ref)].push_back(i);
  }
}

TPlacement TMasterProperties::Find(std::string_view propertyID, std::string_view ref) const {
  TGUID id;
  // An ID that is unreadable or unknown is no error: the Ref then decides.
  if (TryTextToGUID(propertyID, id)) {
    if (const auto found = byIdentity_.find(GUIDToText(id)); found != byIdentity_.end()) {
      return {entries_[found->second].Property, {}};
    }
  }
  const auto found = byRef_.find(LowerCaseText(ref));
  if (found == byRef_.end()) return {};
  if (found->second.size() == 1) return {entries_[found->second.front()].Property, {}};
  TPlacement shared;
  for (const std::size_t index : found->second) shared.Rows.push_back(entries_[index].Row);
  return shared;
}

void TUnplacedRows::Add(const std::string& sheet, int row, const std::string& ref,
                        const std::vector<int>& masterRows) {
  auto group = std::ranges::find_if(
      groups_, [&](const Group& seen) { return seen.Sheet == sheet && SameText(seen.Ref, ref); });
  // The group keeps the spelling and master rows of its first row; later rows add only their
  // number.
  if (group == groups_.end()) group = groups_.insert(groups_.end(), {sheet, ref, masterRows, {}});
  group->Rows.push_back(row);
}

std::string TUnplacedRows::Text(const std::string& masterSheet) const {
  std::string text =
      "Nothing was imported: these rows do not say which of several properties they belong to, "
      "and no unit is filed under another property.";
  for (const Group& group : groups_) {
    const std::string ref =
        group.Ref.empty() ? "a blank PropertyRef" : "the PropertyRef \"" + group.Ref + "\"";
    text += "\n" + group.Sheet + " " + RowList(group.Rows) + ": " + ref +
            ", held by the properties of " + masterSheet + " " + RowList(group.MasterRows) + ".";
  }
  return text +
         "\nGive each property its own Ref, or export the workbook with IDs, and import again.";
}

}  // namespace brantor
