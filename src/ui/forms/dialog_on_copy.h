#pragma once

#include <QDialog>
#include <utility>

#include "ui/forms/execute_on_copy.h"

namespace brantor {

// Shows a Dialog made as Dialog(copy, arguments..., parent) on a working copy of object, which
// only OK gives back. True on OK.
template <typename Dialog, typename T, typename... Arguments>
bool ExecuteDialogOnCopy(T& object, QWidget* parent, const Arguments&... arguments) {
  return ExecuteOnCopy(object, [&](T& copy) {
    Dialog dialog(copy, arguments..., parent);
    return dialog.exec() == QDialog::Accepted;
  });
}

}  // namespace brantor
