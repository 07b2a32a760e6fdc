#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

class VLookup;

// One condition on a field: the field's value must match one of the values with the operation
// ("equals", "contains" or "starts with", ignoring case; any other operation matches anything).
class VCriteriaRow {
 public:
  VCriteriaRow(std::string fieldName, std::string operation, std::string expr);
  VCriteriaRow(const VCriteriaRow&) = delete;
  VCriteriaRow& operator=(const VCriteriaRow&) = delete;

  // Values := Expr split at commas; a value in double quotation marks may hold commas, and
  // two quotation marks inside it stand for one.
  void ParseExpr();
  bool MatchValue(std::string_view text, std::string_view value) const;
  // True without values; else when text matches a value trimmed of blanks.
  bool Matches(std::string_view text) const;

  std::string FieldName;
  std::vector<std::string> Values;
  std::string Operation;
  std::string Expr;  // the values as typed
};

// Conditions that must all hold, in the order added.
class VCriteria {
 public:
  VCriteria() = default;
  VCriteria(const VCriteria&) = delete;
  VCriteria& operator=(const VCriteria&) = delete;

  void Clear() { rows_.clear(); }
  int GetCount() const { return static_cast<int>(rows_.size()); }
  // Raises "List index out of bounds (index)" for an index outside the rows.
  VCriteriaRow& GetRow(int index) const;
  VCriteriaRow& Add(std::string fieldName, std::string operation, std::string expr);
  // True when every row matches lookup's value of its field; true without rows.
  bool Matches(const VLookup& lookup) const;

 private:
  std::vector<std::unique_ptr<VCriteriaRow>> rows_;
};

}  // namespace brantor
