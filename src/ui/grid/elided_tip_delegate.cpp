/*
 * Compares a cell's text with the width the style leaves for it, and shows the text as a tooltip
 * when it is wider.
 */
#include "ui/grid/elided_tip_delegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace brantor {

bool TElidedTipDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip)
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  // The option is const and has no text yet: initStyleOption fills the copy from the index.
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QStyle* style = view->style();
  // The style paints the text inside its margin on either side.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
  // With a text rectangle of 100 and a margin of 3, a text 95 pixels wide gets the tooltip and one
  // of 94 does not.
  const int room =
      style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
  if (!cell.text.isEmpty() && cell.fontMetrics.horizontalAdvance(cell.text) > room) {
    QToolTip::showText(event->globalPos(), cell.text, view);
    return true;
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace brantor
