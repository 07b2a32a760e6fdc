#include "ui/editors/percent_edit.h"

namespace brantor {

TPercentEdit::TPercentEdit(QWidget* parent) : TNumberEdit(parent, "0.000%") {}

}  // namespace brantor
