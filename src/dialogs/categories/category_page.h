#pragma once

class QWidget;

namespace brantor {

class TdsCategory;
class VCategoryList;
class VCategoryRegistry;

// A dialog's "Categories" page: the grid "tvCategories" of categories through source, each
// value offered from registry; names cannot be added, moved or sorted by the user.
QWidget* NewCategoriesPage(TdsCategory& source, VCategoryList& categories,
                           const VCategoryRegistry* registry);

}  // namespace brantor
