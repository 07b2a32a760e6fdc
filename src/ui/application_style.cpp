#include "ui/application_style.h"

#include <QApplication>

namespace brantor {

void UseApplicationStyle(QApplication& application) {
  application.setStyle("Fusion");
}

}  // namespace brantor
