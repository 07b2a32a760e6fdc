/*
 * Pushes a wait cursor on Qt's override stack and pops it again, so scopes nest.
 */
#include "ui/guards/busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace brantor {

TBusyCursor::TBusyCursor() {
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

TBusyCursor::~TBusyCursor() {
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace brantor
