/*
 * Refreshes a data source in two passes over the same folder, the first as a preview whose error
 * count decides whether the second takes place.
 */
#include "app/macro/data_source_commands.h"

#include "core/model/data_source/data_source.h"
#include "files/datasources/data_source_refresh.h"

namespace brantor {

namespace {

// Clears the preview flag however the dry run ends.
class TPreviewScope {
 public:
  explicit TPreviewScope(VDataSource& source) : source_(source) { source_.Preview = true; }
  ~TPreviewScope() { source_.Preview = false; }
  TPreviewScope(const TPreviewScope&) = delete;
  TPreviewScope& operator=(const TPreviewScope&) = delete;

 private:
  VDataSource& source_;
};

}  // namespace

bool TbrDataSourceRefresh::Execute() {
  {
    // The inner block ends the preview before the second pass; without it that pass would still
    // run with Preview set.
    const TPreviewScope preview(source_);
    RefreshDataSource(source_, folder_);
  }
  if (source_.ErrorLog.ErrorCount == 0) {
    RefreshDataSource(source_, folder_);
    return true;
  }
  source_.ErrorLog.SaveToFile(errorFileName_);
  return false;
}

}  // namespace brantor
