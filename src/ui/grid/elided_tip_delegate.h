#pragma once

#include <QStyledItemDelegate>

namespace brantor {

// Paints cells as the plain delegate does; over a cell whose text the view elides, the tooltip
// shows the whole text.
class TElidedTipDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;
};

}  // namespace brantor
