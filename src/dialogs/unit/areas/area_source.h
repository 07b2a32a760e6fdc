#pragma once

#include <string>

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VAreaSchedule;

// A unit's area lines in a grid, writing edits straight into the schedule. Every change of a
// line's measure, rate, share or adjustment works its ERV out again from the rate; a typed ERV
// works the rate out from it, and clearing the ERV works it out from the rate.
class TdsArea : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kFloor, kType, kDescription, kArea, kRate, kPercentage, kUnits, kAdjustment, kERV };

  explicit TdsArea(QObject* parent = nullptr);

  // Binds schedule (not owned; null: no records) and re-reads it.
  void SetSchedule(VAreaSchedule* schedule);
  VAreaSchedule* Schedule() const { return schedule_; }
  // Rates and ERVs show in the currency's patterns.
  void SetCurrency(const std::string& currencyCode);

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  // A Retail line's description offers the zones; other lines take plain text.
  TColumnKind KindOf(int record, int column) const override;
  std::vector<std::string> Suggestions(int record, int column) const override;
  QString DisplayText(int record, int column, const QVariant& value) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VAreaSchedule* schedule_ = nullptr;
  std::string ratePattern_ = ",0.00";
  std::string ervPattern_ = ",0";
};

}  // namespace brantor
