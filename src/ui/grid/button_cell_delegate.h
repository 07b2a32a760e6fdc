#pragma once

#include <QStyledItemDelegate>

namespace brantor {

// Draws each cell of its column as a push button with one caption and tells which cell's button
// was clicked; the cell's own value is not shown.
class TButtonCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit TButtonCellDelegate(QString caption, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

 signals:
  void Clicked(const QModelIndex& index);

 private:
  QString caption_;
};

}  // namespace brantor
