#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VCapProfile;
class VCapProfileList;

// Capitalisation profiles: name, method and the rates each holds for sensitivity runs. The exit
// method is left to the profile's dialog.
class TdsCapProfile : public TGridDataSource {
  Q_OBJECT

 public:
  enum TColumn { kName, kMethod, kRate1, kRate2, kExcessRate, kExitRate1, kExitRate2 };

  explicit TdsCapProfile(QObject* parent = nullptr);

  VCapProfileList* GetList() const { return list_; }
  // Stores the list and nothing else: the caller calls DataChanged.
  void SetList(VCapProfileList* list) { list_ = list; }
  VCapProfile* Profile(int record) const;

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VCapProfileList* list_ = nullptr;
};

}  // namespace brantor
