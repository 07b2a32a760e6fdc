#include "core/profiles/sa_double.h"

namespace brantor {

void TSADouble::Assign(const TSADouble& source) {
  Base = source.Base;
  Value = source.Value;
}

void TSADouble::SetStep(int index, int count, bool percentage, double step) {
  const double delta = percentage ? step / 100 * Base : step;
  // Integer division truncates, so an even count puts the middle step below the centre.
  const int middle = (count - 1) / 2;
  Value = Base + delta * (index - middle);
}

}  // namespace brantor
