#include "ui/prompts/titled_message_box.h"

#include <QGridLayout>
#include <QSpacerItem>

namespace brantor {

namespace {
// The window's icon, minimise, maximise and close, and the room either side of the title.
constexpr int kTitleBarButtons = 5;
constexpr int kButtonRoom = 8;
}  // namespace

int TitleBarWidth(const QWidget& window, const QString& title) {
  QFont bold = window.font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  return metrics.horizontalAdvance(title) + kTitleBarButtons * (metrics.height() + kButtonRoom);
}

void FitTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const QMargins margins = grid->contentsMargins();
  const int width = TitleBarWidth(box, box.windowTitle()) - margins.left() - margins.right();
  // No height, laid over the first row: it only holds the box open.
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 0, 1,
                grid->columnCount());
}

QMessageBox::StandardButton ShowMessageBox(QMessageBox::Icon icon, QWidget* parent,
                                           const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, text, buttons, parent);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  FitTitle(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace brantor
