/*
 * Tests the fields of an object against typed conditions. Add splits a row's expression into
 * values as it stores the row, and Matches then asks the lookup for the text of each row's field.
 * The values of one row are alternatives, while the rows must all hold. Values does not follow a
 * later change of Expr until ParseExpr is called again.
 */
#include "core/model/finder/criteria.h"

#include <algorithm>

#include "core/model/finder/property_lookup.h"
#include "core/runtime/list_index.h"
#include "core/runtime/text_compare.h"

namespace brantor {

namespace {

constexpr char kQuote = '"';

bool IsBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' '; });
}

// A quotation mark quotes only where a value begins, blanks before it allowed; inside a value it
// is an ordinary character, as in O"Brien or 12" Tower.
std::vector<std::string> SplitValues(std::string_view expr) {
  std::vector<std::string> values;
  // An empty expression gives no values, so its row matches anything; a single blank would give
  // one value, which is trimmed to empty text when matched.
  if (expr.empty()) return values;
  std::string value;
  bool quoted = false;
  for (std::size_t i = 0; i < expr.size(); ++i) {
    const char c = expr[i];
    // Inside quotes a doubled mark adds one mark and skips the second. This test has to come
    // before the next, which would end the quoted part at the first of the two.
    if (c == kQuote && quoted && i + 1 < expr.size() && expr[i + 1] == kQuote) {
      value += kQuote;
      ++i;
    } else if (c == kQuote && (quoted || IsBlank(value))) {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      values.push_back(std::move(value));
      // A moved-from string has no guaranteed content, so it is emptied before the next value.
      value.clear();
    } else {
      value += c;
    }
  }
  // No comma ends the last value, so it is added here: "a," gives "a" and an empty value.
  values.push_back(std::move(value));
  return values;
}

bool StartsText(std::string_view text, std::string_view part) {
  return part.size() <= text.size() && SameText(text.substr(0, part.size()), part);
}

}  // namespace

VCriteriaRow::VCriteriaRow(std::string fieldName, std::string operation, std::string expr)
    : FieldName(std::move(fieldName)), Operation(std::move(operation)), Expr(std::move(expr)) {}

void VCriteriaRow::ParseExpr() {
  Values = SplitValues(Expr);
}

bool VCriteriaRow::MatchValue(std::string_view text, std::string_view value) const {
  if (SameText(Operation, "equals")) return SameText(text, value);
  if (SameText(Operation, "contains")) return ContainsText(text, value);
  if (SameText(Operation, "starts with")) return StartsText(text, value);
  return true;
}

bool VCriteriaRow::Matches(std::string_view text) const {
  return Values.empty() || std::ranges::any_of(Values, [&](const std::string& value) {
           return MatchValue(text, TrimText(value));
         });
}

VCriteriaRow& VCriteria::GetRow(int index) const {
  CheckListIndex(index, GetCount());
  return *rows_[index];
}

VCriteriaRow& VCriteria::Add(std::string fieldName, std::string operation, std::string expr) {
  // Rows are held by pointer, so the returned reference stays valid while further rows are added.
  auto& row = *rows_.emplace_back(
      std::make_unique<VCriteriaRow>(std::move(fieldName), std::move(operation), std::move(expr)));
  row.ParseExpr();
  return row;
}

bool VCriteria::Matches(const VLookup& lookup) const {
  return std::ranges::all_of(rows_, [&lookup](const std::unique_ptr<VCriteriaRow>& row) {
    return row->Matches(lookup.GetValue(row->FieldName));
  });
}

}  // namespace brantor
