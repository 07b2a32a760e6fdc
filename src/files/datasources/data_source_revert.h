#pragma once

#include <string>

namespace brantor {

class VDataSource;

// Replaces the properties of the data source's model by those of every file that loads, in
// list order. When no file loads the model keeps its properties; a missing file's error goes to
// the source's error log, which is not cleared first. folder is as for RefreshDataSource.
void RevertDataSource(VDataSource& source, const std::string& folder);

}  // namespace brantor
