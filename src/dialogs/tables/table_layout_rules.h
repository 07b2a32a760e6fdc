#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brantor {

class ExcelColumn;
class ExcelTable;
class ExcelTableLayout;

enum class TNewLayoutName { Empty, Exists, Accepted };

// A name for a new layout: not empty and not already in the table's file, whatever its case.
TNewLayoutName CheckNewLayoutName(const ExcelTable& table, std::string_view name);
// The built-in layout, whatever its case, which cannot be deleted.
bool IsDefaultLayout(std::string_view name);
// Where text goes in a list kept in alphabetical order ignoring case: after its equals.
int SortedPosition(const std::vector<std::string>& sorted, std::string_view text);
// The columns the table can show that layout does not, in alphabetical order of their keys.
std::vector<ExcelColumn*> AvailableColumns(const ExcelTable& table, const ExcelTableLayout& layout);
// The entry selected in a list after the one at index left it and count remain: the one now at
// the same place, else the last; -1 when the list is empty.
int SelectionAfterRemoval(int index, int count);

}  // namespace brantor
