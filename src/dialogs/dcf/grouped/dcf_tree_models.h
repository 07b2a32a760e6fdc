#pragma once

class QStandardItemModel;

namespace brantor {

class VDCF;

// The grouped view of a built DCF as item models for tree lists, every node expanded by the
// caller. Lines alternate in colour by their position over the whole tree, counted from its
// first line, and negative values are red.

// One line per tree node from "<ROOT>" down: captions in columns 0 and 1, then the node's sums,
// under one column per DCF cell headed by the grid's header row. Empty before a tree is built.
void FillGroupedTree(QStandardItemModel& model, const VDCF& dcf);
// One line per item row with its "Section", "Property" and "Group" fields before its cells, and
// under it one line per sub-row with its cells.
void FillGroupedSource(QStandardItemModel& model, const VDCF& dcf);

}  // namespace brantor
