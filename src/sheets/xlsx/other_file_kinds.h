#pragma once

#include <string_view>

namespace brantor {

// Refuses, saying what they are and what to do, the bytes of files that are often taken for an
// .xlsx workbook but are none: an empty file, a workbook of the older kind (.xls) and a workbook
// protected by a password. Anything else passes.
void RefuseOtherFileKinds(std::string_view bytes);

}  // namespace brantor
