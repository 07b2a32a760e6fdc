#pragma once

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VDataSource;

// The files of a data source in a grid of File Name, Password (shown as stars) and the Status
// of their last load, which is read-only. New entries are bound to the source's model.
class TdsDataFile : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kFileName, kPassword, kStatus };

  explicit TdsDataFile(QObject* parent = nullptr);

  // Binds source (not owned; null: no records) and re-reads it.
  void SetSource(VDataSource* source);
  VDataSource* GetSource() const { return source_; }

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  QString DisplayText(int record, int column, const QVariant& value) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VDataSource* source_ = nullptr;
};

}  // namespace brantor
