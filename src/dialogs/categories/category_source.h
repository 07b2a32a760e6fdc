#pragma once

#include <string>
#include <vector>

#include "ui/grid/grid_data_source.h"

namespace brantor {

class VCategoryList;
class VCategoryRegistry;

// A category list in a grid of two columns, Name and Value, writing edits straight into the
// list's categories. The Value cell offers the registry's values of its row's category and
// takes typed text as well.
class TdsCategory : public TGridDataSource {
  Q_OBJECT

 public:
  enum { kName, kValue };

  explicit TdsCategory(QObject* parent = nullptr);

  // Binds list (not owned; null: no records) and re-reads it.
  void SetCategories(VCategoryList* list);
  VCategoryList* Categories() const { return categories_; }
  // Where the offered values come from (not owned; null: none offered).
  void SetRegistry(const VCategoryRegistry* registry) { registry_ = registry; }

  int RecordCount() const override;
  QVariant GetValue(int record, int column) const override;
  std::vector<std::string> Suggestions(int record, int column) const override;

 protected:
  int AppendItem() override;
  void InsertItem(int record) override;
  void DeleteItem(int record) override;
  void WriteValue(int record, int column, const QVariant& value) override;

 private:
  VCategoryList* categories_ = nullptr;
  const VCategoryRegistry* registry_ = nullptr;
};

}  // namespace brantor
