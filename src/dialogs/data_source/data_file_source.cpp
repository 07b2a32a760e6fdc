/*
 * Presents the Files of the bound data source as grid records, record n being the entry at index
 * n. It keeps no copy: reads, edits, insertions and deletions all act directly on that source.
 */
#include "dialogs/data_source/data_file_source.h"

#include <iterator>

#include "core/enums/enum_names.h"
#include "core/model/data_source/data_source.h"
#include "ui/grid/grid_values.h"

namespace brantor {

// The columns must stand in the order of the enum in the class, whose values serve as column
// indexes.
TdsDataFile::TdsDataFile(QObject* parent)
    : TGridDataSource({{.Caption = "File Name", .Name = "FileName"},
                       {.Caption = "Password", .Name = "Password"},
                       {.Caption = "Status", .Editable = false, .Name = "Status"}},
                      parent) {}

void TdsDataFile::SetSource(VDataSource* source) {
  source_ = source;
  DataChanged();
}

int TdsDataFile::RecordCount() const {
  return source_ == nullptr ? 0 : source_->GetCount();
}

QVariant TdsDataFile::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const VDataFile& file = source_->GetItem(record);
  switch (column) {
    case kFileName:
      return QString::fromStdString(file.FileName);
    case kPassword:
      return QString::fromStdString(file.Password);
    case kStatus:
      return QString::fromUtf8(EnumToText(file.Status));
    default:
      return {};
  }
}

QString TdsDataFile::DisplayText(int record, int column, const QVariant& value) const {
  // One star per character, on display only: GetValue still returns the password itself.
  if (column == kPassword) return QString(value.toString().size(), '*');
  return TGridDataSource::DisplayText(record, column, value);
}

int TdsDataFile::AppendItem() {
  // NewFile is asked of the source itself, so that the entry is bound to its model. A source must
  // have been set before entries are added or removed.
  source_->Files.push_back(source_->NewFile());
  return source_->GetCount() - 1;
}

void TdsDataFile::InsertItem(int record) {
  // The new entry takes the index record and later ones move up by one.
  source_->Files.insert(std::next(source_->Files.begin(), record), source_->NewFile());
}

void TdsDataFile::DeleteItem(int record) {
  source_->Files.erase(std::next(source_->Files.begin(), record));
}

void TdsDataFile::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  VDataFile& file = source_->GetItem(record);
  // A value for the Status column matches neither test and is ignored.
  if (column == kFileName) file.FileName = VariantToString(value);
  if (column == kPassword) file.Password = VariantToString(value);
}

}  // namespace brantor
