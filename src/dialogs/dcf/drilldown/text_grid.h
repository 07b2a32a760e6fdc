#pragma once

#include "dialogs/dcf/drilldown/text_table.h"

class QWidget;

namespace brantor {

class TCopyableTableView;

// A read-only grid showing table: its captions as the column headers, one line per entry, amounts
// and rates right-aligned, columns fitted to their texts.
TCopyableTableView* NewTextGrid(const TTextTable& table, QWidget* parent);

}  // namespace brantor
