/*
 * Answers the grid's reads from the bound list and passes its edits back to the same list.
 * Reading, suggesting and writing a cell check the record first, while appending, inserting and
 * deleting go straight to the list and so need one bound.
 */
#include "dialogs/categories/category_source.h"

#include "core/settings/category_list.h"
#include "core/settings/category_registry.h"

namespace brantor {

// The columns stand in the order of the enum, so that kName is 0 and kValue is 1 in each method
// taking a column.
TdsCategory::TdsCategory(QObject* parent)
    : TGridDataSource({{.Caption = "Name", .Editable = false, .Name = "Name"},
                       {.Caption = "Value", .Kind = TColumnKind::Suggested, .Name = "Value"}},
                      parent) {}

void TdsCategory::SetCategories(VCategoryList* list) {
  categories_ = list;
  DataChanged();
}

int TdsCategory::RecordCount() const {
  return categories_ == nullptr ? 0 : categories_->Count();
}

QVariant TdsCategory::GetValue(int record, int column) const {
  if (!IsRecord(record)) return {};
  const VCategory& category = categories_->GetCategory(record);
  switch (column) {
    case kName:
      return QString::fromStdString(category.Name);
    case kValue:
      return QString::fromStdString(category.Value);
    default:
      return {};
  }
}

std::vector<std::string> TdsCategory::Suggestions(int record, int column) const {
  // The registry is asked by the category's name, so the record has to exist before its name can
  // be read.
  if (column != kValue || registry_ == nullptr || !IsRecord(record)) return {};
  return registry_->GetValues(categories_->GetCategory(record).Name);
}

int TdsCategory::AppendItem() {
  return categories_->AppendEmpty();
}

void TdsCategory::InsertItem(int record) {
  categories_->InsertEmpty(record);
}

void TdsCategory::DeleteItem(int record) {
  categories_->Delete(record);
}

void TdsCategory::WriteValue(int record, int column, const QVariant& value) {
  if (!IsRecord(record)) return;
  // A cleared cell is null, which stores an empty text rather than a word for nothing.
  const std::string text = value.isNull() ? std::string() : value.toString().toStdString();
  VCategory& category = categories_->GetCategory(record);
  // A column that is neither of the two changes nothing.
  if (column == kName) category.Name = text;
  if (column == kValue) category.Value = text;
}

}  // namespace brantor
