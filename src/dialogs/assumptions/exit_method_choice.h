#pragma once

#include "core/enums/enum_names.h"
#include "ui/grid/grid_data_source.h"

namespace brantor {

// An exit valuation offers three of the capitalisation methods, listed as items 0 to 2. A stored
// method it does not offer shows as the first item and is stored back as Term & Reversion.
TEnumChoices ExitMethodItems();
int ExitMethodItem(TCapMethod method);
TCapMethod ExitMethodOfItem(int item);

}  // namespace brantor
