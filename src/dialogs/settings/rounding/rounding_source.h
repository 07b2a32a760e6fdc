#pragma once

#include <optional>
#include <vector>

#include "core/runtime/money.h"
#include "ui/grid/grid_data_source.h"

namespace brantor {

class VRoundingRules;

// The rounding bands as grid rows of From and Digits, edited apart from the rules: Load fills
// the rows from the rules, Store makes the rules the rows that have digits.
class TdsRoundingBands : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kFrom, kDigits };
  // The grid always offers this many rows, more only when the rules hold more bands.
  static constexpr int kShownRows = 5;

  explicit TdsRoundingBands(QObject* parent = nullptr);

  void Load(const VRoundingRules& rules);
  // A row whose Digits is empty or 0 gives no band, so clearing Digits removes a band.
  void Store(VRoundingRules& rules) const;

  int RecordCount() const override { return static_cast<int>(rows_.size()); }
  QVariant GetValue(int record, int column) const override;

 protected:
  // The grid has its fixed rows only.
  int AppendItem() override { return -1; }
  void InsertItem(int) override {}
  void DeleteItem(int) override {}
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  struct TRow {
    std::optional<Money> From;
    std::optional<int> Digits;
  };
  std::vector<TRow> rows_;
};

}  // namespace brantor
