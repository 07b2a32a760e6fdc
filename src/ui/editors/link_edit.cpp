/*
 * Opens the trimmed text on a double-click, under Guarded; a blank edit keeps the line edit's own
 * handling.
 */
#include "ui/editors/link_edit.h"

#include "ui/guards/slot_guard.h"
#include "ui/prompts/document_opener.h"
#include "ui/system/brantor_system.h"

namespace brantor {

TLinkEdit::TLinkEdit(QWidget* parent) : QLineEdit(parent) {
  setToolTip("Double-click to start in web browser");
}

void TLinkEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  const std::string address = text().trimmed().toStdString();
  if (address.empty()) return QLineEdit::mouseDoubleClickEvent(event);
  // The base handler is not called on this path, so no word gets selected.
  Guarded([&] { GetBrantorSystem().DocumentOpener().Open(address); });
}

}  // namespace brantor
