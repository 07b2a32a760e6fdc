/*
 * One call gives the application its widget style, its page-turning keys and its typed-text
 * handling.
 */
#include "ui/application_style.h"

#include <QApplication>

#include "ui/forms/acting_gate.h"
#include "ui/forms/page_keys.h"

namespace brantor {

void UseApplicationStyle(QApplication& application) {
  application.setStyle("Fusion");
  TurnPagesByKeys(application);
  ReadTypedTextBeforeActs(application);
}

}  // namespace brantor
