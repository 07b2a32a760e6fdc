/*
 * Turns a built DCF into two item models: the grouped tree, walked recursively from its root, and
 * the flat item rows with their sub-rows one level below. Both fills rebuild the header first,
 * because its width fixes how many items each line gets. One line maker serves a whole fill, so
 * the colour banding runs on across nesting levels.
 */
#include "dialogs/dcf/grouped/dcf_tree_models.h"

#include <QApplication>
#include <QPalette>
#include <QStandardItemModel>
#include <functional>

#include "engine/dcf/dcf.h"
#include "engine/dcf/dcf_tree_node.h"

namespace brantor {

namespace {

// The names are both the captions of the source list's leading columns and the keys given to
// GetField, so a changed spelling alters both. kFieldCount has to match their number.
const char* const kFieldNames[] = {"Section", "Property", "Group"};
constexpr int kFieldCount = 3;

void SetHeaders(QStandardItemModel& model, const VDCF& dcf, const QStringList& leading) {
  QStringList headers = leading;
  for (int c = 0; c < dcf.GetColCount(); ++c)
    headers << QString::fromStdString(dcf.Grid.GetText(c, 0));
  // Drops the old rows and headers together, so filling a model again replaces its content instead
  // of adding to it.
  model.clear();
  model.setColumnCount(static_cast<int>(headers.size()));
  model.setHorizontalHeaderLabels(headers);
  for (int c = 0; c < headers.size(); ++c)
    model.horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
}

// Builds lines in tree order, numbering them so that even ones take the banded colour.
class TLineMaker {
 public:
  explicit TLineMaker(int columns) : columns_(columns) {}

  QList<QStandardItem*> Line(const std::function<QString(int)>& text,
                             const std::function<bool(int)>& negative, int firstValue) {
    QList<QStandardItem*> items;
    // Counts once per line at any depth: a root at position 0 is banded, its first child at 1 is
    // plain, the line after that is banded again.
    const bool banded = position_++ % 2 == 0;
    for (int c = 0; c < columns_; ++c) {
      auto* item = new QStandardItem(text(c));
      item->setEditable(false);
      if (banded) item->setBackground(QApplication::palette().toolTipBase());
      item->setForeground(negative(c) ? QColor(Qt::red) : QColor(Qt::black));
      if (c >= firstValue) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      items << item;
    }
    return items;
  }

 private:
  int columns_;
  int position_ = 0;
};

// Adds the node's own line before its children's, so the numbering follows the order in which the
// fully expanded tree is read.
void AddNode(const VDCFTreeNode& node, QStandardItem& parent, TLineMaker& lines) {
  const std::vector<std::string>& texts = node.GetTexts();
  const int count = node.GetCount();
  // A node may have fewer captions or cells than the model has columns. Such cells stay blank, and
  // the test against count keeps GetValue from being asked for a missing cell.
  parent.appendRow(lines.Line(
      [&](int c) {
        if (c < kFirstValueColumn)
          return c < static_cast<int>(texts.size()) ? QString::fromStdString(texts[c]) : QString();
        return c < count ? QString::fromStdString(node.GetText(c)) : QString();
      },
      [&](int c) { return c >= kFirstValueColumn && c < count && node.GetValue(c) < 0; },
      kFirstValueColumn));
  // Children hang under the first item of the row just appended, which the model now owns.
  QStandardItem& added = *parent.child(parent.rowCount() - 1);
  for (int i = 0; i < node.GetChildren().GetCount(); ++i)
    AddNode(node.GetChildren().GetItem(i), added, lines);
}

// A null fields leaves the three leading columns blank, as for sub-rows. The row's own cells are
// shifted by those three: model column 5 shows cell 2.
QList<QStandardItem*> RowLine(const VCustomRow& row, const VGrossRentItemRow* fields,
                              TLineMaker& lines) {
  return lines.Line(
      [&](int c) {
        if (c < kFieldCount)
          return fields != nullptr ? QString::fromStdString(fields->GetField(kFieldNames[c]))
                                   : QString();
        return QString::fromStdString(row.GetText(c - kFieldCount));
      },
      [&](int c) { return c >= kFieldCount && row.IsCellNegative(c - kFieldCount); },
      kFieldCount + kFirstValueColumn);
}

}  // namespace

void FillGroupedTree(QStandardItemModel& model, const VDCF& dcf) {
  SetHeaders(model, dcf, {});
  const VDCFTreeGroupNode* root = dcf.TreeData.Root();
  // The headers are already set here, so without a tree the model has columns but no rows.
  if (root == nullptr) return;
  TLineMaker lines(model.columnCount());
  AddNode(*root, *model.invisibleRootItem(), lines);
}

void FillGroupedSource(QStandardItemModel& model, const VDCF& dcf) {
  SetHeaders(model, dcf, {kFieldNames[0], kFieldNames[1], kFieldNames[2]});
  TLineMaker lines(model.columnCount());
  const VGrossRentItemRowList& rows = dcf.TreeData.ItemRows();
  for (int i = 0; i < rows.GetCount(); ++i) {
    const VGrossRentItemRow& row = rows.GetItem(i);
    model.appendRow(RowLine(row, &row, lines));
    QStandardItem& line = *model.item(model.rowCount() - 1);
    for (int k = 0; k < row.SubRows.GetCount(); ++k)
      line.appendRow(RowLine(row.SubRows.GetItem(k), nullptr, lines));
  }
}

}  // namespace brantor
