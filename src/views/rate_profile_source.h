#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VRateProfile;
class VRateProfileList;

// Growth or indexation profiles: name, start year and a column per year, "Year 1" standing for
// the start year itself.
class TdsRateProfile : public TGridDataSource {
  Q_OBJECT

 public:
  enum TColumn { kName, kStartYear, kFirstYear };
  static constexpr int kYears = 20;

  explicit TdsRateProfile(QObject* parent = nullptr);

  VRateProfileList* GetList() const { return list_; }
  // Stores the list and nothing else: the caller calls DataChanged.
  void SetList(VRateProfileList* list) { list_ = list; }
  VRateProfile* Profile(int record) const;

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VRateProfileList* list_ = nullptr;
};

}  // namespace brantor
