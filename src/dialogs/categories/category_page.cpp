/*
 * Builds the page around a grid that reads through the caller's source, which gets its registry
 * and its list before the grid is attached to it. The source and the list are used by address, so
 * both have to outlive the page, which is returned without a parent for the caller to place.
 */
#include "dialogs/categories/category_page.h"

#include <QHeaderView>

#include "dialogs/categories/category_source.h"
#include "ui/forms/named_widget.h"
#include "ui/forms/section_form.h"
#include "ui/grid/grid_view.h"

namespace brantor {

QWidget* NewCategoriesPage(TdsCategory& source, VCategoryList& categories,
                           const VCategoryRegistry* registry) {
  auto* page = new QWidget;
  TSectionForm form(page);
  form.AddSection("Categories");
  auto* grid = Named(new TGridView, "tvCategories");
  source.SetRegistry(registry);
  source.SetCategories(&categories);
  grid->SetSource(&source);
  grid->SetQuickEdit(true, false, {});
  grid->setShowGrid(false);
  grid->SetSortable(false);
  grid->horizontalHeader()->setSectionsMovable(false);
  grid->SetFillsView(true);
  // The names are fixed: a letter typed on opening goes into the first value.
  if (source.RecordCount() > 0) grid->setCurrentIndex(source.index(0, TdsCategory::kValue));
  form.AddFilling(grid);
  return page;
}

}  // namespace brantor
