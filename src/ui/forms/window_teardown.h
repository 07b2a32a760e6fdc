#pragma once

class QWidget;

namespace brantor {

// Called first in a window's destructor, before its members go: hides the window with every
// signal from inside it blocked, so that what hiding sets off (a field or cell read as the focus
// leaves it, an editor closed) never reaches the window's own slots once it is being destroyed.
// A window already hidden is only silenced.
void QuietenForTeardown(QWidget& window);

}  // namespace brantor
