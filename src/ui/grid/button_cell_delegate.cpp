/*
 * Paints a push button over each cell and reports a click on it. paint() and editorEvent() keep no
 * pressed state between them, so the button looks raised at all times and a click is simply a
 * left-button release inside the cell.
 */
#include "ui/grid/button_cell_delegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace brantor {

namespace {

QStyleOptionButton ButtonOption(const QStyleOptionViewItem& cell, const QString& caption) {
  QStyleOptionButton button;
  // One pixel is left free on each side: a cell of 100 by 20 gets a button of 98 by 18.
  button.rect = cell.rect.adjusted(1, 1, -1, -1);
  button.text = caption;
  button.state = QStyle::State_Enabled | QStyle::State_Raised;
  button.palette = cell.palette;
  button.fontMetrics = cell.fontMetrics;
  return button;
}

QStyle& StyleOf(const QStyleOptionViewItem& cell) {
  // An option may come without a widget, and the application's style then draws the button.
  return cell.widget != nullptr ? *cell.widget->style() : *QApplication::style();
}

}  // namespace

TButtonCellDelegate::TButtonCellDelegate(QString caption, QObject* parent)
    : QStyledItemDelegate(parent), caption_(std::move(caption)) {}

void TButtonCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem cell(option);
  initStyleOption(&cell, index);
  const QStyleOptionButton button = ButtonOption(cell, caption_);
  StyleOf(cell).drawControl(QStyle::CE_PushButton, &button, painter, cell.widget);
}

QSize TButtonCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& /*index*/) const {
  // A caption measuring 40 by 14 asks for a cell of 56 by 20.
  return option.fontMetrics.size(Qt::TextSingleLine, caption_) + QSize(16, 6);
}

bool TButtonCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* /*model*/,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
  // Other events are reported as not handled.
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint()))
    return false;
  emit Clicked(index);
  return true;
}

}  // namespace brantor
