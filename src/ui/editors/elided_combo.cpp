#include "ui/editors/elided_combo.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <algorithm>

#include "ui/grid/elided_tip_delegate.h"

namespace brantor {

namespace {

// Choices no wider than the list shows them, so that a long one is cut at the list's edge
// rather than run on out of sight.
class TListChoiceDelegate : public TElidedTipDelegate {
 public:
  using TElidedTipDelegate::TElidedTipDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = TElidedTipDelegate::sizeHint(option, index);
    if (const auto* list = qobject_cast<const QAbstractItemView*>(option.widget))
      size.setWidth(std::min(size.width(), list->viewport()->width()));
    return size;
  }
};

}  // namespace

TElidedCombo::TElidedCombo(QWidget* parent) : QComboBox(parent) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(20);
  setItemDelegate(new TListChoiceDelegate(this));
  view()->setTextElideMode(Qt::ElideRight);
  view()->installEventFilter(this);
}

int TElidedCombo::TypedChoice() const {
  const QString typed = lineEdit()->text();
  if (currentIndex() >= 0 && itemText(currentIndex()) == typed) return currentIndex();
  return findText(typed);
}

void TElidedCombo::showPopup() {
  QComboBox::showPopup();
  // Opened on a text it does not offer, the list would otherwise highlight its first choice, which
  // Enter would then put in place of the text.
  if (isEditable()) {
    const int typed = TypedChoice();
    view()->setCurrentIndex(typed < 0 ? QModelIndex()
                                      : model()->index(typed, modelColumn(), rootModelIndex()));
  }
  // The list is made as wide as its longest choice, up to the whole screen.
  QWidget* list = view()->window();
  const QRect room = window()->geometry();
  QRect frame = list->geometry();
  if (frame.width() <= room.width()) return;
  frame.setWidth(room.width());
  frame.moveLeft(room.left());
  list->setGeometry(frame);
  view()->doItemsLayout();
}

bool TElidedCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress && !view()->currentIndex().isValid()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      hidePopup();
      return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

bool TElidedCombo::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !toolTip().isEmpty()) return QComboBox::event(event);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect shown =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  if (fontMetrics().horizontalAdvance(currentText()) > shown.width())
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), currentText(), this);
  else
    QToolTip::hideText();
  return true;
}

}  // namespace brantor
