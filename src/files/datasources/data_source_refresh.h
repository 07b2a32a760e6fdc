#pragma once

#include <string>

namespace brantor {

class VDataSource;

// Compares the data source's files with its model, matching properties and units by key, and
// lists every difference in its change log; unless the source is in preview, the differences
// are applied. Nothing is merged when the model or a file has a missing or repeated key, or a
// file is missing: the reasons are in the source's error log. folder is the model file's
// folder with a trailing delimiter, for file names without a folder.
void RefreshDataSource(VDataSource& source, const std::string& folder);

}  // namespace brantor
