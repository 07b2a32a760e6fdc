#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

namespace brantor::testing {

// What the tooltip says once the mouse rests on the middle of the cell at index; empty when none
// shows.
inline QString TipOver(QAbstractItemView& view, const QModelIndex& index) {
  const QPoint middle = view.visualRect(index).center();
  QHelpEvent hover(QEvent::ToolTip, middle, view.viewport()->mapToGlobal(middle));
  // A tip just hidden lingers a moment with its text: only a hover that showed one counts.
  const bool shown = QApplication::sendEvent(view.viewport(), &hover) && hover.isAccepted();
  const QString tip = shown ? QToolTip::text() : QString();
  QToolTip::hideText();
  return tip;
}

}  // namespace brantor::testing
